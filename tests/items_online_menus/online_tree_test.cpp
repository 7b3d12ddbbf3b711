// The online configuration tree and the write-locking dialog: entries, qualifications and the
// values each menu reads, under the device variant, access level and ident-number choice.
#include <utility>

#include "built_module.h"
#include "../validity/validity_fixture.h"

namespace online_tree_test {
namespace {

using dtm::Id;
using Names = std::vector<std::string>;

// Adds nothing to SharedModuleTest<>; the three tests below build their menus against the module
// it provides.
class OnlineTree : public testsupport::SharedModuleTest<> {};

// Takes a by value, appends b after it and returns the copy, so the order is a then b. That order
// matters because entry lists are compared as ordered vectors. For example,
// with(with(kProfibusFirst, kProfibusTotalizers), kProfibusLast) gives six names, with
// Totalisator2 and Totalisator3 between Totalisator1 and Betriebsmodus.
Names with(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the table-driven test: the menu to build, the values to set first, the entry names
// the build must yield and the variables it must read.
struct TreeCase {
    Id menu;
    // Applied in order through set before the build. An empty state sets nothing, so values from
    // earlier rows stay in place. Every such row expects no reads, so those leftover values cannot
    // steer its result.
    std::vector<std::pair<Id, int>> state;
    Names entries;  // read-only entries end in " (ro)"; members by the item they stand for
    // A variable read twice in one build appears twice, as in measidTwice. The list is compared
    // exactly against valueReads() taken right after the build.
    Names reads;    // getVariableValue in order
};

// Standard-view branches expected for measid 8.
const Names kBranches83 = {"Tab_s_QXV_QZT_Conf_Measured_var_ONLINE", "Tab_s_QXV_QZT_Conf_Display_ONLINE",
                           "Tab_s_QXV_QZT_Conf_Basic_function_ONLINE", "Tab_s_QXV_QZT_Conf_Supervision_ONLINE"};
// Same as kBranches83 except the third branch, which is replaced by its _Profile_Mode twin.
const Names kBranches83ProfileMode = {
    "Tab_s_QXV_QZT_Conf_Measured_var_ONLINE", "Tab_s_QXV_QZT_Conf_Display_ONLINE",
    "Tab_s_QXV_QZT_Conf_Basic_function_ONLINE_Profile_Mode", "Tab_s_QXV_QZT_Conf_Supervision_ONLINE"};
// Thirteen flat pages shown instead of the four branches when measid is 4 or 3.
const Names kPages80 = {"Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Display_Control_Betrieb_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Display_Control_Anzeige_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Basic_function_Summenzaehler_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Basic_function_Kommunikation_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Basic_function_Prozessparameter_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Supervision_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Simulat_System_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Sensor_Version_ONLINE",
                        "Tab_s_QXV_QZT_Conf_Amp_Version_ONLINE"};
// Appended to the standard view only in the rows where trans1_status_access is 2; rows with access
// 0 or 1 omit it.
const Names kService = {"Tab_s_QXV_QZT_Conf_Service_Analyse_ONLINE"};
// The totalizer pages are split out so rows can build the list with or without Totalisator2 and
// Totalisator3 in the middle.
const Names kProfibusFirst = {"Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE",
                              "Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE"};
const Names kProfibusTotalizers = {"Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE",
                                   "Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE"};
const Names kProfibusLast = {"Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE",
                             "Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Information_ONLINE"};
// Sensor data for measid 4, listed as variables rather than sub-pages. Only the five flow
// coefficient entries (KM, KM2, KT, KD1, KD2) carry the read-only qualification.
const Names kSensorData80 = {
    "trans1_k_factor", "trans1_zero_point_adjust", "trans1_zero_point_qxv", "trans1_nominal_diameter",
    "trans1_flow_coef_temp_KM (ro)", "trans1_flow_coef_temp_KM2 (ro)", "trans1_flow_coef_temp_KT (ro)",
    "trans1_flow_coef_cal_temp_KD1 (ro)", "trans1_flow_coef_cal_temp_KD2 (ro)",
    "trans1_dens_coef_C0", "trans1_dens_coef_C1", "trans1_dens_coef_C2", "trans1_dens_coef_C3", "trans1_dens_coef_C4",
    "trans1_dens_coef_C5", "trans1_meas_tube_temp_min", "trans1_meas_tube_temp_max", "trans1_carrier_temp_min",
    "trans1_carrier_temp_max", "trans1_dens_coef_C0_ori", "trans1_dens_coef_C1_ori", "trans1_dens_coef_C2_ori",
    "trans1_dens_coef_C3_ori", "trans1_dens_coef_C4_ori", "trans1_dens_coef_C5_ori"};
// For measid 8 the same menu shows these four sub-pages instead of variables.
const Names kSensorData83 = {"Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE",
                             "Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE",
                             "Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE",
                             "Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE"};
// Shared by the rows for measid 4 and measid 0, which give identical entries; measid 8 gives a
// single sub-page instead.
const Names kSystemParameters80 = {"trans1_install_direction_sensor", "trans1_measurement_mode",
                                   "trans1_positive_zero_return", "trans1_system_damping", "trans1_density_damping"};
const Names kSystemUnits80 = {"trans1_mass_flow_units",   "trans1_volume_flow_units",  "trans1_density_units",
                              "trans1_temperature_units", "trans1_nominal_size_units", "trans1_pressure_unit"};
// measid 8 replaces the six unit variables of kSystemUnits80 with these two sub-pages.
const Names kSystemUnits83 = {"Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Einstellungen_ONLINE",
                              "Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE"};
// The supervision variables for measid 4. At access 2, phys_troubleshooting and
// phys_operating_hours follow them.
const Names kSupervision80 = {"phys_actual_error_code", "phys_prev_sys_cond", "trans1_alarm_delay",
                              "trans1_system_reset", "phys_factory_reset"};
// Given for measid 8 and also for measid 1, without a read of the access status.
const Names kSupervision83 = {"Tab_s_QXV_QZT_Conf_Supervision_System_ONLINE",
                              "Tab_s_QXV_QZT_Conf_Supervision_Version_Info_ONLINE"};
// The nine block tabs for ident number 1 or 2. The order is not numeric (func5, func12 to func15,
// then func6, func2, func3, func4), and the comparison depends on it.
const Names kNineTabs = {"Tab_s_func5_ONLINE",  "Tab_s_func12_ONLINE", "Tab_s_func13_ONLINE",
                         "Tab_s_func14_ONLINE", "Tab_s_func15_ONLINE", "Tab_s_func6_ONLINE",
                         "Tab_s_func2_ONLINE",  "Tab_s_func3_ONLINE",  "Tab_s_func4_ONLINE"};
// A four-tab subset in the same relative order as kNineTabs. It is used for ident 0 and for the
// _Profile_Mode output tab.
const Names kProfileTabs = {"Tab_s_func5_ONLINE", "Tab_s_func14_ONLINE", "Tab_s_func6_ONLINE", "Tab_s_func2_ONLINE"};

TEST_F(OnlineTree, EntriesAndReadsUnderTheirStates) {
    // Short names for the three variables the rows set and expect to be read.
    constexpr auto measid = Id::phys_measid;
    constexpr auto access = Id::trans1_status_access;
    constexpr auto ident = Id::phys_ident_number;
    // Expected reads for menus that read phys_measid twice during one build.
    const Names measidTwice = {"phys_measid", "phys_measid"};
    // Some rows pin the read order as well as the result. Profibus with measid 4 reads only
    // phys_measid, never the ident number. Its Profile_Mode twin reads nothing. Supervision with
    // measid 8 or 1 skips the access status. Sensor data and system units at unlisted measid
    // values (6, 7) give no entries yet still read measid twice. The Info_line row sets measid but
    // expects no read at all.
    const TreeCase cases[] = {
        // Standard view: branches by variant, the service page at service access only.
        {Id::Tab_s_QXV_Std_Matrix_ONLINE, {{measid, 8}, {access, 1}}, kBranches83, {"phys_measid", "trans1_status_access"}},
        {Id::Tab_s_QXV_Std_Matrix_ONLINE, {{measid, 8}, {access, 2}}, with(kBranches83, kService), {"phys_measid", "trans1_status_access"}},
        {Id::Tab_s_QXV_Std_Matrix_ONLINE, {{measid, 4}, {access, 0}}, kPages80, {"phys_measid", "trans1_status_access"}},
        {Id::Tab_s_QXV_Std_Matrix_ONLINE, {{measid, 3}, {access, 2}}, with(kPages80, kService), {"phys_measid", "trans1_status_access"}},
        {Id::Tab_s_QXV_Std_Matrix_ONLINE_Profile_Mode, {{measid, 8}, {access, 2}}, with(kBranches83ProfileMode, kService),
         {"phys_measid", "trans1_status_access"}},
        {Id::Tab_s_QXV_Std_Matrix_ONLINE_Profile_Mode, {{measid, 4}, {access, 2}}, with(kPages80, kService),
         {"phys_measid", "trans1_status_access"}},
        // Fixed pages ask for nothing.
        {Id::Tab_s_PA_Profil_ONLINE, {}, {"Tab_s_ident_ONLINE", "Tab_s_input_ONLINE", "Tab_s_output_ONLINE", "Tab_s_certificates_ONLINE"}, {}},
        {Id::Tab_s_PA_Profil_ONLINE_Profile_Mode, {},
         {"Tab_s_ident_ONLINE", "Tab_s_input_ONLINE", "Tab_s_output_ONLINE_Profile_Mode", "Tab_s_certificates_ONLINE"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Aplication_ONLINE, {},
         {"Tab_s_QXV_QZT_TESTPOINTS_ONLINE", "Tab_s_QXV_QZT_MONITORING_ONLINE", "Tab_s_QXV_QZT_Gas_Measurement_ONLINE"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE, {},
         {"Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE", "Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_ONLINE",
          "Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE", "Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_ONLINE"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE_Profile_Mode, {},
         {"Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode",
          "Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_ONLINE",
          "Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE", "Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_ONLINE"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_ONLINE, {},
         {"Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE",
          "Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE_ONLINE",
          "Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE",
          "Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich_ONLINE",
          "Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Druckkorrektur_ONLINE"}, {}},
        // PROFIBUS: the second and third totalizer only on the 83 variant with the manufacturer ident.
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE, {{measid, 8}, {ident, 1}},
         with(with(kProfibusFirst, kProfibusTotalizers), kProfibusLast), {"phys_measid", "phys_ident_number"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE, {{measid, 8}, {ident, 0}},
         with(kProfibusFirst, kProfibusLast), {"phys_measid", "phys_ident_number"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE, {{measid, 4}, {ident, 1}},
         with(kProfibusFirst, kProfibusLast), {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode, {{measid, 8}, {ident, 1}},
         with(kProfibusFirst, kProfibusLast), {}},
        // Sensor data and system parameters.
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_ONLINE, {{measid, 4}}, kSensorData80, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_ONLINE, {{measid, 8}}, kSensorData83, measidTwice},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_ONLINE, {{measid, 6}}, {}, measidTwice},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE, {{measid, 8}},
         {"Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_Einstellungen_ONLINE"}, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE, {{measid, 4}}, kSystemParameters80, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE, {{measid, 0}}, kSystemParameters80, {"phys_measid"}},
        // Display and measured variables.
        {Id::Tab_s_QXV_QZT_Conf_Display_ONLINE, {},
         {"Tab_s_QXV_QZT_Conf_Display_Control_ONLINE", "Tab_s_QXV_QZT_Conf_Display_Main_line_ONLINE",
          "Tab_s_QXV_QZT_Conf_Display_Add_line_ONLINE", "Tab_s_QXV_QZT_Conf_Display_Info_line_ONLINE"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_ONLINE, {},
         {"Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen_ONLINE",
          "Tab_s_QXV_QZT_Conf_Display_Control_EntVerriegelung_ONLINE"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Main_line_ONLINE, {{measid, 8}},
         {"Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration_ONLINE", "Tab_s_QXV_QZT_Conf_Display_Main_line_Multiplex_ONLINE"},
         {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Main_line_ONLINE, {{measid, 4}},
         {"Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration_ONLINE"}, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Add_line_ONLINE, {{measid, 8}},
         {"Tab_s_QXV_QZT_Conf_Display_Add_line_Konfiguration_ONLINE", "Tab_s_QXV_QZT_Conf_Display_Add_line_Multiplex_ONLINE"},
         {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Add_line_ONLINE, {{measid, 4}}, {"phys_hmi_assign_line_2"}, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Add_line_ONLINE, {{measid, 9}}, {"phys_hmi_assign_line_2"}, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Info_line_ONLINE, {{measid, 4}},
         {"Tab_s_QXV_QZT_Conf_Display_Info_line_Konfiguration_ONLINE", "Tab_s_QXV_QZT_Conf_Display_Info_line_Multiplex_ONLINE"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_ONLINE, {},
         {"Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values_ONLINE",
          "Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_ONLINE"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_ONLINE, {{measid, 4}}, kSystemUnits80, measidTwice},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_ONLINE, {{measid, 8}}, kSystemUnits83, measidTwice},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_ONLINE, {{measid, 7}}, {}, measidTwice},
        // Service, supervision and version pages.
        {Id::Tab_s_QXV_QZT_Conf_Service_Analyse_ONLINE, {}, {"Tab_s_QXV_QZT_Conf_Aplication_ONLINE"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_ONLINE, {{measid, 4}, {access, 1}}, kSupervision80,
         {"phys_measid", "trans1_status_access"}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_ONLINE, {{measid, 4}, {access, 2}},
         with(kSupervision80, {"phys_troubleshooting", "phys_operating_hours"}), {"phys_measid", "trans1_status_access"}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_ONLINE, {{measid, 8}, {access, 2}}, kSupervision83, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_ONLINE, {{measid, 1}, {access, 0}}, kSupervision83, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_System_ONLINE, {},
         {"Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen_ONLINE", "Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb_ONLINE"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_ONLINE, {},
         {"Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor_ONLINE",
          "Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker_ONLINE",
          "Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module_ONLINE"}, {}},
        // Profile view tabs: the output follows the ident-number choice.
        {Id::Tab_s_input_ONLINE, {}, {"Tab_s_trans1_ONLINE"}, {}},
        {Id::Tab_s_trans1_ONLINE, {},
         {"trans1_st_rev", "trans1_low_flow_cutoff", "trans1_measurement_mode", "trans1_flow_direction",
          "Tab_s_control_param_trans1_ONLINE", "Tab_s_measrange_trans1_ONLINE", "Tab_s_temperature_trans1_ONLINE",
          "Tab_s_density_trans1_ONLINE"}, {}},
        {Id::Tab_s_output_ONLINE, {{ident, 0}}, kProfileTabs, {"phys_ident_number"}},
        {Id::Tab_s_output_ONLINE, {{ident, 1}}, kNineTabs, {"phys_ident_number"}},
        {Id::Tab_s_output_ONLINE, {{ident, 2}}, kNineTabs, {"phys_ident_number"}},
        {Id::Tab_s_output_ONLINE_Profile_Mode, {{ident, 1}}, kProfileTabs, {}},
        {Id::Tab_s_ident_ONLINE, {}, {"Tab_s_ident_opunit_ONLINE", "Tab_s_ident_device_ONLINE"}, {}},
        {Id::OnlineDialog_write_locking, {},
         {"phys_write_locking", "phys_hw_write_protection", "local_access_code", "local_define_private_code",
          "trans1_status_access (ro)"}, {}},
    };
    // Rows run in table order against the same fixture, so each row's reads must cover that build
    // alone.
    for (const TreeCase& c : cases) {
        // The trace names the menu and each assignment, for example "Tab_s_output_ONLINE
        // phys_ident_number=1", so any failure names its row.
        std::string trace = testsupport::nameOf(c.menu);
        // The values are set before calc so the build sees them.
        for (const auto& [variable, value] : c.state) {
            set(variable, CDDCommonVariant(value));
            trace += " " + testsupport::nameOf(variable) + "=" + std::to_string(value);
        }
        // Attaches the trace to every failure of this iteration.
        SCOPED_TRACE(trace);
        const auto menu = calc<CDDMenu>(c.menu);
        // Every menu in this tree must build its attributes and report online access.
        EXPECT_TRUE(menu->getAttributesAvailable());
        EXPECT_EQ(menu->access(), std::optional(ddAccessTypeOnline));
        // An ordered comparison: entries in the wrong order fail as surely as missing ones.
        EXPECT_EQ(testsupport::entryNames(*menu), c.entries);
        EXPECT_EQ(valueReads(), c.reads);
    }
}

// Member entries show the member's own description, not the variable's label.
TEST_F(OnlineTree, MatrixMembersCarryTheirDescriptions) {
    set(Id::phys_measid, CDDCommonVariant(4));
    // With measid 4 this menu holds the single entry phys_hmi_assign_line_2, which stands for a
    // collection member.
    const auto menu = calc<CDDMenu>(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_ONLINE);
    // Asserted first so the index [0] below cannot go out of range.
    ASSERT_EQ(menu->getMenuItems()->items().size(), 1u);
    const CDDMenuItem& entry = menu->getMenuItems()->items()[0];
    // Asserted before dereferencing, because a plain entry has no description.
    ASSERT_TRUE(entry.description().has_value());
    // The expected text is the member's description, not the variable's label.
    EXPECT_EQ(entry.description()->str(), "Add. Line  |de| Zusatzzeile");
    // The build asks the host for a collection object exactly twice. A change in how the member is
    // resolved shows up here.
    EXPECT_EQ(callsOf("getCollectionObject").size(), 2u);
}

// The dialog has the write locking's texts and the only help of these menus.
TEST_F(OnlineTree, WriteLockingDialogSharesTheVariablesTexts) {
    // Both items are built fresh so their texts can be compared directly.
    const auto dialog = calc<CDDMenu>(Id::OnlineDialog_write_locking);
    const auto variable = calc<CDDVariable>(Id::phys_write_locking);
    // Asserted together so none of the four optionals below is dereferenced when empty.
    ASSERT_TRUE(dialog->label() && dialog->help() && variable->label() && variable->help());
    EXPECT_EQ(dialog->label()->str(), variable->label()->str());
    EXPECT_EQ(dialog->help()->str(), variable->help()->str());
    // The help's length, 561, is pinned as well as its equality, so a shortened text shared by
    // both items still fails.
    EXPECT_EQ(dialog->help()->str().size(), 561u);
    // Another menu of the tree built here, the output tab, must have no help.
    EXPECT_FALSE(calc<CDDMenu>(Id::Tab_s_output_ONLINE)->help().has_value());
}

// Exactly one standard view and one profile view are valid at a time; the labels of the
// twins agree.
TEST_F(OnlineTree, OneStandardAndOneProfileViewAreValid) {
    // Ident 0 selects the profile views. Both 1 and 3 must select the standard views; 3 is a value
    // no other row in this file sets.
    for (int ident : {0, 1, 3}) {
        set(Id::phys_ident_number, CDDCommonVariant(ident));
        // Each pair of checks below expects exactly one of the two twins to be valid.
        const bool profile = ident == 0;
        EXPECT_EQ(validity_test::askValidity(ac(), Id::Tab_s_QXV_Std_Matrix_ONLINE), !profile) << ident;
        EXPECT_EQ(validity_test::askValidity(ac(), Id::Tab_s_QXV_Std_Matrix_ONLINE_Profile_Mode), profile) << ident;
        EXPECT_EQ(validity_test::askValidity(ac(), Id::Tab_s_PA_Profil_ONLINE), !profile) << ident;
        EXPECT_EQ(validity_test::askValidity(ac(), Id::Tab_s_PA_Profil_ONLINE_Profile_Mode), profile) << ident;
    }
    // Each plain menu paired with its _Profile_Mode twin. Only one of the two is shown at a time,
    // so their labels must match.
    const std::pair<Id, Id> twins[] = {
        {Id::Tab_s_QXV_Std_Matrix_ONLINE, Id::Tab_s_QXV_Std_Matrix_ONLINE_Profile_Mode},
        {Id::Tab_s_PA_Profil_ONLINE, Id::Tab_s_PA_Profil_ONLINE_Profile_Mode},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE, Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE_Profile_Mode},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE,
         Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode},
        {Id::Tab_s_output_ONLINE, Id::Tab_s_output_ONLINE_Profile_Mode},
    };
    // The menu's name is streamed so a failing pair can be identified.
    for (const auto& [plain, profileMode] : twins)
        EXPECT_EQ(calc<CDDMenu>(plain)->label()->str(), calc<CDDMenu>(profileMode)->label()->str())
            << testsupport::nameOf(plain);
}

}  // namespace
}  // namespace online_tree_test
