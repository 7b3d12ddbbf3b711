// The online configuration pages: entries, read-only marks and the values each page reads under
// the device states its conditions test; the block families' tabs against their offline tabs;
// the host calls of member entries.
#include <deque>
#include <map>
#include <span>
#include <utility>

#include "built_module.h"

namespace config_pages_test {
namespace {

using dtm::Id;
using testsupport::Calls;
using testsupport::nameOf;

// Looks an item up by name. If the result is not an item id, the failure is reported with the
// name, but the cast value is still returned, so the caller carries on with it.
Id idOf(const std::string& name) {
    const DDLong id = dtm::findItem(name);
    EXPECT_TRUE(dtm::isItemId(id)) << name;
    return static_cast<Id>(id);
}

// A host whose reads of one variable answer a script in turn, so that two readings within one
// request can differ.
class ChangingHost : public refhost::ReferenceHost {
public:
    // Each read of a scripted variable takes the front answer, stores it as the variable's value
    // and drops it, and only then answers through the base host. For example, with answers
    // {"phys_measid": {8, 4}}, the first read sees 8 and the second sees 4. With noValues set, the
    // scripted value is still stored and consumed, but nullptr is returned.
    CDDCommonVariant* getVariableValue(DDLong context, const CDDDefinition& variable) override {
        auto script = answers.find(variable.getName().str());
        if (script != answers.end() && !script->second.empty()) {
            setValue(script->first, CDDCommonVariant(static_cast<DDLong>(script->second.front())));
            script->second.pop_front();
        }
        if (noValues) return nullptr;
        return ReferenceHost::getVariableValue(context, variable);
    }
    // With noCollections set, every collection request goes unanswered, which UnansweredRequests
    // uses to see a page reported incomplete.
    CDDCollection* getCollectionObject(DDLong context, const CDDDefinition& collection) override {
        if (noCollections) return nullptr;
        return ReferenceHost::getCollectionObject(context, collection);
    }
    // Keyed by the variable's name as getName() gives it. Each deque is consumed from the front,
    // one answer per read.
    std::map<std::string, std::deque<int>> answers;
    // Both flags are cleared in SetUp, so a test that sets them does not affect the next one.
    bool noValues = false, noCollections = false;
};

class ConfigPagesTest : public testsupport::SharedModuleTest<ChangingHost> {
protected:
    // The module and host are shared between tests, so the scripts and flags left by an earlier
    // test are cleared here, after the base setup.
    void SetUp() override {
        SharedModuleTest::SetUp();
        host().answers.clear();
        host().noValues = host().noCollections = false;
    }
    // The detail of each recorded getVariableValue call, in call order. A condition evaluated
    // twice appears twice.
    static std::vector<std::string> reads() {
        std::vector<std::string> out;
        for (const refhost::Call& c : callsOf("getVariableValue")) out.push_back(c.detail);
        return out;
    }
    // Substitutes "(none)" for a missing label, so two unlabelled menus compare equal and no null
    // pointer is dereferenced.
    static std::string labelOf(const CDDMenu& menu) { return menu.label() ? menu.label()->str() : "(none)"; }
};

// ---- The block families' tabs ----

struct Kind {
    std::string page;                   // page name after the block prefix
    std::vector<std::string> listed;    // variable names after the block's variable prefix
};

// The six tab kinds of each analog input block, in the order their online page ids follow within a
// block.
const Kind kAnalogInputKinds[] = {
    {"batch", {"batch_id", "batch_unit", "batch_operation", "batch_phase"}},
    {"pv_range", {"pv_lower_range_value", "pv_upper_range_value"}},
    {"outscale", {"out_lower_range_value", "out_upper_range_value"}},
    {"limits", {"lo_lo_lim", "lo_lim", "hi_lim", "hi_hi_lim", "alarm_hys"}},
    {"FSafe", {"FSafeType", "FSafeValue"}},
    {"interface", {"out_decimal_point"}},
};
// The two tab kinds of each totalizer block, in page id order.
const Kind kTotalizerKinds[] = {
    {"tot_batch_info", {"batch_id", "batch_unit", "batch_operation", "batch_phase"}},
    {"tot_limits", {"lo_lo_lim", "lo_lim", "hi_lim", "hi_hi_lim", "alarm_hys"}},
};

// Each block's online tab lists what its offline tab lists, under the same title, read from the
// definitions alone; only the access differs.
TEST_F(ConfigPagesTest, BlockTabsMirrorTheirOfflineTabs) {
    // blocks are in page id order. variablePrefix both builds the variable names and tells, after
    // the loop over a family, which family has just ended.
    struct Family {
        std::vector<std::string> blocks;
        std::string variablePrefix;
        std::span<const Kind> kinds;
    };
    const Family families[] = {
        {{"func14", "func13", "func12", "func6", "func5", "func15"}, "_AI_", kAnalogInputKinds},
        {{"func2", "func3", "func4"}, "_TOT_", kTotalizerKinds},
    };
    // Each online page's id must be one greater than the previous one. For example, if func14's
    // batch page is N, its interface page is N+5 and func13's batch page is N+6. That gives 36
    // analog input pages (6 blocks × 6 kinds), then 6 totalizer pages.
    DDLong expectedId = num(Id::Tab_s_func14_batch_ONLINE);
    for (const Family& f : families) {
        for (const std::string& block : f.blocks) {
            for (const Kind& k : f.kinds) {
                // For example, block "func12" with kind "limits" gives page "Tab_s_func12_limits"
                // and first entry "func12_AI_lo_lo_lim".
                const std::string page = "Tab_s_" + block + "_" + k.page;
                SCOPED_TRACE(page);
                std::vector<std::string> listed;
                for (const std::string& v : k.listed) listed.push_back(block + f.variablePrefix + v);

                const Id online = idOf(page + "_ONLINE");
                EXPECT_EQ(num(online), expectedId++);  // the pages follow block by block, kind by kind
                auto menu = calc<CDDMenu>(online);
                // An empty transcript shows that the tab was built from the definitions alone,
                // with no host call.
                EXPECT_TRUE(host().transcript.empty());
                EXPECT_TRUE(menu->getAttributesAvailable());
                EXPECT_EQ(menu->access(), ddAccessTypeOnline);
                EXPECT_EQ(testsupport::entryNames(*menu), listed);

                auto offline = calc<CDDMenu>(idOf(page));
                EXPECT_EQ(offline->access(), ddAccessTypeOffline);
                // The online and offline tabs must carry the same title, or both no title.
                EXPECT_EQ(labelOf(*menu), labelOf(*offline));
                EXPECT_EQ(testsupport::entryNames(*offline), listed);
            }
        }
        // The totalizer pages are counted from their own first online id instead of continuing
        // from the last analog input page.
        if (f.variablePrefix == "_AI_") expectedId = num(Id::Tab_s_func2_tot_batch_info_ONLINE);
    }
    // Only the English title and the start of the first language marker are compared, not the
    // whole multilingual label.
    EXPECT_EQ(labelOf(*calc<CDDMenu>(Id::Tab_s_func14_batch_ONLINE)).substr(0, 21), "Batch Information  |d");
    EXPECT_EQ(labelOf(*calc<CDDMenu>(Id::Tab_s_func2_tot_limits_ONLINE)).substr(0, 17), "Output Limits  |d");
}

// ---- Every page under the states its conditions test ----

struct PageCase {
    Id page;
    // Variables and the values set before the page is calculated. An empty list means the page is
    // expected to depend on no device state.
    std::vector<std::pair<Id, int>> state;
    std::vector<std::string> entries;  // read-only entries end in " (ro)"; members by the item they denote
    std::vector<std::string> reads;    // getVariableValue in order
};

TEST_F(ConfigPagesTest, EntriesAndReadsUnderTheirStates) {
    // The three variables whose values the pages' conditions test; the strings below are their
    // names as they appear in the transcript's call details.
    constexpr auto access = Id::trans1_status_access;
    constexpr auto measid = Id::phys_measid;
    constexpr auto mode = Id::trans1_mode_dens_adjust;
    const std::string accessRead = "trans1_status_access", measidRead = "phys_measid", modeRead = "trans1_mode_dens_adjust";
    // The four adjustment entries present in every tested state of the Abgleich page, with the
    // first three always read-only.
    const std::vector<std::string> adjustmentFixed = {"trans1_density (ro)", "trans1_density_ref_upper_range_value (ro)",
                                                      "trans1_density_ref_lower_range_value (ro)",
                                                      "trans1_mode_dens_adjust"};
    // Joins entry lists in the given order, so the shared lists above can be placed between
    // page-specific entries.
    auto cat = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // The totalizer page entries before and after the unit entry. The unit entry sits between them
    // only while a channel value other than 0 is set.
    const std::vector<std::string> totalizer1Head = {"func2_TOT_total_value", "TOT1_overflow", "func2_TOT_channel_new"};
    const std::vector<std::string> totalizer1Tail = {"func2_TOT_set_tot", "func2_TOT_preset_tot", "func2_TOT_mode_tot"};
    const std::vector<std::string> ampService = {
        "phys_hw_rev_amp (ro)", "phys_hw_ident_amp (ro)", "phys_sw_rev_amp (ro)",  "phys_sw_ident_amp (ro)",
        "phys_prod_num_amp (ro)", "phys_io_type (ro)",   "phys_hw_rev_io (ro)",    "phys_hw_ident_io (ro)",
        "phys_sw_rev_io (ro)",    "phys_sw_ident_io (ro)", "phys_prod_num_io (ro)"};
    // The number of expected reads counts condition evaluations, not distinct variables. For
    // example, the Messverstaerker page reads the access status twice even for a single state,
    // because two of its conditions test it.
    const PageCase cases[] = {
        // Profile view: fixed, nothing read.
        {Id::Tab_s_ident_device_ONLINE, {{access, 2}},
         {"phys_device_man_id", "phys_device_id", "phys_device_ser_num (ro)", "phys_software_rev", "phys_hardware_rev",
          "phys_blk_profile_rev", "phys_st_rev", "phys_ident_number", "phys_install_date"}, {}},
        {Id::Tab_s_certificates_ONLINE, {}, {"phys_device_certification (ro)"}, {}},
        {Id::Tab_s_control_param_trans1_ONLINE, {},
         {"trans1_calibration_factor", "trans1_zero_point_units", "trans1_zero_point", "trans1_nominal_size",
          "trans1_nominal_size_units"}, {}},
        {Id::Tab_s_measrange_trans1_ONLINE, {},
         {"trans1_mass_flow_units", "trans1_mass_flow_hi_limit", "trans1_mass_flow_lo_limit"}, {}},
        // Version information.
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module_ONLINE, {{access, 1}},
         {"phys_hw_rev_io (ro)", "phys_hw_ident_io (ro)", "phys_io_type (ro)", "phys_sw_rev_io (ro)"}, {accessRead}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module_ONLINE, {{access, 2}},
         {"phys_hw_rev_io (ro)", "phys_hw_ident_io (ro)", "phys_io_type (ro)", "phys_sw_rev_io (ro)",
          "phys_sw_ident_io (ro)", "phys_prod_num_io (ro)"}, {accessRead}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker_ONLINE, {{access, 0}},
         {"phys_sw_rev_amp (ro)", "phys_sw_rev_vontra (ro)"}, {accessRead, accessRead}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker_ONLINE, {{access, 2}},
         {"phys_hw_rev_amp (ro)", "phys_hw_ident_amp (ro)", "phys_sw_rev_amp (ro)", "phys_sw_ident_amp (ro)",
          "phys_prod_num_amp (ro)", "phys_sw_rev_vontra (ro)"}, {accessRead, accessRead}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor_ONLINE, {{access, 1}},
         {"phys_serial_num (ro)", "phys_sensor_type (ro)", "phys_sw_rev_kirmel (ro)"}, {accessRead}},
        {Id::Tab_s_QXV_QZT_Conf_Amp_Version_ONLINE, {{access, 1}},
         {"phys_sw_rev_amp (ro)", "phys_io_type (ro)", "phys_sw_rev_io (ro)"}, {accessRead}},
        {Id::Tab_s_QXV_QZT_Conf_Amp_Version_ONLINE, {{access, 2}}, ampService, {accessRead}},
        {Id::Tab_s_QXV_QZT_Conf_Sensor_Version_ONLINE, {{access, 0}},
         {"phys_serial_num", "phys_sensor_type", "phys_hw_rev_sensor (ro)"}, {accessRead, accessRead}},
        {Id::Tab_s_QXV_QZT_Conf_Sensor_Version_ONLINE, {{access, 1}},
         {"phys_serial_num", "phys_sensor_type", "phys_hw_rev_sensor (ro)", "phys_sw_rev_kirmel (ro)"},
         {accessRead, accessRead}},
        {Id::Tab_s_QXV_QZT_Conf_Sensor_Version_ONLINE, {{access, 2}},
         {"phys_serial_num", "phys_sensor_type", "phys_hw_rev_sensor (ro)", "phys_hw_ident_sensor (ro)",
          "phys_prod_num_sensor (ro)", "phys_sw_rev_kirmel (ro)"}, {accessRead, accessRead}},
        // Measured values and process parameters.
        {Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values_ONLINE, {{measid, 8}},
         {"trans1_mass_flow_value", "trans1_volume_flow_value", "trans1_corr_vol_flow_value", "trans1_density",
          "trans1_ref_density_value", "trans1_temperature_value"}, {measidRead, measidRead}},
        {Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values_ONLINE, {{measid, 4}},
         {"trans1_mass_flow_value", "trans1_volume_flow_value", "trans1_density", "trans1_temperature_value"},
         {measidRead, measidRead}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, {{access, 2}, {mode, 0}},
         cat({{"trans1_zero_point_adjust", "trans1_zero_point_qxv"}, adjustmentFixed,
              {"trans1_density_adjust_assign", "trans1_restore_origin"}}),
         {accessRead, modeRead, modeRead}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, {{access, 1}, {mode, 1}},
         cat({{"trans1_zero_point_adjust", "trans1_zero_point_qxv"}, adjustmentFixed,
              {"trans1_density_ref_value", "trans1_service_testpoint_assign", "trans1_density_adjust_assign",
               "trans1_restore_origin"}}),
         {accessRead, accessRead, modeRead, modeRead}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, {{access, 0}, {mode, 3}},
         cat({{"trans1_zero_point_adjust", "trans1_zero_point_qxv (ro)"}, adjustmentFixed,
              {"trans1_density_ref_value", "trans1_service_testpoint_assign", "trans1_density_ref_2_value",
               "trans1_service_testpoint_2_assign", "trans1_density_adjust_assign", "trans1_restore_origin"}}),
         {accessRead, accessRead, modeRead, modeRead}},
        // The members named like matrix label variables stand for the process variables.
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE, {},
         {"trans1_assign_low_flow_cutoff", "trans1_on_value_low_flow_cutoff", "trans1_off_value_low_flow_cutoff",
          "trans1_pressure_shock_surpres"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE_ONLINE, {},
         {"trans1_empty_pipe_detection", "trans1_empty_pipe_adjust_value", "trans1_full_pipe_adjust_value",
          "trans1_epd_response_time"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Prozessparameter_ONLINE, {{measid, 4}},
         {"trans1_assign_low_flow_cutoff", "trans1_on_value_low_flow_cutoff", "trans1_off_value_low_flow_cutoff",
          "trans1_empty_pipe_detection", "trans1_empty_pipe_adjust_value", "trans1_full_pipe_adjust_value",
          "trans1_epd_response_time", "local_trans1_zero_point_adjust", "trans1_density_ref_value",
          "trans1_service_testpoint_assign", "trans1_density_adjust_assign", "trans1_restore_origin",
          "trans1_pressure_mode", "trans1_pressure"}, {measidRead}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Prozessparameter_ONLINE, {{measid, 8}},
         {"trans1_assign_low_flow_cutoff", "trans1_on_value_low_flow_cutoff", "trans1_off_value_low_flow_cutoff"},
         {measidRead}},
        // Communication and totalizers: the unit only while a channel is chosen.
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Kommunikation_ONLINE, {},
         {"phys_tag_desc", "phys_bus_address", "phys_hw_write_protection", "phys_ident_number",
          "phys_pa_set_unit_to_bus_online", "phys_blk_profile_rev", "trans1_actual_baudrate", "trans1_device_id"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE, {},
         {"phys_ident_number (ro)", "phys_pa_set_unit_to_bus_online"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE, {{Id::func2_TOT_channel_new, 0}},
         cat({totalizer1Head, totalizer1Tail}), {"func2_TOT_channel_new"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE, {{Id::func2_TOT_channel_new, 277}},
         cat({totalizer1Head, {"func2_TOT_unit_tot"}, totalizer1Tail}), {"func2_TOT_channel_new"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Summenzaehler_ONLINE, {{Id::func2_TOT_channel_new, 398}},
         cat({totalizer1Head, {"func2_TOT_unit_tot"}, totalizer1Tail}), {"func2_TOT_channel_new"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE, {{Id::func4_TOT_channel_new, 273}},
         {"func4_TOT_total_value", "TOT3_overflow", "func4_TOT_channel_new", "func4_TOT_unit_tot", "func4_TOT_set_tot",
          "func4_TOT_preset_tot", "func4_TOT_mode_tot"}, {"func4_TOT_channel_new"}},
        // Sensor data, system and supervision.
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE, {},
         {"trans1_calibration_factor", "trans1_zero_point_qxv", "trans1_nominal_diameter"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE, {},
         {"trans1_density_units", "trans1_unit_ref_density", "trans1_temperature_units", "trans1_nominal_size_units",
          "trans1_pressure_unit"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb_ONLINE, {{access, 1}},
         {"phys_actual_error_code", "phys_prev_sys_cond", "trans1_simulation_measurand",
          "trans1_value_simulation_measurand", "trans1_simu_fail_safemode", "trans1_system_reset", "phys_factory_reset"},
         {accessRead}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb_ONLINE, {{access, 2}},
         {"phys_actual_error_code", "phys_prev_sys_cond", "trans1_simulation_measurand",
          "trans1_value_simulation_measurand", "trans1_simu_fail_safemode", "trans1_system_reset", "phys_factory_reset",
          "phys_troubleshooting", "phys_operating_hours"}, {accessRead}},
        // Display.
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_EntVerriegelung_ONLINE, {},
         {"local_access_code", "local_define_private_code", "trans1_status_access (ro)"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Betrieb_ONLINE, {},
         {"phys_language", "local_access_code", "local_define_private_code", "trans1_status_access"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen_ONLINE, {{measid, 4}},
         {"phys_language", "std_DevMat_V2H0", "std_DevMat_V2H1", "trans1_status_access"}, {measidRead, measidRead}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen_ONLINE, {{measid, 8}},
         {"phys_language", "phys_display_damping", "phys_display_contrast"}, {measidRead, measidRead}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen_ONLINE, {{measid, 5}}, {"phys_language"},
         {measidRead, measidRead}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration_ONLINE, {},
         {"phys_hmi_assign_line", "phys_hmi_100pc_value", "phys_hmi_100pc_value_for_massflow", "phys_hmi_format"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Multiplex_ONLINE, {},
         {"phys_hmi_mult_assign_line_info", "phys_hmi_mult_100pc_value_info", "phys_hmi_mult_format_info",
          "phys_hmi_mult_display_mode_info"}, {}},
    };
    // Sets each listed variable and builds a trace such as "<page> phys_measid=8", so a failure
    // names both the page and the state that produced it.
    for (const PageCase& c : cases) {
        std::string trace = name(c.page);
        for (auto [variable, value] : c.state) {
            set(variable, CDDCommonVariant(static_cast<DDLong>(value)));
            trace += " " + name(variable) + "=" + std::to_string(value);
        }
        SCOPED_TRACE(trace);
        auto menu = calc<CDDMenu>(c.page);
        EXPECT_TRUE(menu->getAttributesAvailable());
        EXPECT_EQ(menu->access(), ddAccessTypeOnline);
        EXPECT_EQ(testsupport::entryNames(*menu), c.entries);
        // The reads must match exactly in count and order, so an extra or skipped condition
        // evaluation fails even when the entries are right.
        EXPECT_EQ(reads(), c.reads);
    }
}

// Each condition follows its own reading, also where two read the same variable.
TEST_F(ConfigPagesTest, EachConditionFollowsItsOwnReading) {
    // answers is the script the host plays, one value per read of variable. entries is what the
    // page must show when its conditions see those values in turn.
    struct Case {
        Id page;
        std::string variable;
        std::deque<int> answers;
        std::vector<std::string> entries;
    };
    // For the Measure_values page with {8, 4}, the first reading (8) admits the corrected volume
    // flow. The second reading (4) drops the reference density, which a steady 8 would have shown.
    const Case cases[] = {
        {Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values_ONLINE, "phys_measid", {8, 4},
         {"trans1_mass_flow_value", "trans1_volume_flow_value", "trans1_corr_vol_flow_value", "trans1_density",
          "trans1_temperature_value"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen_ONLINE, "phys_measid", {4, 8},
         {"phys_language", "std_DevMat_V2H0", "std_DevMat_V2H1", "trans1_status_access", "phys_display_damping",
          "phys_display_contrast"}},
        // The second test of the "or" asks anew: customer access at the second reading still unlocks.
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, "trans1_status_access", {0, 1},
         {"trans1_zero_point_adjust", "trans1_zero_point_qxv", "trans1_density (ro)",
          "trans1_density_ref_upper_range_value (ro)", "trans1_density_ref_lower_range_value (ro)",
          "trans1_mode_dens_adjust", "trans1_density_adjust_assign", "trans1_restore_origin"}},
        {Id::Tab_s_QXV_QZT_Conf_Sensor_Version_ONLINE, "trans1_status_access", {1, 2},
         {"phys_serial_num", "phys_sensor_type", "phys_hw_rev_sensor (ro)", "phys_sw_rev_kirmel (ro)"}},
    };
    set(Id::trans1_mode_dens_adjust, CDDCommonVariant(static_cast<DDLong>(0)));
    // The script is written into the host per case, and SetUp clears it only between tests, so
    // each case overwrites its variable's script.
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.page));
        host().answers[c.variable] = c.answers;
        auto menu = calc<CDDMenu>(c.page);
        EXPECT_EQ(testsupport::entryNames(*menu), c.entries);
        // An empty script shows that the page read the variable exactly as many times as answers
        // were given.
        EXPECT_TRUE(host().answers[c.variable].empty());
    }
}

// A member entry takes the member's description and help, not the texts of the item it stands
// for; two members of one variable keep their own texts.
TEST_F(ConfigPagesTest, MemberEntriesCarryTheirMembersTexts) {
    // The collection is calculated directly, with context 0, so the expected texts come from the
    // member set itself and not from the menus under test.
    CDDCollection matrix(def(Id::profil_par));
    ac().calculateAttributes(0, &matrix);
    // Returns a member's description and help. For an unknown member it records a failure and
    // returns an empty pair, so the comparison below also fails while the loop goes on.
    auto memberTexts = [&](std::string_view member) {
        const CDDMember* m = matrix.getMemberSet()->getItem(CStrPP(std::string(member).c_str()));
        if (!m) {
            ADD_FAILURE() << member;
            return std::pair<std::string, std::string>{};
        }
        return std::pair{m->getDescription().str(), m->getHelp().str()};
    };
    struct Case {
        Id page;
        // Zero-based index of the member's entry within the page's menu items.
        std::size_t position;
        std::string_view member;
    };
    const Case cases[] = {
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE, 0, "trans1_calibration_factor"},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Anzeige_ONLINE, 0, "std_trans_hmi_assign_line"},
        {Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration_ONLINE, 0, "std_Disp_V4H0"},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Anzeige_ONLINE, 6, "std_Test_Anzeige"},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE, 3, "std_DevMat_V3H3_VH_KV80_83"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member));
        auto menu = calc<CDDMenu>(c.page);
        const auto& items = menu->getMenuItems()->items();
        // ASSERT ends the whole test, not just this case, if the page has fewer entries than
        // expected.
        ASSERT_GT(items.size(), c.position);
        const CDDMenuItem& e = items[c.position];
        ASSERT_TRUE(e.description() && e.help());
        EXPECT_EQ(std::pair(e.description()->str(), e.help()->str()), memberTexts(c.member));
    }
    // The calibration factor's member brings its own help; the variable's label is not taken.
    auto sensor = calc<CDDMenu>(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE);
    // The help text starts with a blank, exactly as the member gives it.
    EXPECT_EQ(sensor->getMenuItems()->items()[0].help()->str(), " trans_k_factor_help");
    // The second entry carries no description object at all, so the pointer itself is tested.
    EXPECT_FALSE(sensor->getMenuItems()->items()[1].description());
}

// A member entry asks for the collection, its member, and the collection once more; a condition
// reads its value when it is reached.
TEST_F(ConfigPagesTest, HostCallsOfMembersAndConditions) {
    // For a page with one member entry, the expected transcript is: container, collection,
    // container, member lookup, container, and the collection again.
    const Calls member = {{"getDefinitionContainer", ""},
                          {"getCollectionObject", "profil_par"},
                          {"getDefinitionContainer", ""},
                          {"getCollectionMember", "profil_par.std_Service_V0H3"},
                          {"getDefinitionContainer", ""},
                          {"getCollectionObject", "profil_par"}};
    calc<CDDMenu>(Id::Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen_ONLINE);
    EXPECT_EQ(host().transcript, member);

    set(Id::trans1_status_access, CDDCommonVariant(static_cast<DDLong>(2)));
    calc<CDDMenu>(Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb_ONLINE);
    std::vector<std::string> order;
    for (const refhost::Call& c : host().transcript)
        if (c.op != "getDefinitionContainer" && c.op != "getCollectionObject") order.push_back(c.op + " " + c.detail);
    EXPECT_EQ(order, (std::vector<std::string>{"getCollectionMember profil_par.std_phys_actual_error_code",
                                               "getCollectionMember profil_par.std_phys_prev_sys_cond",
                                               "getVariableValue trans1_status_access",
                                               "getCollectionMember profil_par.std_Operating_hours"}));
    // Three members at two collection requests each give 6. The container count is one more than
    // the nine that three members take at three each.
    EXPECT_EQ(callsOf("getCollectionObject").size(), 6u);
    EXPECT_EQ(callsOf("getDefinitionContainer").size(), 10u);

    // A group whose condition fails resolves none of its members.
    set(Id::phys_measid, CDDCommonVariant(static_cast<DDLong>(8)));
    calc<CDDMenu>(Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen_ONLINE);
    std::vector<std::string> members;
    for (const refhost::Call& c : callsOf("getCollectionMember")) members.push_back(c.detail);
    EXPECT_EQ(members, (std::vector<std::string>{"profil_par.std_Disp_V3H0", "profil_par.std_Disp_V3H1",
                                                 "profil_par.std_Disp_contrast"}));
}

// A page whose collection the host does not give is handed back marked incomplete; a condition
// that gets no value does not hold, and the page goes on.
TEST_F(ConfigPagesTest, UnansweredRequests) {
    // This page holds a member entry, so with no collection from the host it cannot be completed
    // and is returned marked incomplete.
    host().noCollections = true;
    auto page = calc<CDDMenu>(Id::Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen_ONLINE);
    EXPECT_FALSE(page->getAttributesAvailable());
    // Pages of definitions alone ask nothing and stay complete.
    EXPECT_TRUE(calc<CDDMenu>(Id::Tab_s_func5_limits_ONLINE)->getAttributesAvailable());

    host().noCollections = false;
    // With noValues set, the measid reads get nullptr and none of the conditions hold. The page
    // stays complete and shows only the four entries that also appear for measid 4.
    host().noValues = true;
    auto menu = calc<CDDMenu>(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values_ONLINE);
    EXPECT_TRUE(menu->getAttributesAvailable());
    const std::vector<std::string> fourValues = {"trans1_mass_flow_value", "trans1_volume_flow_value", "trans1_density",
                                                 "trans1_temperature_value"};
    EXPECT_EQ(testsupport::entryNames(*menu), fourValues);
}

}  // namespace
}  // namespace config_pages_test
