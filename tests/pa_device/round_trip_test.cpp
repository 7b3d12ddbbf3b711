// Every write command and a read of the same parameter carrying the same variables: what the
// write sends, the read gives back. The pairs come from the module's calculated commands, so
// every command that is built joins.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "built_module.h"
#include "pa_device.h"

namespace {

using dtm::Id;
using refhost::Transfer;
using refhost::TransferItem;

std::vector<DDLong> variablesOf(const Transfer& t) {
    std::vector<DDLong> ids;
    for (const TransferItem& item : t.items) ids.push_back(item.variable ? item.variable->getID() : 0);
    return ids;
}

// A value that differs from every default, fits each field the variable takes, and shows
// the encoding's edges: the high bit set, negative numbers, a Latin-1 letter, padding.
CDDCommonVariant testValue(const Transfer& t, DDLong variable) {
    int bitsMax = -1;
    const TransferItem* whole = nullptr;
    for (const TransferItem& item : t.items) {
        if (!item.variable || item.variable->getID() != variable) continue;
        if (item.bits)
            bitsMax = std::min(bitsMax < 0 ? 255 : bitsMax, item.bits >> std::countr_zero(item.bits));
        else
            whole = &item;
    }
    const TransferItem& any = whole ? *whole : *std::find_if(t.items.begin(), t.items.end(), [&](const TransferItem& i) {
        return i.variable && i.variable->getID() == variable;
    });
    if (bitsMax >= 0 && !whole)
        return any.type == ddVariableTypeFloat ? CDDCommonVariant(static_cast<float>(bitsMax)) : CDDCommonVariant(bitsMax);
    switch (any.type) {
    case ddVariableTypeFloat: return CDDCommonVariant(-1234.5f);
    case ddVariableTypeDouble: return CDDCommonVariant(98765.25);
    case ddVariableTypeString: return CDDCommonVariant(std::string("T\xE9st").substr(0, static_cast<std::size_t>(any.width)).c_str());
    case ddVariableTypeTimeStamp: return CDDCommonVariant(0x12345678);
    case ddVariableTypeInteger: return CDDCommonVariant(any.width == 1 ? -100 : any.width == 2 ? -12345 : -123456789);
    default: return CDDCommonVariant(any.width == 1 ? 0xA5 : any.width == 2 ? 0xA5C3 : static_cast<int>(0xDA5C3E1F));
    }
}

// What a read hands back: strings whole, padded with blanks.
CDDCommonVariant readBack(const TransferItem& item, const CDDCommonVariant& written) {
    if (item.type != ddVariableTypeString || item.bits) return written;
    std::string text = written.getString().str();
    text.resize(static_cast<std::size_t>(item.width), ' ');
    return CDDCommonVariant(text.c_str());
}

CDDCommonVariant otherThan(const CDDCommonVariant& v) {
    if (v.kind() == CDDCommonVariant::Kind::String) return CDDCommonVariant("");
    if (v.kind() == CDDCommonVariant::Kind::Float) return CDDCommonVariant(0.0f);
    if (v.kind() == CDDCommonVariant::Kind::Double) return CDDCommonVariant(0.0);
    return CDDCommonVariant(0);
}

class RoundTrips : public testsupport::SharedModuleTest<> {};

TEST_F(RoundTrips, AWriteThenAReadOfTheSameParameterGivesTheWrittenValues) {
    const auto view = refhost::moduleView(ac(), host());
    refhost::PaDevice device(*view);
    std::vector<Transfer> reads, writes;
    for (const CDDDefinition& command : view->commands())
        if (const auto plan = device.plan(command.getName().str()); plan.transfer)
            (plan.transfer->operation == ddCommandOperationTypeRead ? reads : writes).push_back(*plan.transfer);

    int pairs = 0;
    std::set<std::string> joined;  // "write then read"
    std::set<std::string> paired;  // writes with a read
    for (const Transfer& w : writes)
        for (const Transfer& r : reads) {
            if (r.address != w.address || variablesOf(r) != variablesOf(w)) continue;
            ++pairs;
            joined.insert(w.command + " then " + r.command);
            paired.insert(w.command);
            SCOPED_TRACE(w.command + " then " + r.command);
            std::map<DDLong, CDDCommonVariant> written;
            for (const TransferItem& item : w.items) {
                const DDLong id = item.variable->getID();
                if (!written.count(id)) written.emplace(id, testValue(w, id));
                host().setValue(item.variable->getName().str(), written.at(id));
            }
            const auto sent = device.perform(w.command, ddCommandOperationTypeWrite, host());
            ASSERT_TRUE(sent.ok) << sent.error;
            for (const TransferItem& item : r.items)
                host().setValue(item.variable->getName().str(), otherThan(written.at(item.variable->getID())));
            const auto got = device.perform(r.command, ddCommandOperationTypeRead, host());
            ASSERT_TRUE(got.ok) << got.error;
            for (const TransferItem& item : r.items) {
                const std::string name = item.variable->getName().str();
                const CDDCommonVariant expected = readBack(item, written.at(item.variable->getID()));
                const CDDCommonVariant value = host().storedValue(name).value_or(CDDCommonVariant());
                EXPECT_EQ(value.kind(), expected.kind()) << name;
                EXPECT_EQ(value.getString().str(), expected.getString().str()) << name;
            }
        }
    // The transducer block's pairs alone are 93: each of its writes but one has its read here;
    // the read of the cut-off assignment is defined late and joins once it is built.
    EXPECT_GE(pairs, 93);
    for (const Transfer& w : writes) {
        const DDLong id = view->item(w.command)->getID();
        if (id < dtm::num(Id::read_trans1_blk) || id > dtm::num(Id::write_trans1_pressure_unit)) continue;
        EXPECT_TRUE(paired.count(w.command) || w.command == "write_trans1_assign_low_flow_cutoff") << w.command;
    }
    // Every pair of the physical block whose variables are built (its ident number is not yet).
    for (const char* p : {"tag_desc", "strategy", "alert_key", "target_mode", "write_locking", "factory_reset",
                          "descriptor", "message", "install_date"})
        EXPECT_EQ(joined.count(std::string("write_phys_") + p + " then read_phys_" + p), 1u) << p;
    // The monitoring values, addressed by slot and absolute index.
    for (const char* p : {"mode", "osc_amplitude", "gain_amplifier"})
        EXPECT_EQ(joined.count(std::string("write_monit_") + p + " then read_monit_" + p), 1u) << p;
    // The density-adjust mode and the second reference point, addressed the same way.
    for (const char* p : {"mode_dens_adjust", "density_ref_2_value", "service_testpoint_2_assign"})
        EXPECT_EQ(joined.count(std::string("write_trans1_") + p + " then read_trans1_" + p), 1u) << p;
    RecordProperty("pairs", pairs);
}

}  // namespace
