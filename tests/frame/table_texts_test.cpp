// The tables' texts are made once per process and handed over as shared copies.
#include <gtest/gtest.h>

#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "built_module.h"
#include "fresh_table.h"
#include "frame/table_texts.h"

namespace {

using dtm::Id;
using dtm::tableText;
using dtm::tableTextRequests;
using dtm::tableTextsMade;

// Texts of a table of this test's own, each known by where it lies.
constexpr char kTable[] = "Massedurchfluss|en|Mass flow|fr|Débit massique";

// freshTable supplies a table no other test has asked about, so the first request must make the
// text (15 characters, "Massedurchfluss") and the second must return the same buffer without
// making anything.
TEST(TableTexts, AskingAgainHandsOverTheSameBuffer) {
    const std::string_view text = testsupport::freshTable(kTable).substr(0, 15);
    const std::size_t before = tableTextsMade();
    const CStrPP first = tableText(text);
    const CStrPP second = tableText(text);
    EXPECT_EQ(first.str(), "Massedurchfluss");
    EXPECT_EQ(first.ptr(), second.ptr());
    EXPECT_EQ(tableTextsMade(), before + 1);
}

// Texts are keyed by position and length, not by content alone. The whole table and its first five
// characters start at the same address yet get different buffers because their lengths differ.
TEST(TableTexts, ATextIsKnownByWhereItLiesAndHowLongItIs) {
    const std::string_view whole(kTable);
    const std::string_view start = whole.substr(0, 5);
    const std::string_view later = whole.substr(whole.find("Mass flow"), 9);
    EXPECT_EQ(tableText(whole).str(), whole);
    EXPECT_EQ(tableText(start).str(), "Masse");
    EXPECT_EQ(tableText(later).str(), "Mass flow");
    EXPECT_NE(tableText(whole).ptr(), tableText(start).ptr());
}

// An empty view, whether it has no data pointer or points into the table, gives a text of length 0
// and makes nothing.
TEST(TableTexts, TheEmptyTextHasNoBuffer) {
    const std::size_t before = tableTextsMade();
    EXPECT_EQ(tableText({}).Length(), 0);
    EXPECT_EQ(tableText(std::string_view(kTable, 0)).Length(), 0);
    EXPECT_EQ(tableTextsMade(), before);
}

// Threads asking for the same new texts at once all get the one text made.
TEST(TableTexts, ThreadsAskingAtOnceShareOneText) {
    // Four thousand identical characters. Texts are taken at offsets 0, 7, …, 3493 with length 5,
    // all within the table, so the 500 texts share their characters but differ in position. The
    // count of texts made must therefore rise by exactly 500.
    const std::string_view table = testsupport::freshTable(std::string(4000, 'y'));
    constexpr int kThreads = 8, kTexts = 500;
    std::vector<std::vector<const char*>> seen(kThreads, std::vector<const char*>(kTexts));
    std::vector<std::thread> threads;
    // The latch releases all threads at once, so their first requests for each text race each
    // other.
    std::latch start(kThreads);
    const std::size_t before = tableTextsMade();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < kTexts; ++i) seen[t][i] = tableText(std::string_view(table.data() + 7 * i, 5)).ptr();
        });
    for (std::thread& t : threads) t.join();
    // Equal vectors mean every thread got the same pointer for each text, in the same order.
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t], seen[0]);
    EXPECT_EQ(tableTextsMade(), before + kTexts);
}

// Hosts serving devices from several threads get every variable's, menu's, method's and
// collection's texts alike, made once between them, and the same validity answers and method
// runs (whose messages and locals are texts of the procedures' own).
TEST(TableTextsOnThreads, HostsOnSeveralThreadsGetTheSameTexts) {
    // Each thread builds its own module and host, but the tables' texts are shared between them.
    constexpr int kThreads = 4;
    std::vector<std::vector<const char*>> seen(kThreads);
    std::vector<std::vector<DDLong>> answers(kThreads);
    std::vector<testsupport::Calls> runs(kThreads);
    std::vector<std::thread> threads;
    std::latch start(kThreads);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&seen, &answers, &runs, &start, t] {
            testsupport::BuiltModule<> built;
            start.arrive_and_wait();  // every host asks for its first texts at once
            // Records the buffer of each text, or nullptr when the item has none, so sequences
            // stay aligned and comparable across threads.
            const auto keep = [&](const std::optional<CStrPP>& text) { seen[t].push_back(text ? text->ptr() : nullptr); };
            for (const dtm::ItemRow& row : dtm::kItems) {
                // Rows with id 0 are skipped.
                if (!row.id) continue;
                const CDDDefinition& d = built.ac.definition(static_cast<Id>(row.id));
                if (d.getKind() == ddObjectKindVariable) {
                    CDDVariable v(d);
                    built.ac.calculateAttributes(0, &v);
                    answers[t].push_back(built.ac.calcVariableValidity(0, &v));
                    keep(v.label());
                    keep(v.help());
                    if (const CDDType* type = v.getTypeInfo()) {
                        keep(type->displayFormat());
                        for (const CDDEnumerator& e : type->enumerators().items()) keep(e.getHelp());
                    }
                } else if (d.getKind() == ddObjectKindMenu) {
                    CDDMenu m(d);
                    built.ac.calculateAttributes(0, &m);
                    answers[t].push_back(built.ac.calcMenuValidity(0, &m));
                    keep(m.label());
                    if (const CDDMenuItemList* entries = m.getMenuItems())
                        for (const CDDMenuItem& e : entries->items()) keep(e.description());
                } else if (d.getKind() == ddObjectKindMethod) {
                    CDDMethod m(d);
                    built.ac.calculateAttributes(0, &m);
                    answers[t].push_back(built.ac.calcMethodValidity(0, &m));
                    keep(m.label());
                    keep(m.help());
                    // A method's run result is appended after its validity, so both answers are
                    // compared across threads.
                    answers[t].push_back(built.ac.executeMethod(0, &m, 0, false));
                } else if (d.getKind() == ddObjectKindCollection) {
                    CDDCollection c(d);
                    built.ac.calculateAttributes(0, &c);
                    for (const CDDMember& member : c.memberSet()->items()) {
                        keep(member.getName());
                        keep(member.getDescription());
                    }
                }
            }
            runs[t] = std::move(built.host.transcript);
        });
    for (std::thread& t : threads) t.join();
    // Lower bounds make sure the loop actually visited many texts and method calls, so equal
    // vectors are not trivially empty.
    EXPECT_GT(seen[0].size(), 10000u);
    EXPECT_GT(runs[0].size(), 1000u);
    for (int t = 1; t < kThreads; ++t) {
        EXPECT_EQ(seen[t], seen[0]) << "thread " << t;
        EXPECT_EQ(answers[t], answers[0]) << "thread " << t;
        EXPECT_TRUE(runs[t] == runs[0]) << "thread " << t;
    }
}

// calc, def and ac, used below, come from testsupport::SharedModuleTest.
class HandedOverTexts : public testsupport::SharedModuleTest<> {};

// Two requests for an item hand over its texts with one buffer between them, and only the first
// request makes them.
TEST_F(HandedOverTexts, ASecondRequestMakesNoText) {
    auto first = calc<CDDVariable>(Id::trans1_calibration_factor);
    // Read after the first request, which may make texts, so only the second request is measured.
    const std::size_t made = tableTextsMade();
    auto second = calc<CDDVariable>(Id::trans1_calibration_factor);
    EXPECT_EQ(tableTextsMade(), made);
    ASSERT_TRUE(first->label() && first->help());
    // Help must be non-empty: empty texts have no buffer, and two of them would compare equal
    // without any sharing.
    EXPECT_GT(first->help()->Length(), 0);
    EXPECT_EQ(first->label()->ptr(), second->label()->ptr());
    EXPECT_EQ(first->help()->ptr(), second->help()->ptr());
    EXPECT_EQ(first->getTypeInfo()->displayFormat()->ptr(), second->getTypeInfo()->displayFormat()->ptr());
}

// Every request after an item's first finds its texts where the first left them: the table is
// not asked again.
TEST_F(HandedOverTexts, ASecondRequestAsksTheTableNothing) {
    // Each request is run twice. tableTextRequests, read between the runs, must not move during
    // the second run, whatever the first run did.
    const std::pair<const char*, void (*)()> requests[] = {
        {"a float variable's formats", [] { calc<CDDVariable>(Id::trans1_calibration_factor); }},
        {"a method's label and help", [] { calc<CDDMethod>(Id::method_set); }},
        {"a collection's members", [] { calc<CDDCollection>(Id::profil_par); }},
        {"a procedure's message, text operand and locals",
         [] {
             CDDMethod method(def(Id::method_phys_factory_reset_warm));
             ac().executeMethod(0, &method, 0, false);
         }},
    };
    for (const auto& [what, request] : requests) {
        request();
        const std::size_t asked = tableTextRequests();
        request();
        EXPECT_EQ(tableTextRequests(), asked) << what;
    }
}

}  // namespace
