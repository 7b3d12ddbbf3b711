// Memory that runs out while a text of the tables is made leaves nothing behind in the text
// table, an object that cannot be filled is not marked calculated, and a method run leaks
// nothing. A program of its own: it replaces the allocation functions to fail on demand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "built_module.h"
#include "fresh_table.h"
#include "frame/table_texts.h"

namespace {

// How many allocations of this thread succeed before one fails; negative: none fails.
thread_local long tSucceeding = -1;

void* allocate(std::size_t size) {
    if (tSucceeding == 0) {
        tSucceeding = -1;
        throw std::bad_alloc();
    }
    if (tSucceeding > 0) --tSucceeding;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateOrNull(std::size_t size) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using dtm::tableText;
using dtm::tableTextsMade;

// Longer than a string keeps without a buffer of its own, so that making a text allocates for
// the table's entry, the shared text and its characters.
constexpr char kTable[] = "Massedurchfluss (Messwert)|en|Mass flow (measured value)|fr|Debit massique";

// Each allocation that making a text takes fails in turn: the request fails, the table keeps no
// entry for the text, and the next request makes it whole.
TEST(TableTextFaults, ATextThatCannotBeMadeLeavesNoEntry) {
    const std::string_view table = testsupport::freshTable(kTable);
    tableText(std::string_view(table.data(), 1));  // the table itself is made
    for (long succeeding = 0;; ++succeeding) {
        ASSERT_LT(succeeding, 10) << "making a text never succeeded";
        const std::string_view text(table.data() + succeeding, 40);
        const std::size_t before = tableTextsMade();
        tSucceeding = succeeding;
        bool made = false;
        try {
            made = tableText(text).str() == text;
        } catch (const std::bad_alloc&) {
        }
        tSucceeding = -1;
        if (made) {
            EXPECT_GE(succeeding, 3) << "fewer allocations than the entry, the shared text and its characters";
            break;
        }
        EXPECT_EQ(tableTextsMade(), before) << "after " << succeeding << " allocations";
        EXPECT_EQ(tableText(text).str(), text) << "after " << succeeding << " allocations";
    }
}

// Each allocation that calculating an item takes fails in turn, the item calculated before each
// turn: the failure goes back to the host, and the object is no longer marked calculated.
TEST(CalculationFaults, AnObjectThatCannotBeFilledIsNotMarkedCalculated) {
    testsupport::BuiltModule<> built;
    int failures = 0;
    for (dtm::Id id : {dtm::Id::trans1_calibration_factor, dtm::Id::trans1_gas_type, dtm::Id::read__TRV__software_rev,
                       dtm::Id::Page_display_trans1, dtm::Id::std_Save, dtm::Id::func1, dtm::Id::TB_NOMINAL_SIZE_UNITS,
                       dtm::Id::CR_1940_Tot2, dtm::Id::transducer_block_1}) {
        const std::string name = testsupport::nameOf(id);
        const std::unique_ptr<CDDObject> object(built.host.prototype(dtm::num(id))->clone());
        for (long succeeding = 0;; ++succeeding) {
            ASSERT_LT(succeeding, 10000) << name << ": calculating it never succeeded";
            built.ac.calculateAttributes(0, object.get());
            ASSERT_TRUE(object->getAttributesAvailable()) << name;
            tSucceeding = succeeding;
            bool failed = false;
            try {
                built.ac.calculateAttributes(0, object.get());
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            tSucceeding = -1;
            if (!failed) break;
            ++failures;
            EXPECT_FALSE(object->getAttributesAvailable()) << name << " after " << succeeding << " allocations";
        }
    }
    EXPECT_GT(failures, 20);
}

// Each allocation of every method's run fails in turn: the run ends, and what it made for the
// host (the locals it hands over with a message) is released, which the leak checker of the
// sanitizer build sees to.
TEST(RunFaults, ARunThatRunsOutOfMemoryEndsAndLeaksNothing) {
    testsupport::BuiltModule<> built;
    int failures = 0;
    for (const dtm::ItemRow& row : dtm::kItems) {
        if (!row.id || row.kind != dtm::ItemKind::Method) continue;
        for (long succeeding = 0;; ++succeeding) {
            ASSERT_LT(succeeding, 100000) << row.name << ": running it never succeeded";
            CDDMethod method(*built.ac.definitionAt(row.id));
            tSucceeding = succeeding;
            try {
                built.ac.executeMethod(0, &method, 0, false);
            } catch (const std::bad_alloc&) {
            }
            const bool failed = tSucceeding < 0;
            tSucceeding = -1;
            if (!failed) break;
            ++failures;
        }
    }
    EXPECT_GT(failures, 1000);
}

}  // namespace
