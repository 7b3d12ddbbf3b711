// The unit procedures: reading the cut-off units back, setting the units to the bus online
// (a write, then the output scales read back) and offline (the host's values copied).
#include <sstream>
#include <string>
#include <vector>

#include "built_module.h"
#include "pa_device.h"

namespace {

using dtm::Id;
using refhost::Call;
using testsupport::Calls;
using testsupport::nameOf;

class UnitProcedures : public testsupport::SharedModuleTest<> {
protected:
    DDLong run(Id method, bool suppressAbort = false) {
        CDDMethod m(def(method));
        host().transcript.clear();
        return ac().executeMethod(3, &m, 7, suppressAbort);
    }
    static Calls framed(Id method, Calls inner, bool aborted = false) {
        Calls all = {{"createMethodServices", "3"}, {"beginMethod", nameOf(method) + " context=3 argument=7"}};
        all.insert(all.end(), inner.begin(), inner.end());
        if (aborted) all.insert(all.end(), {{"abortMethod", "0"}, {"putMethodResult", "-2"}});
        all.push_back({"endMethod", aborted ? "-2" : "0"});
        return all;
    }
    // The statements up to the given abort check, which finds the abort pending.
    static Calls upToCheck(const Calls& statements, int check) {
        Calls out;
        int checks = 0;
        for (const Call& s : statements) {
            if (s.op == "isAbortPending" && ++checks == check) {
                out.push_back({"isAbortPending", "true"});
                return out;
            }
            out.push_back(s);
        }
        ADD_FAILURE() << "no abort check " << check;
        return out;
    }
    static int checks(const Calls& statements) {
        int n = 0;
        for (const Call& s : statements) n += s.op == "isAbortPending";
        return n;
    }
    // Every abort check of the run in turn ends it; suppressed, none does.
    void abortsAtEachCheck(Id method, const Calls& statements) {
        for (int check = 1; check <= checks(statements); ++check) {
            SCOPED_TRACE("abort at check " + std::to_string(check));
            host().script.abortAtCheck = check;
            EXPECT_EQ(run(method), -2);
            EXPECT_EQ(host().transcript, framed(method, upToCheck(statements, check), true));
        }
        // Suppressed, the pending abort found at the first check is ignored.
        host().script.abortAtCheck = 1;
        EXPECT_EQ(run(method, true), 0);
        Calls suppressed = statements;
        for (Call& c : suppressed)
            if (c.op == "isAbortPending") {
                c.detail = "true";
                break;
            }
        EXPECT_EQ(host().transcript, framed(method, suppressed));
        host().script.abortAtCheck = 0;
    }
    static void send(Calls& calls, const char* op, Id command) {
        calls.push_back({op, nameOf(command)});
        calls.push_back({"isAbortPending", "false"});
    }
};

TEST_F(UnitProcedures, CutoffAssignmentReadsTheFlowUnitsAndTheSwitchOnPoint) {
    Calls reads;
    for (Id command : {Id::read_trans1_mass_flow_units, Id::read_trans1_volume_flow_units,
                       Id::read_trans1_unit_corr_vol_flow, Id::read_trans1_on_value_low_flow_cutoff})
        send(reads, "sendReadCommand", command);
    EXPECT_EQ(run(Id::Meth_CR_1942), 0);
    EXPECT_EQ(host().transcript, framed(Id::Meth_CR_1942, reads));
    abortsAtEachCheck(Id::Meth_CR_1942, reads);
}

// The output scales of the blocks in use come back after the write: block 5 always, then the
// blocks of the manufacturer's ident number, then blocks 14 and 6.
Calls onlineStatements(bool manufacturerBlocks) {
    Calls calls;
    const auto readScale = [&](int block) {
        for (const char* suffix : {"_AI_out_scale_2", "_AI_out_scale"}) {
            calls.push_back({"sendReadCommand", "read_func" + std::to_string(block) + suffix});
            calls.push_back({"isAbortPending", "false"});
        }
    };
    calls.push_back({"sendWriteCommand", "write_phys_pa_set_unit_to_bus"});
    calls.push_back({"isAbortPending", "false"});
    readScale(5);
    calls.push_back({"getIntValue", "phys_ident_number"});
    if (manufacturerBlocks)
        for (int block : {12, 13, 15}) readScale(block);
    for (int block : {14, 6}) readScale(block);
    return calls;
}

TEST_F(UnitProcedures, OnlineTransferReadsTheBlocksInUse) {
    for (int identNumber : {0, 1, 7}) {
        SCOPED_TRACE("ident number " + std::to_string(identNumber));
        set(Id::phys_ident_number, CDDCommonVariant(identNumber));
        const Calls statements = onlineStatements(identNumber != 0);
        EXPECT_EQ(run(Id::set_unit_to_bus_online_post_edit), 0);
        EXPECT_EQ(host().transcript, framed(Id::set_unit_to_bus_online_post_edit, statements));
        abortsAtEachCheck(Id::set_unit_to_bus_online_post_edit, statements);
    }
}

// Offline the host's values move: each block's output unit from the transducer's unit of its
// quantity (unchecked: a code the block does not list passes as it is), its output range from
// its input range. No command, no abort check.
struct OfflineBlock {
    int number;
    Id unitSource;
    DDLong unit;
};

const OfflineBlock kOfflineBlocks[] = {
    {5, Id::trans1_mass_flow_units, 33024},         // not in the output unit's list
    {6, Id::trans1_temperature_units, 1002},
    {14, Id::trans1_density_units, 1100},
    {12, Id::trans1_volume_flow_units, 1351},
    {13, Id::trans1_unit_corr_vol_flow, 1524},
    {15, Id::trans1_unit_ref_density, 34405},
};

TEST_F(UnitProcedures, OfflineTransferCopiesUnitsAndRangesOfTheBlocksInUse) {
    for (int identNumber : {0, 1, 7}) {
        SCOPED_TRACE("ident number " + std::to_string(identNumber));
        set(Id::phys_ident_number, CDDCommonVariant(identNumber));
        Calls statements;
        std::vector<std::pair<std::string, CDDCommonVariant>> expected;
        for (const OfflineBlock& b : kOfflineBlocks) {
            const std::string prefix = "func" + std::to_string(b.number) + "_AI_";
            const bool served = b.number == 5 || b.number == 6 || b.number == 14 || identNumber != 0;
            set(b.unitSource, CDDCommonVariant(static_cast<int>(b.unit)));
            // A lower value above the old upper one still goes first, unchanged.
            const float lower = 500.25f + static_cast<float>(b.number), upper = -0.5f * static_cast<float>(b.number);
            host().setValue(prefix + "pv_lower_range_value", CDDCommonVariant(lower));
            host().setValue(prefix + "pv_upper_range_value", CDDCommonVariant(upper));
            for (const char* out : {"out_unit", "out_lower_range_value", "out_upper_range_value"})
                host().setValue(prefix + out, CDDCommonVariant(identNumber + 1));
            if (b.number == 12)
                statements.push_back({"getIntValue", "phys_ident_number"});
            if (!served) {
                for (const char* out : {"out_unit", "out_lower_range_value", "out_upper_range_value"})
                    expected.emplace_back(prefix + out, CDDCommonVariant(identNumber + 1));
                continue;
            }
            const auto number = [](float f) {
                std::ostringstream s;
                s << f;
                return s.str();
            };
            statements.insert(statements.end(),
                              {{"getIntValue", nameOf(b.unitSource)},
                               {"putIntValue", prefix + "out_unit=" + std::to_string(b.unit)},
                               {"getFloatValue", prefix + "pv_lower_range_value"},
                               {"putFloatValue", prefix + "out_lower_range_value=" + number(lower)},
                               {"getFloatValue", prefix + "pv_upper_range_value"},
                               {"putFloatValue", prefix + "out_upper_range_value=" + number(upper)}});
            expected.emplace_back(prefix + "out_unit", CDDCommonVariant(static_cast<int>(b.unit)));
            expected.emplace_back(prefix + "out_lower_range_value", CDDCommonVariant(lower));
            expected.emplace_back(prefix + "out_upper_range_value", CDDCommonVariant(upper));
        }
        statements.push_back({"saveValues", ""});
        // A pending abort changes nothing: the transfer never asks.
        host().script.abortAtCheck = 1;
        EXPECT_EQ(run(Id::set_unit_to_bus_offline_post_edit), 0);
        host().script.abortAtCheck = 0;
        EXPECT_EQ(host().transcript, framed(Id::set_unit_to_bus_offline_post_edit, statements));
        for (const auto& [name, value] : expected) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(host().storedValue(name).has_value());
            EXPECT_EQ(host().storedValue(name)->getDouble(), value.getDouble());
        }
    }
}

}  // namespace

namespace {

TEST_F(UnitProcedures, ProceduresAreValidWithTheirLabelAndAccess) {
    struct { Id method; const char* label; enumDDAccessType access; } cases[] = {
        {Id::Meth_CR_1942, "", ddAccessTypeOffline},
        {Id::set_unit_to_bus_offline_post_edit, "Set unit to bus  |de|Setze Einheit", ddAccessTypeOffline},
        {Id::set_unit_to_bus_online_post_edit, "Set unit to bus  |de|Setze Einheit", ddAccessTypeOnline},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.method));
        const auto method = calc<CDDMethod>(c.method);
        EXPECT_EQ(method->label()->str(), c.label);
        EXPECT_FALSE(method->help().has_value());
        EXPECT_EQ(method->access(), c.access);
        EXPECT_TRUE(method->getClass()->getBit(14));
        EXPECT_EQ(method->validity(), true);
    }
}

}  // namespace

namespace {

// The channel a totalizer's selection was edited to gives its unit the first unit of that
// quantity; off and unknown channels keep it. Only the first totalizer then writes the channel,
// reads the unit back and writes it.
TEST_F(UnitProcedures, ANewChannelGivesTheTotalizerItsFirstUnit) {
    struct { Id method; const char* unit; bool sends; } procedures[] = {
        {Id::Meth_CR_1940_Tot2, "func2_TOT_unit_tot", true},
        {Id::Meth_CR_1940_Tot3, "func3_TOT_unit_tot", false},
        {Id::Meth_CR_1940_Tot4, "func4_TOT_unit_tot", false},
    };
    struct { DDLong channel; int unit; } channels[] = {{0, 0}, {277, 1089}, {273, 1036}, {398, 1531}, {281, 0}};
    for (const auto& p : procedures) {
        for (const auto& c : channels) {
            SCOPED_TRACE(nameOf(p.method) + " channel " + std::to_string(c.channel));
            host().script.actionValue = c.channel;
            Calls statements = {{"getActionLongValue", ""}};
            if (c.unit) statements.push_back({"putIntValue", std::string(p.unit) + "=" + std::to_string(c.unit)});
            statements.push_back({"saveValues", ""});
            if (p.sends) {
                send(statements, "sendWriteCommand", Id::write_func2_TOT_channel_new);
                send(statements, "sendReadCommand", Id::read_func2_TOT_unit_tot);
                send(statements, "sendWriteCommand", Id::write_func2_TOT_unit_tot);
            }
            EXPECT_EQ(run(p.method), 0);
            EXPECT_EQ(host().transcript, framed(p.method, statements));
            if (p.sends) abortsAtEachCheck(p.method, statements);
        }
    }
    host().script.actionValue = 0;
}

TEST_F(UnitProcedures, AWriteOfTheFirstChannelRunsAnEmptyProcedure) {
    EXPECT_EQ(run(Id::Meth_CR_1940_Tot2_WRITE), 0);
    EXPECT_EQ(host().transcript, framed(Id::Meth_CR_1940_Tot2_WRITE, {}));
    for (Id method : {Id::Meth_CR_1940_Tot2_WRITE, Id::Meth_CR_1940_Tot2, Id::Meth_CR_1940_Tot3, Id::Meth_CR_1940_Tot4}) {
        SCOPED_TRACE(nameOf(method));
        const auto m = calc<CDDMethod>(method);
        EXPECT_EQ(m->label()->str(), "");
        EXPECT_EQ(m->access(), ddAccessTypeOffline);
        EXPECT_EQ(m->validity(), true);
    }
}

}  // namespace

namespace {

// Against the device: the first totalizer's channel reaches it, but the unit read back between
// the channel and the unit write replaces the unit just chosen, so the device keeps its old unit.
TEST_F(UnitProcedures, TheFirstTotalizersUnitIsReadBackBeforeItIsWritten) {
    const auto view = refhost::moduleView(ac(), host());
    refhost::PaDevice device(*view);
    set(Id::func2_TOT_unit_tot, CDDCommonVariant(1034));
    ASSERT_TRUE(device.perform(nameOf(Id::write_func2_TOT_unit_tot), ddCommandOperationTypeWrite, host()).ok);
    host().device = &device;
    host().script.actionValue = 277;
    set(Id::func2_TOT_channel_new, CDDCommonVariant(277));
    EXPECT_EQ(run(Id::Meth_CR_1940_Tot2), 0);
    host().device = nullptr;
    host().script.actionValue = 0;
    EXPECT_TRUE(callsOf("commandFailed").empty());
    EXPECT_EQ(callsOf("putIntValue"), (Calls{{"putIntValue", "func2_TOT_unit_tot=1089"}}));
    EXPECT_EQ(host().storedValue(nameOf(Id::func2_TOT_unit_tot))->getInt(), 1034);
    const auto* channel = device.parameter({.block = dtm::num(Id::function_block_2), .index = 12});
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(*channel, (std::vector<std::uint8_t>{0x01, 0x15}));
}

}  // namespace
