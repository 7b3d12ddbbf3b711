// Each case: an item and the device values its rule sees, the answer, and the variables
// read, in order (each read is one getDefinitionContainer and one getVariableValue).
#include <map>
#include <ostream>

#include "validity_fixture.h"

namespace {

using dtm::Id;
using testsupport::readsOf;

// One variable and the value the fixture writes to it before the rule is asked. The value is a
// CDDCommonVariant, so a case can hold a number or a text, as the "0" case for ident does.
struct Value {
    // The variable written. setState writes every entry of a case's state, even for a variable the
    // item's rule does not read.
    Id variable;
    // Printed through getString() when a case fails, so numbers and texts both show as text.
    CDDCommonVariant value;
};

// One row of kCases: asking the validity of item with state applied must give valid and must make
// exactly the reads listed, in that order.
struct RuleCase {
    Id item;
    // Only the variables this case changes. Every other variable a rule reads keeps the value
    // setState gives it from kBaseline, or 0.
    std::vector<Value> state;
    // The answer expected from askValidity.
    bool valid;
    // Expected read order, one entry per read. A chain that reads the same variable twice lists it
    // twice, and an empty list means the request must read no variable at all.
    std::vector<Id> reads;
};

// Lets GoogleTest print a failing parameter as its item followed by each changed variable=value
// pair. Baseline values are not printed.
std::ostream& operator<<(std::ostream& os, const RuleCase& c) {
    os << dtm::itemName(c.item);
    for (const Value& v : c.state) os << ' ' << dtm::itemName(v.variable) << '=' << v.value.getString().str();
    return os;
}

// Variables a case does not set hold these: the Veredo 83, the manufacturer ident number,
// access locked, every selector and mode 0.
const std::map<Id, int> kBaseline = {{Id::phys_measid, 8}, {Id::phys_ident_number, 1}};

// Short names for the variables most cases set, so each table row stays on one line. The remaining
// variables are spelled out in full.
constexpr Id measid = Id::phys_measid;
constexpr Id ident = Id::phys_ident_number;
constexpr Id access = Id::trans1_status_access;
constexpr Id line = Id::phys_hmi_assign_line;
constexpr Id line2 = Id::phys_hmi_assign_line_2;
constexpr Id mult = Id::phys_hmi_mult_assign_line;
constexpr Id add = Id::phys_hmi_assign_line_add;
constexpr Id info = Id::phys_hmi_assign_line_info;

// Seven reads of the second line selector in a row, shared by the three phys_hmi_format cases that
// reach it. concat({measid, line, line}, kFormatLine2Reads) gives 3 + 7 = 10 expected reads, and
// concat({measid, line}, ...) gives 2 + 7 = 9.
const std::vector<Id> kFormatLine2Reads(7, line2);

// Takes a by value, so the braced prefix is copied and then extended. Returns the prefix reads
// followed by b in order, because the transcript comparison is ordered.
std::vector<Id> concat(std::vector<Id> a, const std::vector<Id>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// clang-format off
const RuleCase kCases[] = {
    // Always valid and constant rules read nothing, whatever the state.
    {Id::trans1_target_mode,                    {},                                  true,  {}},
    {Id::Menu_File,                             {},                                  true,  {}},
    {Id::std_Save,                              {},                                  true,  {}},
    {Id::phys_measid,                           {{measid, 5}},                       true,  {}},
    {Id::phys_hmi_assign_line,                  {{measid, 5}},                       true,  {}},
    {Id::trans1_sampling_freq_status_quality,   {{measid, 4}},                       true,  {}},
    {Id::func2_TOT_target_mode,                 {{ident, 0}},                        true,  {}},
    {Id::OnlineDialog_simulation_func3_TOT,     {{ident, 0}},                        true,  {}},
    {Id::Page_simulation_input_func12,          {{ident, 0}},                        true,  {}},
    {Id::OnlineWindow_S_alarm_func13,           {{ident, 0}},                        true,  {}},
    {Id::Tab_s_output_ONLINE_Profile_Mode,      {{ident, 1}},                        true,  {}},
    {Id::func15_AI_FSafeType,                   {{ident, 0}},                        true,  {}},
    {Id::trans1_measurement_mode,               {},                                  false, {}},
    {Id::phys_factory_reset,                    {},                                  false, {}},
    {Id::phys_prev_sys_cond,                    {{access, 2}},                       false, {}},
    {Id::menudummy,                             {},                                  false, {}},
    {Id::Val_temperature_display,               {{measid, 4}},                       true,  {}},

    // One comparison with =.
    {Id::Val_corr_vol_flow_value,               {{measid, 8}},                       true,  {measid}},
    {Id::Val_corr_vol_flow_value,               {{measid, 4}},                       false, {measid}},
    {Id::trans1_on_value_low_flow_cutoff_mass,  {{Id::trans1_assign_low_flow_cutoff, 1}}, true,  {Id::trans1_assign_low_flow_cutoff}},
    {Id::trans1_on_value_low_flow_cutoff_mass,  {{Id::trans1_assign_low_flow_cutoff, 2}}, false, {Id::trans1_assign_low_flow_cutoff}},
    {Id::func1_AI_FSafeValue,                   {{Id::func1_AI_FSafeType, 0}},       true,  {Id::func1_AI_FSafeType}},
    {Id::func1_AI_FSafeValue,                   {{Id::func1_AI_FSafeType, 1}, {ident, 0}}, false, {Id::func1_AI_FSafeType}},
    {Id::osc_amplitude,                         {{Id::monit_mode, 1}},               true,  {Id::monit_mode}},
    {Id::gain_amplifier,                        {{Id::monit_mode, 0}},               false, {Id::monit_mode}},
    {Id::Tab_s_QXV_QZT_Conf_Display_Info_line,  {{measid, 4}},                       false, {measid}},
    {Id::Tab_s_QXV_Std_Matrix_ONLINE_Profile_Mode, {{ident, 0}},                     true,  {ident}},
    {Id::Tab_s_PA_Profil_ONLINE_Profile_Mode,   {{ident, 1}},                        false, {ident}},
    {Id::trans1_fix_ref_density,                {{Id::trans1_corr_vol_calc_mode, 1}}, true,  {Id::trans1_corr_vol_calc_mode}},
    {Id::trans1_exp_coeff_quad,                 {{Id::trans1_corr_vol_calc_mode, 1}}, false, {Id::trans1_corr_vol_calc_mode}},
    {Id::trans1_exp_coeff_lin,                  {{Id::trans1_corr_vol_calc_mode, 2}}, false, {Id::trans1_corr_vol_calc_mode}},

    // One comparison with ≠.
    {Id::func12_AI_target_mode,                 {{ident, 0}},                        false, {ident}},
    {Id::func12_AI_target_mode,                 {{ident, 1}},                        true,  {ident}},
    {Id::func13_AI_simulation_enabled,          {{ident, 255}},                      true,  {ident}},
    {Id::Page_alarm_sum_func12,                 {{ident, 0}},                        false, {ident}},
    {Id::func3_TOT_total_value,                 {{ident, 0}},                        false, {ident}},
    {Id::func4_TOT_actual_mode,                 {{ident, 2}},                        true,  {ident}},
    {Id::DTM_simulation_func3_TOT,              {{ident, 0}},                        false, {ident}},
    {Id::Tab_s_QXV_Std_Matrix_ONLINE,           {{ident, 1}},                        true,  {ident}},

    // One comparison with >: -1 tells it from ≠.
    {Id::trans1_on_value_low_flow_cutoff,       {{Id::trans1_assign_low_flow_cutoff, 0}}, false, {Id::trans1_assign_low_flow_cutoff}},
    {Id::trans1_off_value_low_flow_cutoff,      {{Id::trans1_assign_low_flow_cutoff, 3}}, true,  {Id::trans1_assign_low_flow_cutoff}},
    {Id::trans1_on_value_low_flow_cutoff,       {{Id::trans1_assign_low_flow_cutoff, -1}}, false, {Id::trans1_assign_low_flow_cutoff}},

    // The if-form: never valid when equal, valid for every other value.
    {Id::OnlineDialog_simulation_func12,        {{ident, 0}},                        false, {ident}},
    {Id::OnlineDialog_simulation_func15,        {{ident, 1}},                        true,  {ident}},
    {Id::OnlineDialog_qxv_simulation,           {{ident, 7}},                        true,  {ident}},
    {Id::Page_display_func3_online,             {{ident, 0}},                        false, {ident}},
    {Id::trans1_value_simulation_measurand,     {{Id::trans1_simulation_measurand, 0}}, false, {Id::trans1_simulation_measurand}},
    {Id::trans1_value_simulation_measurand,     {{Id::trans1_simulation_measurand, 9}}, true,  {Id::trans1_simulation_measurand}},
    // A text is equal to no number: the library decides, the rule converts nothing.
    {Id::OnlineDialog_simulation_func4,         {{ident, "0"}},                      true,  {ident}},

    // Chains joined by "and": the first failing comparison ends the chain.
    {Id::trans1_gas_type,                       {{access, 1}, {Id::trans1_gas_mode, 2}}, false, {access}},
    {Id::trans1_sonic_velocity,                 {{access, 2}, {Id::trans1_gas_mode, 2}}, true,  {access, Id::trans1_gas_mode}},
    {Id::trans1_temp_coeff_sonic_velocity,      {{access, 2}, {Id::trans1_gas_mode, 1}}, false, {access, Id::trans1_gas_mode}},
    {Id::func15_AI_FSafeValue,                  {{Id::func15_AI_FSafeType, 1}},      false, {Id::func15_AI_FSafeType}},
    {Id::func15_AI_FSafeValue,                  {{Id::func15_AI_FSafeType, 0}, {ident, 0}}, false, {Id::func15_AI_FSafeType, ident}},
    {Id::func15_AI_FSafeValue,                  {{Id::func15_AI_FSafeType, 0}, {ident, 1}}, true,  {Id::func15_AI_FSafeType, ident}},
    {Id::func12_AI_FSafeValue,                  {{Id::func12_AI_FSafeType, 0}, {Id::func13_AI_FSafeType, 2}}, true, {Id::func12_AI_FSafeType, ident}},
    {Id::func13_AI_FSafeValue,                  {{Id::func13_AI_FSafeType, 2}, {Id::func12_AI_FSafeType, 0}}, false, {Id::func13_AI_FSafeType}},
    {Id::func14_AI_FSafeValue,                  {{Id::func14_AI_FSafeType, 0}, {ident, 0}}, true,  {Id::func14_AI_FSafeType}},
    {Id::func5_AI_FSafeValue,                   {{Id::func5_AI_FSafeType, 2}},       false, {Id::func5_AI_FSafeType}},
    {Id::func6_AI_FSafeValue,                   {{Id::func6_AI_FSafeType, 0}},       true,  {Id::func6_AI_FSafeType}},
    {Id::phys_sw_rev_vontra,                    {{measid, 4}, {access, 2}},          false, {measid}},
    {Id::phys_sw_rev_vontra,                    {{measid, 8}, {access, 2}},          true,  {measid, access}},
    {Id::phys_sw_rev_vontra,                    {{measid, 8}, {access, 1}},          false, {measid, access}},
    // The same variable is read anew for each comparison.
    {Id::phys_hmi_mult_format,                  {{mult, 0}},                         false, {mult}},
    {Id::phys_hmi_mult_format,                  {{mult, 9}},                         false, {mult, mult}},
    {Id::phys_hmi_mult_format,                  {{mult, 3}, {measid, 4}},            true,  {mult, mult}},

    // Chains joined by "or": the first comparison that holds ends the chain.
    {Id::local_define_private_code,             {{access, 1}},                       true,  {access}},
    {Id::local_define_private_code,             {{access, 2}},                       true,  {access, access}},
    {Id::local_define_private_code,             {{access, 0}},                       false, {access, access}},
    {Id::enter_private_code,                    {{access, 2}},                       true,  {access, access}},
    {Id::enter_private_code,                    {{access, 3}},                       false, {access, access}},
    {Id::phys_hmi_mult_100pc_value,             {{mult, 2}},                         true,  {mult}},
    {Id::phys_hmi_mult_100pc_value,             {{mult, 6}, {ident, 0}},             true,  {mult, mult, mult}},
    {Id::phys_hmi_mult_100pc_value,             {{mult, 3}},                         false, {mult, mult, mult}},

    // Selects whose every branch is never valid still read their variable once.
    {Id::trans1_sampling_freq_value,            {{measid, 4}},                       false, {measid}},
    {Id::trans1_sampling_freq_units,            {{measid, 8}},                       false, {measid}},
    {Id::trans1_k_factor_positive,              {{measid, 0}},                       false, {measid}},
    {Id::trans1_calc_mass_flow,                 {{measid, 8}},                       false, {measid}},
    {Id::BarVal_mass_flow_display,              {{measid, 4}},                       false, {measid}},

    // Selects whose branches are results.
    {Id::trans1_corr_vol_flow_value,            {{measid, 8}},                       true,  {measid}},
    {Id::trans1_ref_density_value,              {{measid, 4}},                       false, {measid}},
    {Id::trans1_unit_corr_vol_flow,             {{measid, 0}},                       false, {measid}},
    {Id::trans1_shot_time,                      {{measid, 1}},                       true,  {measid}},
    {Id::trans1_shot_time,                      {{measid, 2}},                       true,  {measid}},
    {Id::trans1_shot_time,                      {{measid, 8}},                       false, {measid}},
    {Id::trans1_shot_time,                      {{measid, 3}},                       false, {measid}},

    // Selects whose branches hold conditions: the line selectors are read anew per comparison.
    {Id::phys_hmi_100pc_value,                  {{measid, 4}, {line, 12}},           true,  {measid, line, line}},
    {Id::phys_hmi_100pc_value,                  {{measid, 4}, {line2, 12}},          true,  {measid, line, line, line2, line2}},
    {Id::phys_hmi_100pc_value,                  {{measid, 4}, {line2, 1}},           false, {measid, line, line, line2, line2}},
    {Id::phys_hmi_100pc_value,                  {{measid, 8}, {line, 2}},            true,  {measid, line, line, line}},
    {Id::phys_hmi_100pc_value,                  {{measid, 8}, {line, 4}},            true,  {measid, line}},
    {Id::phys_hmi_100pc_value,                  {{measid, 5}, {line, 4}},            false, {measid}},
    {Id::phys_hmi_100pc_value_for_massflow,     {{measid, 8}, {line, 2}},            false, {measid}},
    {Id::phys_hmi_100pc_value_for_massflow,     {{measid, 3}},                       true,  {measid}},
    {Id::phys_hmi_100pc_value_for_massflow,     {{measid, 4}, {line, 11}},           true,  {measid, line, line}},
    {Id::phys_hmi_format,                       {{measid, 4}, {line, 6}, {line2, 0}}, false, {measid, line, line2, line2}},
    {Id::phys_hmi_format,                       {{measid, 4}, {line, 6}, {line2, 1}}, true,  concat({measid, line}, kFormatLine2Reads)},
    // The largest request: ten reads.
    {Id::phys_hmi_format,                       {{measid, 4}, {line, 0}, {line2, 1}}, true,  concat({measid, line, line}, kFormatLine2Reads)},
    {Id::phys_hmi_format,                       {{measid, 4}, {line, 0}, {line2, 32}}, false, concat({measid, line, line}, kFormatLine2Reads)},
    {Id::phys_hmi_format,                       {{measid, 4}, {line, 1}},            true,  {measid, line, line}},
    {Id::phys_hmi_format,                       {{measid, 8}, {line, 9}},            false, {measid, line, line}},
    {Id::phys_hmi_format,                       {{measid, 8}, {line, 0}},            false, {measid, line}},
    {Id::phys_hmi_format,                       {{measid, 8}, {line, 3}},            true,  {measid, line, line}},
    {Id::phys_hmi_format,                       {{measid, 0}, {line, 3}},            false, {measid}},

    // Selects with a nested select on the line: one read each, the line's only on the Veredo 83.
    {Id::phys_hmi_100pc_value_add,              {{measid, 8}, {add, 6}},             true,  {measid, add}},
    {Id::phys_hmi_100pc_value_add,              {{measid, 8}, {add, 9}},             false, {measid, add}},
    {Id::phys_hmi_100pc_value_add,              {{measid, 4}, {add, 6}},             false, {measid}},
    {Id::phys_hmi_format_add,                   {{measid, 4}, {add, 0}},             true,  {measid}},
    {Id::phys_hmi_format_add,                   {{measid, 8}, {add, 24}},            true,  {measid, add}},
    {Id::phys_hmi_format_add,                   {{measid, 8}, {add, 49}},            false, {measid, add}},
    {Id::phys_hmi_display_mode_add,             {{measid, 8}, {add, 10}},            true,  {measid, add}},
    {Id::phys_hmi_format_info,                  {{measid, 8}, {info, 24}},           false, {measid, info}},
    {Id::phys_hmi_format_info,                  {{measid, 8}, {info, 3}},            true,  {measid, info}},
    {Id::phys_hmi_display_mode_info,            {{measid, 8}, {info, 11}},           true,  {measid, info}},
    {Id::phys_hmi_display_mode_info,            {{measid, 8}, {info, 2}},            false, {measid, info}},
    {Id::phys_hmi_100pc_value_info,             {{measid, 8}, {info, 2}},            true,  {measid, info}},
    {Id::phys_hmi_mult_display_mode_add,        {{measid, 8}, {Id::phys_hmi_mult_assign_line_add, 12}}, true, {measid, Id::phys_hmi_mult_assign_line_add}},
    {Id::phys_hmi_mult_100pc_value_add,         {{measid, 8}, {Id::phys_hmi_mult_assign_line_add, 0}}, false, {measid, Id::phys_hmi_mult_assign_line_add}},
    {Id::phys_hmi_mult_format_add,              {{measid, 8}, {Id::phys_hmi_mult_assign_line_add, 26}}, true, {measid, Id::phys_hmi_mult_assign_line_add}},
    {Id::phys_hmi_mult_100pc_value_info,        {{measid, 8}, {Id::phys_hmi_mult_assign_line_info, 10}}, true, {measid, Id::phys_hmi_mult_assign_line_info}},
    {Id::phys_hmi_mult_format_info,             {{measid, 8}, {Id::phys_hmi_mult_assign_line_info, 26}}, false, {measid, Id::phys_hmi_mult_assign_line_info}},
    {Id::phys_hmi_mult_format_info,             {{measid, 7}},                       true,  {measid}},
    {Id::phys_hmi_mult_display_mode_info,       {{measid, 4}, {Id::phys_hmi_mult_assign_line_info, 11}}, false, {measid}},

    // Device variant.
    {Id::phys_hmi_assign_line_2,                {{measid, 4}},                       true,  {measid}},
    {Id::phys_hmi_assign_line_2,                {{measid, 8}},                       false, {measid}},
    {Id::phys_hmi_mult_assign_line_info,        {{measid, 8}},                       true,  {measid}},
    {Id::phys_hmi_assign_line_add,              {{measid, 5}},                       false, {measid}},
    {Id::Tab_s_QXV_QZT_Conf_Display_Info_line_ONLINE, {{measid, 4}},                 false, {measid}},
    {Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units, {{measid, 8}},               true,  {measid}},
    {Id::Val_ref_density_value,                 {{measid, 8}},                       true,  {measid}},

    // Access level.
    {Id::phys_hw_ident_sensor,                  {{access, 2}},                       true,  {access}},
    {Id::phys_prod_num_io,                      {{access, 1}},                       false, {access}},
    {Id::phys_hw_rev_io,                        {{access, 0}},                       false, {access}},
    {Id::trans1_dens_coef_C5_ori,               {{access, 2}},                       true,  {access}},
    {Id::trans1_gas_mode,                       {{access, 3}},                       false, {access}},
};
// clang-format on

class RuleCaseTest : public testsupport::SharedModuleTest<>, public ::testing::WithParamInterface<RuleCase> {
protected:
    // Puts the module into the case's state. First every variable any rule reads goes to its
    // baseline, then the case's own values overwrite those. Each case therefore starts from the
    // same values, whatever cases ran before it.
    static void setState(const std::vector<Value>& state) {
        // variablesRead() scans the whole rule table on every call and yields the ids in id order.
        // Writing variables that a case does not mention still matters, since the rule under test
        // can read them.
        for (Id v : validity_test::variablesRead()) {
            // Variables missing from kBaseline start at 0. For example, phys_measid starts at 8,
            // phys_ident_number at 1 and trans1_status_access at 0.
            const auto base = kBaseline.find(v);
            set(v, base == kBaseline.end() ? 0 : base->second);
        }
        // Applied after the baseline so a case value wins. A later entry for the same variable
        // would overwrite an earlier one.
        for (const Value& v : state) set(v.variable, v.value);
        // Cleared last, so any transcript entries left by the writes above are dropped. Afterwards
        // the transcript holds only what the validity request does.
        host().transcript.clear();
    }
};

// Each case checks two things: the answer and the exact sequence of reads. A rule that gives the
// right answer but reads one variable too many, too few, or in another order still fails.
TEST_P(RuleCaseTest, AnswersAndReads) {
    const RuleCase& c = GetParam();
    setState(c.state);
    // EXPECT rather than ASSERT, so a wrong answer still lets the transcript check run and both
    // failures are reported together.
    EXPECT_EQ(validity_test::askValidity(ac(), c.item), c.valid);
    // readsOf turns the expected ids into the transcript entries for those reads. An empty list
    // expects an empty transcript.
    EXPECT_EQ(host().transcript, readsOf(c.reads));
}

// One test per entry of kCases, in array order, so adding a row adds a test with no further code.
INSTANTIATE_TEST_SUITE_P(Rules, RuleCaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             // The index is appended because many items appear in several rows
                             // (phys_hmi_format nine times, for example), and each generated name
                             // must be unique. For example, the row at index 3 becomes
                             // phys_measid's item name, an underscore and 3.
                             return std::string(dtm::itemName(info.param.item)) + "_" + std::to_string(info.index);
                         });

}  // namespace
