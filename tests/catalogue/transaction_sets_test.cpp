// The command transaction sets handed to the host during the catalogue build.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "built_catalogue.h"
#include "catalogue/command_table.h"

namespace catalogue_test {
namespace {

using refhost::Call;

// Reads the command's row from the item table by its numeric id and goes by the "read_" prefix
// alone, so every other command counts as a write; ReadsFillTheReplyWritesTheRequest asserts that
// each of these other names starts with "write_".
bool isRead(DDLong command) { return dtm::kItems[static_cast<std::size_t>(command)].name.starts_with("read_"); }

class TransactionSets : public OneBuild {
protected:
    // The sets the host recorded during the shared build, keyed by numeric command id, so
    // iteration runs in ascending id order, which FiguresPerRunOfCommands and the order of
    // expectedRepeats depend on.
    static const std::map<DDLong, refhost::TransactionSets>& sets() { return host().transactionSets(); }
    // map::at throws std::out_of_range for a command that got no set, so a missing command ends
    // the test with that exception rather than with an expectation failure.
    static const refhost::TransactionSets& setsOf(Id command) { return sets().at(dtm::num(command)); }
    // The set a command fills: a read's reply, a write's request.
    static std::vector<Id> carried(Id command) {
        const auto& s = setsOf(command);
        // A read's data travels in its reply and a write's in its request; the other side is
        // expected to be empty, which ReadsFillTheReplyWritesTheRequest checks.
        return idsOf(isRead(dtm::num(command)) ? s.reply : s.request);
    }
};

// Checks that the sets cover exactly the command rows of the item table, each id once, and that
// each command received one request put and one reply put.
TEST_F(TransactionSets, EveryCommandOnceWithOneRequestAndOneReply) {
    std::size_t commands = 0;
    // Adding the bool counts the command rows: each true adds 1 to the total.
    for (const dtm::ItemRow& row : dtm::kItems) commands += row.kind == dtm::ItemKind::Command;
    EXPECT_EQ(commands, 858u);
    // ASSERT rather than EXPECT, because the loop below is only meaningful when the key count
    // matches the table.
    ASSERT_EQ(sets().size(), commands);
    for (const auto& [id, s] : sets()) {
        SCOPED_TRACE(dtm::kItems[static_cast<std::size_t>(id)].name);
        EXPECT_EQ(dtm::itemKind(id), dtm::ItemKind::Command);
        EXPECT_EQ(s.requestCount, 1);
        EXPECT_EQ(s.replyCount, 1);
    }
}

// Isolates the put calls from the calls after the prototypes and checks that they come in pairs,
// request before reply, with strictly ascending command ids.
TEST_F(TransactionSets, RequestThenReplyInAscendingCommandIdAfterThePrototypes) {
    const std::vector<Call> after = afterPrototypes(buildCalls());
    std::vector<Call> puts;
    for (const Call& c : after)
        if (c.op == "putTransactionRequestSet" || c.op == "putTransactionReplySet") puts.push_back(c);
    // Each of the 858 commands gives exactly two put calls, so 1716 in all.
    ASSERT_EQ(puts.size(), 2u * 858u);
    DDLong previous = 0;
    for (std::size_t i = 0; i < puts.size(); i += 2) {
        EXPECT_EQ(puts[i].op, "putTransactionRequestSet");
        // Compares the whole Call, so the reply must name the same command as the request just
        // before it.
        EXPECT_EQ(puts[i + 1], (Call{"putTransactionReplySet", puts[i].detail}));
        // Turns the command name carried in the call's detail back into its id, so the order is
        // checked by id and not by name.
        const DDLong id = dtm::findItem(puts[i].detail);
        EXPECT_GT(id, previous) << puts[i].detail;
        previous = id;
    }
    // Checks the lowest and highest command ids, the same first and last bounds that
    // FiguresPerRunOfCommands uses for its runs.
    EXPECT_EQ(puts.front().detail, nameOf(Id::read__TRV__software_rev));
    EXPECT_EQ(puts.back().detail, nameOf(Id::write_phys_pa_set_unit_to_bus));
}

// The container is asked for anew before each of the two calls of every command, and
// nothing else reaches the host in between.
TEST_F(TransactionSets, ContainerFetchedBeforeEachCall) {
    // The first 4 × 858 = 3432 calls after the prototypes must be these quadruples with nothing
    // between them; calls after that range are not checked.
    const std::vector<Call> after = afterPrototypes(buildCalls());
    ASSERT_GE(after.size(), 4u * 858u);
    for (std::size_t i = 0; i < 4u * 858u; i += 4) {
        // The command is taken from the request call, and both puts in the quadruple must then
        // carry that same name.
        const std::string& command = after[i + 1].detail;
        const std::vector<Call> expected = {{"getDefinitionContainer", ""},
                                            {"putTransactionRequestSet", command},
                                            {"getDefinitionContainer", ""},
                                            {"putTransactionReplySet", command}};
        // ASSERT stops at the first quadruple that does not match, so a single shift in the
        // sequence reports one failure instead of thousands.
        ASSERT_EQ(std::vector<Call>(after.begin() + i, after.begin() + i + 4), expected) << "at call " << i;
    }
    // One concrete command is searched for as a full quadruple, which ties the loop's pattern to a
    // known name.
    const std::vector<Call> tagDesc = {{"getDefinitionContainer", ""},
                                       {"putTransactionRequestSet", "read_trans1_tag_desc"},
                                       {"getDefinitionContainer", ""},
                                       {"putTransactionReplySet", "read_trans1_tag_desc"}};
    const auto at = std::search(after.begin(), after.end(), tagDesc.begin(), tagDesc.end());
    EXPECT_NE(at, after.end());
}

// Splits the commands by name prefix and checks which side of each set is filled; the counts 506 +
// 352 add up to the 858 commands.
TEST_F(TransactionSets, ReadsFillTheReplyWritesTheRequest) {
    int reads = 0, writes = 0;
    for (const auto& [id, s] : sets()) {
        const std::string_view name = dtm::kItems[static_cast<std::size_t>(id)].name;
        SCOPED_TRACE(name);
        if (isRead(id)) {
            ++reads;
            EXPECT_TRUE(s.request.empty());
            EXPECT_FALSE(s.reply.empty());
        } else {
            // Aborts the test on a command named neither "read_" nor "write_", since the write
            // expectations below would not apply to it.
            ASSERT_TRUE(name.starts_with("write_"));
            ++writes;
            EXPECT_TRUE(s.reply.empty());
            // Its only data item is a constant: the one command without a variable.
            EXPECT_EQ(s.request.empty(), id == dtm::num(Id::write_phys_pa_set_unit_to_bus));
        }
    }
    // The expected count of reads; the remaining 352 commands, on the next line, are writes.
    EXPECT_EQ(reads, 506);
    EXPECT_EQ(writes, 352);
}

// One expected set: the variables the command carries, compared with carried() in order and with
// repeats kept. An empty list means the command carries no variable.
struct SetCase {
    Id command;
    std::vector<Id> variables;  // in the order handed over
};

// clang-format off
const SetCase kSetCases[] = {
    // Single variables that do not bear the command's name.
    {Id::read__TRV__software_rev, {Id::__TRV__phys_software_rev}},
    {Id::read__TRV__phys_ident_number, {Id::__TRV__phys_ident_number}},
    {Id::read_trans1_system_reset, {Id::trans1_system_reset_device}},
    {Id::write_trans1_system_reset, {Id::trans1_system_reset_device}},
    {Id::read_phys_phys_troubleshooting, {Id::phys_troubleshooting}},
    {Id::read_monit_osc_amplitude, {Id::osc_amplitude}},
    {Id::write_monit_gain_amplifier, {Id::gain_amplifier}},
    // The naming rule, at the cuts between runs and far from the command's id.
    {Id::read_trans1_tag_desc, {Id::trans1_tag_desc}},
    {Id::write_trans1_tag_desc, {Id::trans1_tag_desc}},
    {Id::read_trans1_ecc_cleaning_cycle, {Id::trans1_ecc_cleaning_cycle}},
    {Id::write_trans1_ecc_cleaning_cycle, {Id::trans1_ecc_cleaning_cycle}},
    {Id::write_trans1_assign_low_flow_cutoff, {Id::trans1_assign_low_flow_cutoff}},
    {Id::read_trans1_assign_low_flow_cutoff, {Id::trans1_assign_low_flow_cutoff}},
    {Id::read_trans1_shot_time, {Id::trans1_shot_time}},
    {Id::read_density4_text_unit_density, {Id::density4_text_unit_density}},
    {Id::write_density4_text_unit_density, {Id::density4_text_unit_density}},
    {Id::read_phys_software_rev, {Id::phys_software_rev}},
    {Id::read_phys_device_id, {Id::phys_device_id}},
    {Id::write_func1_AI_lo_lim, {Id::func1_AI_lo_lim}},
    {Id::write_func4_TOT_tag_desc, {Id::func4_TOT_tag_desc}},
    {Id::read_func4_TOT_strategy, {Id::func4_TOT_strategy}},
    {Id::write_func4_TOT_alarm_hys, {Id::func4_TOT_alarm_hys}},
    {Id::write_func6_AI_target_mode, {Id::func6_AI_target_mode}},
    {Id::read_phys_serial_num, {Id::phys_serial_num}},
    {Id::read_phys_hmi_mult_100pc_value, {Id::phys_hmi_mult_100pc_value}},
    {Id::write_phys_hmi_mult_100pc_value, {Id::phys_hmi_mult_100pc_value}},
    {Id::read_phys_pa_set_unit_to_bus, {Id::phys_pa_set_unit_to_bus}},
    {Id::write_phys_pa_set_unit_to_bus, {}},
    // Values with their status bits, and a variable taken twice.
    {Id::read_trans1_volume_flow, {Id::trans1_volume_flow_value, Id::trans1_volume_flow_status_quality,
                                   Id::trans1_volume_flow_status_limit}},
    {Id::read_trans1_out_value, {Id::trans1_out_value, Id::trans1_out_value_status_quality,
                                 Id::trans1_out_value_status_limit}},
    {Id::write_trans1_density, {Id::trans1_density, Id::used_for_density_1, Id::used_for_density_2}},
    {Id::read_trans1_mass_flow_value, {Id::trans1_mass_flow_value, Id::never_used, Id::never_used}},
    {Id::read_corr_vol_flow_value, {Id::trans1_corr_vol_flow_value, Id::never_used, Id::never_used}},
    {Id::read_phys_pa_input_value, {Id::phys_pa_input_value, Id::phys_pa_input_value_quality,
                                    Id::phys_pa_input_value_limit}},
    {Id::read_phys_software_rev_numeric, {Id::phys_software_rev_000, Id::phys_software_rev_001,
                                          Id::phys_software_rev_002, Id::phys_software_rev_003,
                                          Id::phys_software_rev_004, Id::phys_software_rev_005,
                                          Id::phys_software_rev_rest}},
    // Records, in data-item order rather than id order.
    {Id::read_trans1_blk, {Id::trans1_blk_reserve, Id::trans1_blk_object, Id::trans1_blk_parent_class,
                           Id::trans1_blk_class, Id::trans1_blk_dd_reference, Id::trans1_blk_dd_rev,
                           Id::trans1_blk_profile, Id::trans1_blk_profile_rev, Id::trans1_blk_execution_time,
                           Id::trans1_blk_highest_rel_offset, Id::trans1_blk_index_view_1,
                           Id::trans1_blk_num_view_lists}},
    {Id::read_func1_AI_blk, {Id::func1_AI_blk_reserve, Id::func1_AI_blk_object, Id::func1_AI_blk_parent_class,
                             Id::func1_AI_blk_class, Id::func1_AI_blk_dd_reference, Id::func1_AI_blk_dd_rev,
                             Id::func1_AI_blk_profile, Id::func1_AI_blk_profile_rev,
                             Id::func1_AI_blk_execution_time, Id::func1_AI_blk_num_parameters,
                             Id::func1_AI_blk_index_view_1, Id::func1_AI_blk_num_view_lists}},
    {Id::read_phys_mode, {Id::phys_actual_mode, Id::phys_permitted_mode, Id::phys_normal_mode}},
    {Id::read_func6_AI_alarm, {Id::func6_AI_current_state_alarm_sum, Id::func6_AI_unacknowledged_state_alarm_sum,
                               Id::func6_AI_unreported_state_alarm_sum, Id::func6_AI_disabled_state_alarm_sum}},
    {Id::write_func2_TOT_batch_information, {Id::func2_TOT_batch_id, Id::func2_TOT_batch_unit,
                                             Id::func2_TOT_batch_operation, Id::func2_TOT_batch_phase}},
    {Id::write_func2_TOT_total, {Id::func2_TOT_total_value, Id::func2_TOT_total_status_quality,
                                 Id::func2_TOT_total_status_limit}},
    {Id::read_func1_AI_out, {Id::func1_AI_out_value, Id::func1_AI_out_status_quality,
                             Id::func1_AI_out_status_limit}},
    {Id::write_func5_AI_pv, {Id::func5_AI_pv_upper_range_value, Id::func5_AI_pv_lower_range_value}},
    {Id::read_func1_AI_out_scale, {Id::func1_AI_out_upper_range_value, Id::func1_AI_out_lower_range_value,
                                   Id::dummy_2bytes_value, Id::dummy_1byte_value}},
    {Id::read_func1_AI_out_scale_2, {Id::dummy_float_value, Id::dummy_float_value, Id::func1_AI_out_unit,
                                     Id::func1_AI_out_decimal_point}},
    {Id::write_func1_AI_out_scale, {Id::func1_AI_out_upper_range_value, Id::func1_AI_out_lower_range_value,
                                    Id::func1_AI_out_unit, Id::func1_AI_out_decimal_point}},
    {Id::read_func5_AI_out_scale, {Id::func5_AI_out_upper_range_value, Id::func5_AI_out_lower_range_value,
                                   Id::dummy_2bytes_value5, Id::dummy_1byte_value5}},
    {Id::read_func12_AI_out_scale_2, {Id::dummy_float_value12, Id::dummy_float_value12, Id::func12_AI_out_unit,
                                      Id::func12_AI_out_decimal_point}},
    {Id::read_func6_AI_out_scale_2, {Id::dummy_float_value6, Id::dummy_float_value6, Id::func6_AI_out_unit,
                                     Id::func6_AI_out_decimal_point}},
    {Id::read_func3_TOT_lo_lo_alm, {Id::func3_TOT_lo_lo_alm_unacknowledged, Id::func3_TOT_lo_lo_alm_state,
                                    Id::func3_TOT_lo_lo_alm_time_stamp, Id::func3_TOT_lo_lo_alm_subcode,
                                    Id::func3_TOT_lo_lo_alm_value}},
    {Id::read_func13_AI_simulate, {Id::func13_AI_simulate_status_quality, Id::func13_AI_simulate_status_limit,
                                   Id::func13_AI_simulate_value, Id::func13_AI_simulation_enabled}},
    {Id::write_func6_AI_simulate, {Id::func6_AI_simulate_status_quality, Id::func6_AI_simulate_status_limit,
                                   Id::func6_AI_simulate_value, Id::func6_AI_simulation_enabled}},
};
// clang-format on

TEST_F(TransactionSets, ContentsOfSingleCommands) {
    for (const SetCase& c : kSetCases) {
        SCOPED_TRACE(nameOf(c.command));
        const auto& s = setsOf(c.command);
        EXPECT_EQ(carried(c.command), c.variables);
        // The opposite side of carried(): the request for a read and the reply for a write.
        EXPECT_TRUE((isRead(dtm::num(c.command)) ? s.request : s.reply).empty());
    }
}

// A command of one variable transfers the variable that bears its name without read_ or
// write_, but for these.
TEST_F(TransactionSets, SingleVariablesFollowTheCommandNameButForNine) {
    const std::set<Id> exceptions = {
        Id::read__TRV__software_rev,        Id::read__TRV__phys_ident_number, Id::read_trans1_system_reset,
        Id::write_trans1_system_reset,      Id::read_phys_phys_troubleshooting, Id::read_monit_osc_amplitude,
        Id::write_monit_osc_amplitude,      Id::read_monit_gain_amplifier,      Id::write_monit_gain_amplifier};
    int single = 0, byName = 0;
    for (const auto& [id, s] : sets()) {
        // Only commands that carry exactly one variable take part in the naming rule.
        const std::vector<Id> vars = carried(static_cast<Id>(id));
        if (vars.size() != 1) continue;
        ++single;
        const std::string_view command = dtm::kItems[static_cast<std::size_t>(id)].name;
        // Drops everything up to the first underscore. "read_trans1_tag_desc" gives
        // "trans1_tag_desc", which matches its variable. "read__TRV__software_rev" gives
        // "_TRV__software_rev", which does not match "__TRV__phys_software_rev", so that command
        // is listed.
        const std::string_view named = command.substr(command.find('_') + 1);
        const bool followsName = dtm::itemName(vars[0]) == named;
        byName += followsName;
        // EXPECT_NE on two bools makes following the name and being listed mutually exclusive, and
        // one of the two must hold.
        EXPECT_NE(followsName, exceptions.count(static_cast<Id>(id)) == 1) << command;
    }
    // 680 commands carry a single variable; 671 of them follow the name, and the 9 that do not are
    // the listed exceptions.
    EXPECT_EQ(single, 680);
    EXPECT_EQ(byName, 671);
}

// The counts of each run of commands, as the device description groups them.
TEST_F(TransactionSets, FiguresPerRunOfCommands) {
    // A run is given by its first and last command, both included, with its expected totals.
    // Entries counts the variables of both sides.
    struct Run {
        Id first, last;
        int commands, reads, writes, entries;
    };
    // clang-format off
    const Run runs[] = {
        {Id::read__TRV__software_rev,         Id::read_trans1_ecc_cleaning_cycle,  99, 55, 44, 119},
        {Id::write_trans1_ecc_cleaning_cycle, Id::read_trans1_gas_mode,            99, 62, 37, 115},
        {Id::write_trans1_gas_mode,           Id::read_func1_AI_lo_lim,            99, 60, 39, 158},
        {Id::write_func1_AI_lo_lim,           Id::write_func4_TOT_tag_desc,        99, 60, 39, 216},
        {Id::read_func4_TOT_strategy,         Id::write_func13_AI_alert_key,       99, 58, 41, 200},
        {Id::read_func13_AI_target_mode,      Id::read_func15_AI_target_mode,      99, 59, 40, 217},
        {Id::write_func15_AI_target_mode,     Id::write_func6_AI_target_mode,      99, 58, 41, 217},
        {Id::read_func6_AI_mode,              Id::read_phys_hmi_mult_100pc_value,  99, 57, 42, 149},
        {Id::write_phys_hmi_mult_100pc_value, Id::write_phys_pa_set_unit_to_bus,   66, 37, 29,  65},
    };
    // clang-format on
    for (const Run& run : runs) {
        // The nine runs add up to 8 × 99 + 66 = 858 commands, 506 reads, 352 writes and 1456
        // entries, which matches the whole-table figures.
        SCOPED_TRACE(nameOf(run.first));
        int commands = 0, reads = 0, writes = 0, entries = 0;
        // lower_bound of the first id and upper_bound of the last id together cover the closed
        // range [first, last] of command ids in the map.
        for (auto it = sets().lower_bound(dtm::num(run.first)); it != sets().upper_bound(dtm::num(run.last)); ++it) {
            ++commands;
            (isRead(it->first) ? reads : writes) += 1;
            // Adds both sides; since one side of each command is expected to be empty, this equals
            // the size of carried().
            entries += static_cast<int>(it->second.request.size() + it->second.reply.size());
        }
        EXPECT_EQ(commands, run.commands);
        EXPECT_EQ(reads, run.reads);
        EXPECT_EQ(writes, run.writes);
        EXPECT_EQ(entries, run.entries);
    }
}

// Totals over all commands: the entries carried, the distinct variables among them, the largest
// set, and the commands that carry a variable more than once.
TEST_F(TransactionSets, FiguresOfTheWholeTable) {
    std::size_t entries = 0, largest = 0;
    std::set<DDLong> distinct;
    std::vector<Id> withRepeats;
    for (const auto& [id, s] : sets()) {
        const std::vector<Id> vars = carried(static_cast<Id>(id));
        entries += vars.size();
        largest = std::max(largest, vars.size());
        for (Id v : vars) distinct.insert(dtm::num(v));
        // A variable that occurs twice makes the set smaller than the list. For example,
        // read_trans1_mass_flow_value carries never_used twice, giving a set of 2 for a list of 3.
        if (std::set<Id>(vars.begin(), vars.end()).size() != vars.size()) withRepeats.push_back(static_cast<Id>(id));
    }
    EXPECT_EQ(entries, 1456u);
    EXPECT_EQ(distinct.size(), 987u);
    // Twelve is the length of the two block records in kSetCases, read_trans1_blk and
    // read_func1_AI_blk.
    EXPECT_EQ(largest, 12u);
    const std::vector<Id> expectedRepeats = {
        Id::read_trans1_mass_flow_value,   Id::read_trans1_volume_flow_value, Id::read_corr_vol_flow_value,
        Id::read_trans1_ref_density_value, Id::read_trans1_temperature_value, Id::read_func1_AI_out_scale_2,
        Id::read_func12_AI_out_scale_2,    Id::read_func13_AI_out_scale_2,    Id::read_func14_AI_out_scale_2,
        Id::read_func15_AI_out_scale_2,    Id::read_func5_AI_out_scale_2,     Id::read_func6_AI_out_scale_2};
    // withRepeats is filled in map order, so the expected list has to be written in ascending
    // command id order.
    EXPECT_EQ(withRepeats, expectedRepeats);
}

// The sets carry the definition table's variables, and the table keeps them all.
TEST_F(TransactionSets, SetsHoldTheCatalogueVariables) {
    // Each variable handed over in any set must be the definition that the calculation's own table
    // holds under the same id.
    for (const auto& [id, s] : sets())
        for (const auto* side : {&s.request, &s.reply})
            for (const CDDDefinition& d : *side) {
                const CDDDefinition* own = ac().definitionAt(d.getID());
                // ASSERT, because the lines after it dereference own.
                ASSERT_NE(own, nullptr) << d.getID();
                EXPECT_EQ(d.getName().str(), own->getName().str());
                EXPECT_EQ(d.getKind(), ddObjectKindVariable);
            }
}

// A host that fails while taking one command's reply set.
class FailingHost : public refhost::ReferenceHost {
public:
    // Throws only on the reply put of read_func1_AI_out_scale_2. Every other call goes to the
    // reference host, so the sets before it are still recorded.
    void putTransactionReplySet(const CDDTransactionRef& ref, CDDDefinitionSet* variables) override {
        if (ref.getCommand().getID() == dtm::num(Id::read_func1_AI_out_scale_2)) throw std::runtime_error("full");
        ReferenceHost::putTransactionReplySet(ref, variables);
    }
};

// Checks that the exception thrown by the host leaves buildCatalogue unhandled and that nothing
// after the failing put reaches the host.
TEST(TransactionSetsFailure, AHostErrorEndsTheBuildThere) {
    FailingHost host;
    dtm::AttributeCalculation ac;  // destroyed before its host
    ac.attachHost(&host);
    EXPECT_THROW(ac.buildCatalogue(), std::runtime_error);
    const auto& sets = host.transactionSets();
    ASSERT_FALSE(sets.empty());
    // Puts come in ascending id order, so the failing command has the largest recorded id. Its
    // entry exists because its request put succeeded.
    EXPECT_EQ(sets.rbegin()->first, dtm::num(Id::read_func1_AI_out_scale_2));
    // The failing reply put threw before it was recorded, so the reply count stays 0.
    EXPECT_EQ(sets.rbegin()->second.replyCount, 0);
    // No dependent relations were sent, which shows the build stopped at the failing put.
    EXPECT_EQ(host.dependentRelationCalls(), 0);
}

// For every command whose calculation is built, its transaction 0 names by reference data
// items exactly the variables of its registered sets, in order.
TEST(TransactionSetsAgainstCommands, BuiltCommandsTransferTheirDataItems) {
    // A fresh module build of its own, since each command here has its attributes calculated on
    // the shared calculation.
    testsupport::BuiltModule<> built;
    int calculated = 0;
    std::set<DDLong> calculatedIds;
    for (const auto& [id, s] : built.host.transactionSets()) {
        // A command object is built from the calculation's definition for the set's id, and its
        // attributes are calculated with argument 0.
        CDDCommand command(*built.ac.definitionAt(id));
        built.ac.calculateAttributes(0, &command);
        // Commands whose attributes stay unavailable are skipped here; the loop on the lines after
        // this one then fails for any of them that appear in the commands table.
        if (!command.getAttributesAvailable()) continue;
        ++calculated;
        calculatedIds.insert(id);
        SCOPED_TRACE(dtm::kItems[static_cast<std::size_t>(id)].name);
        const CDDTransactionSet* transactions = command.getTransactionSet();
        ASSERT_NE(transactions, nullptr);
        const auto& all = transactions->items();
        // Only the transaction numbered 0 is compared; ASSERT on the next line stops before an end
        // iterator would be dereferenced.
        const auto zero = std::find_if(all.begin(), all.end(), [](const CDDTransaction& t) { return t.getNumber() == 0; });
        ASSERT_NE(zero, all.end());
        // Collects the ids of the reference data items of a list, skipping data items of other
        // kinds. A null list gives an empty vector, which matches an empty registered side.
        const auto referenced = [](const CDDDataItemList* list) {
            std::vector<DDLong> ids;
            if (list)
                for (const CDDDataItem& item : list->items())
                    if (item.kind() == ddDataItemTypeReference) {
                        const auto& target = item.reference().definition();
                        // -1 is recorded for a reference without a target, so that entry cannot
                        // match any registered variable id.
                        ids.push_back(target ? target->getID() : -1);  // a reference to nothing
                    }
            return ids;
        };
        const auto registered = [](const std::vector<CDDDefinition>& set) {
            std::vector<DDLong> ids;
            for (const CDDDefinition& d : set) ids.push_back(d.getID());
            return ids;
        };
        // The order must match exactly, including repeated variables such as the two dummy floats
        // of the out_scale_2 reads.
        EXPECT_EQ(referenced(zero->getRequest()), registered(s.request));
        EXPECT_EQ(referenced(zero->getReply()), registered(s.reply));
    }
    // Every command of the table is calculated, and so compared above.
    for (const dtm::commands::Command& row : dtm::commands::table())
        EXPECT_TRUE(calculatedIds.count(dtm::num(row.id))) << dtm::itemName(row.id);
    // Records the number of calculated commands as a property of the test in gtest's output.
    RecordProperty("calculated_commands", calculated);
}

}  // namespace
}  // namespace catalogue_test
