// The service tool's configuration pages: entries with their qualifications and matrix members,
// the values each page reads and in which order, under the device variant, ident-number
// selection and totalizer channels they depend on.
#include <utility>

#include "built_module.h"

namespace service_pages_test {
namespace {

using dtm::Id;
using testsupport::Calls;

using V = std::vector<std::string>;

// Describes one page check. The state pairs are set in the listed order before the menu is
// computed, so the expected entries and reads follow from that state.
struct PageCase {
    Id menu;
    std::vector<std::pair<Id, int>> state;
    V entries;  // "item", "item (ro)", members as "member>item it denotes"
    V reads;    // getVariableValue, in order
};

// Each test computes configuration menus and compares what they list and which values they read
// with the expected PageCase.
class ServicePages : public testsupport::SharedModuleTest<> {
protected:
    // Holds what show collected, in the same string form as PageCase so the two can be compared
    // directly.
    struct Shown {
        V entries, reads;
    };
    // Computes the menu and checks its offline access and missing help, then writes each item as
    // its definition name. An item with a description takes the next getCollectionMember call made
    // while the menu was computed, in order. For example the detail
    // "profil_par.std_Zuordnung_Zeile2" makes the entry
    // "std_Zuordnung_Zeile2>phys_hmi_assign_line_2". A read-only qualification adds " (ro)". The
    // reads are every getVariableValue detail, in transcript order.
    static Shown show(Id id) {
        const auto menu = calc<CDDMenu>(id);
        EXPECT_TRUE(menu->getAttributesAvailable());
        EXPECT_EQ(menu->access(), ddAccessTypeOffline);
        EXPECT_FALSE(menu->help().has_value());
        Shown out;
        // The member calls are taken once, after the menu is computed, so they can be matched to
        // the items in order.
        const Calls members = callsOf("getCollectionMember");
        std::size_t m = 0;
        EXPECT_NE(menu->getMenuItems(), nullptr);
        // Without a list the result stays empty, so the entry comparison fails instead of
        // following a null pointer.
        if (!menu->getMenuItems()) return out;
        for (const CDDMenuItem& e : menu->getMenuItems()->items()) {
            std::string shown = e.definition()->getName().str();
            if (e.description()) {
                // The member asked for, by the name after "profil_par."
                EXPECT_LT(m, members.size());
                // If the member calls run out, the entry keeps its plain name and the EXPECT_LT
                // above reports the shortfall.
                if (m < members.size()) shown = members[m++].detail.substr(std::string("profil_par.").size()) + ">" + shown;
            }
            if (e.qualification().getBit(ddMenuItemQualificationTypeReadOnly)) shown += " (ro)";
            out.entries.push_back(shown);
        }
        // Member calls left over after all items are matched mean an item with a description was
        // missing.
        EXPECT_EQ(m, members.size()) << "every member asked for is listed";
        for (const refhost::Call& c : callsOf("getVariableValue")) out.reads.push_back(c.detail);
        return out;
    }
    // Each state trace covers only its own set call, because it ends with its loop iteration. The
    // menu trace covers the whole check.
    static void check(const PageCase& c) {
        SCOPED_TRACE(name(c.menu));
        for (auto [variable, value] : c.state) {
            SCOPED_TRACE(name(variable) + "=" + std::to_string(value));
            set(variable, CDDCommonVariant(static_cast<DDLong>(value)));
        }
        const Shown s = show(c.menu);
        EXPECT_EQ(s.entries, c.entries);
        EXPECT_EQ(s.reads, c.reads);
    }
};

// Short names for the device variant and ident-number items used in case states.
constexpr Id measid = Id::phys_measid;
constexpr Id ident = Id::phys_ident_number;

// The online tabs list their items as editable, and the offline twins list the same items read
// only. The gas measurement tab lists only read-only items, and none of these tabs reads a value
// or calls the host.
TEST_F(ServicePages, ApplicationTabsReadOnlyOfflineEditableOnline) {
    const V testPoints = {"oscill_frequency", "exciter_curr", "carr_tube_temp"};
    const V monitoring = {"monit_mode", "osc_amplitude", "gain_amplifier"};
    // Takes the list by value and returns the changed copy, so the shared lists stay plain.
    auto ro = [](V names) {
        for (std::string& n : names) n += " (ro)";
        return names;
    };
    const PageCase cases[] = {
        {Id::Tab_s_QXV_QZT_TESTPOINTS_ONLINE, {}, testPoints, {}},
        {Id::Tab_s_QXV_QZT_TESTPOINTS, {}, ro(testPoints), {}},
        {Id::Tab_s_QXV_QZT_MONITORING_ONLINE, {}, monitoring, {}},
        {Id::Tab_s_QXV_QZT_MONITORING, {}, ro(monitoring), {}},
        {Id::Tab_s_QXV_QZT_Gas_Measurement, {},
         ro({"trans1_gas_mode", "trans1_gas_type", "trans1_sonic_velocity", "trans1_temp_coeff_sonic_velocity",
             "trans1_service_pressure_mode", "trans1_service_pressure"}),
         {}},
    };
    for (const PageCase& c : cases) {
        check(c);
        EXPECT_TRUE(host().transcript.empty()) << "asks the host nothing";
    }
}

// A measid of 8 shows six main values; 4 and 0 both show four, without corrected volume flow and
// reference density. Every measured-value case reads phys_measid twice. The special-unit pages
// read it once: 8 shows their entries, while 4 or 5 leaves them empty. The density subpage reads
// nothing.
TEST_F(ServicePages, MeasuredValueAndUnitPagesByVariant) {
    const V mainValues83 = {"trans1_mass_flow_value", "trans1_volume_flow_value", "trans1_corr_vol_flow_value",
                            "trans1_density",         "trans1_ref_density_value", "trans1_temperature_value"};
    const V mainValues80 = {"trans1_mass_flow_value", "trans1_volume_flow_value", "trans1_density",
                            "trans1_temperature_value"};
    // Each member here denotes the same item, std_Not_implemented.
    const V freeUnits = {"mass5_text_unit_mass>std_Not_implemented",       "mass5_factor_unit_mass>std_Not_implemented",
                         "volume1_text_unit_volume>std_Not_implemented",   "volume1_factor_unit_volume>std_Not_implemented",
                         "density4_text_unit_density>std_Not_implemented", "density4_factor_unit_density>std_Not_implemented"};
    const V twice = {"phys_measid", "phys_measid"};
    const PageCase cases[] = {
        {Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values, {{measid, 8}}, mainValues83, twice},
        {Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values, {{measid, 4}}, mainValues80, twice},
        {Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values, {{measid, 0}}, mainValues80, twice},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Einstellungen, {{measid, 4}},
         {"std_DevMat_V1H0>trans1_mass_flow_units", "std_DevMat_V1H1>trans1_volume_flow_units",
          "trans1_unit_corr_vol_flow"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Zusatzeinstell, {},
         {"trans1_density_units", "trans1_unit_ref_density>trans1_unit_ref_density", "trans1_temperature_units",
          "std_DevMat_V1H4>trans1_nominal_size_units", "dummy_pressure_unit>trans1_pressure_unit"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units, {{measid, 8}},
         {"Tab_s_QXV_QZT_Conf_Measured_var_Special_units_freie_Einheit",
          "Tab_s_QXV_QZT_Conf_Measured_var_Special_units_Dichte"},
         {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units, {{measid, 4}}, {}, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units_freie_Einheit, {{measid, 8}}, freeUnits, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units_freie_Einheit, {{measid, 5}}, {}, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units_Dichte, {{measid, 4}}, {"trans1_density"}, {}},
    };
    // The cases run in order on the shared module; each one sets only the state it lists.
    for (const PageCase& c : cases) check(c);
}

// The Main_line and Add_line pages read phys_measid once: 8 shows a Konfiguration and a Multiplex
// subpage, and 4 shows less. The Grundeinstellungen page reads it twice and lists different
// entries for 4, 8 and 3. The remaining pages read nothing.
TEST_F(ServicePages, DisplayPagesByVariant) {
    // The basic display settings for measid 3: only the language member.
    const V grund = {"std_Disp_V3H0>phys_language"};
    // Mixes member entries with plain items; two members denote items whose names differ from the
    // member's own.
    const V userInterface = {"std_trans_hmi_assign_line>phys_hmi_assign_line",
                             "std_Zuordnung_Zeile2>phys_hmi_assign_line_2",
                             "std_Disp_V4H2>phys_hmi_format",
                             "phys_hmi_100pc_value",
                             "phys_hmi_100pc_value_for_massflow",
                             "std_Disp_V3H1>phys_display_damping",
                             "std_Test_Anzeige>std_Not_implemented",
                             "std_Disp_contrast>phys_display_contrast"};
    const PageCase cases[] = {
        {Id::Tab_s_QXV_QZT_Conf_Display_Control, {{measid, 4}},
         {"Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen", "Tab_s_QXV_QZT_Conf_Display_Control_EntVerriegelung"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Main_line, {{measid, 8}},
         {"Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration", "Tab_s_QXV_QZT_Conf_Display_Main_line_Multiplex"},
         {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Main_line, {{measid, 4}},
         {"Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration"}, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Add_line, {{measid, 8}},
         {"Tab_s_QXV_QZT_Conf_Display_Add_line_Konfiguration", "Tab_s_QXV_QZT_Conf_Display_Add_line_Multiplex"},
         {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Add_line, {{measid, 4}}, {"std_Zuordnung_Zeile2>phys_hmi_assign_line_2"},
         {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Info_line, {{measid, 4}},
         {"Tab_s_QXV_QZT_Conf_Display_Info_line_Konfiguration", "Tab_s_QXV_QZT_Conf_Display_Info_line_Multiplex"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Betrieb, {},
         {"std_Disp_V3H0>phys_language", "local_access_code", "local_define_private_code",
          "std_DevMat_V2H2>trans1_status_access"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen, {{measid, 4}},
         {"std_Disp_V3H0>phys_language", "std_DevMat_V2H0>std_DevMat_V2H0", "std_DevMat_V2H1>std_DevMat_V2H1",
          "std_DevMat_V2H2>trans1_status_access"},
         {"phys_measid", "phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen, {{measid, 8}},
         {"std_Disp_V3H0>phys_language", "std_Disp_V3H1>phys_display_damping",
          "std_Disp_contrast>phys_display_contrast"},
         {"phys_measid", "phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen, {{measid, 3}}, grund, {"phys_measid", "phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Betrieb2, {}, {"std_Test_Anzeige>std_Not_implemented"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_EntVerriegelung, {},
         {"local_access_code", "local_define_private_code", "trans1_status_access"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Control_Anzeige, {{measid, 4}}, userInterface, {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration, {{measid, 4}},
         {"std_Disp_V4H0>phys_hmi_assign_line", "phys_hmi_100pc_value", "phys_hmi_100pc_value_for_massflow",
          "std_Disp_V4H2>phys_hmi_format"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Multiplex, {},
         {"std_Disp_V5H0>phys_hmi_mult_assign_line", "phys_hmi_mult_100pc_value", "std_Disp_V5H2>phys_hmi_mult_format"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Konfiguration, {},
         {"std_Disp_V6H0>phys_hmi_assign_line_add", "std_Disp_V6H1>phys_hmi_100pc_value_add",
          "std_Disp_V6H2>phys_hmi_format_add", "std_Disp_V6H3>phys_hmi_display_mode_add"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Multiplex, {},
         {"std_Disp_V7H0>phys_hmi_mult_assign_line_add", "std_Disp_V7H1>phys_hmi_mult_100pc_value_add",
          "std_Disp_V7H2>phys_hmi_mult_format_add", "std_Disp_V7H3>phys_hmi_mult_display_mode_add"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Konfiguration, {},
         {"std_Disp_V8H0>phys_hmi_assign_line_info", "std_Disp_V8H1>phys_hmi_100pc_value_info",
          "std_Disp_V8H2>phys_hmi_format_info", "std_Disp_V8H3>phys_hmi_display_mode_info"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Multiplex, {},
         {"std_Disp_V9H0>phys_hmi_mult_assign_line_info", "std_Disp_V9H1>phys_hmi_mult_100pc_value_info",
          "std_Disp_V9H2>phys_hmi_mult_format_info", "std_Disp_V9H3>phys_hmi_mult_display_mode_info"},
         {}},
    };
    for (const PageCase& c : cases) check(c);
}

// The Profibus page shows all six subpages only for measid 8 with ident 1. With ident 0 it drops
// Totalisator2 and 3, and with measid 4 it shows four subpages whatever the ident. The page reads
// phys_ident_number only when measid is 8. The sensor data page shows a flat list for 4, four
// subpages for 8 and nothing for 6. It reads phys_measid once for 4 but twice for 8 and 6.
TEST_F(ServicePages, BasicFunctionSupervisionAndProcessValuePagesByVariantAndIdentNumber) {
    const V profibus83 = {"Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Einstellungen",
                          "Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1",
                          "Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator2",
                          "Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator3",
                          "Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Betriebsmodus",
                          "Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Information"};
    // Elements 0, 1, 4 and 5, which leaves out Totalisator2 and Totalisator3.
    const V profibusFour = {profibus83[0], profibus83[1], profibus83[4], profibus83[5]};
    // Listed for measid 4 and 0. For 8 the page shows one subpage instead, which holds the same
    // five entries in another order.
    const V systemParameters80 = {"std_DevMat_V8H0>trans1_install_direction_sensor", "trans1_measurement_mode",
                                  "std_DevMat_V8H3>trans1_positive_zero_return (ro)",
                                  "std_DevMat_V8H1>trans1_system_damping", "trans1_density_damping"};
    // The first entry's member has the same name as the item it denotes.
    const V sensorData80 = {"trans1_calibration_factor>trans1_calibration_factor (ro)",
                            "std_DevMat_V9H2>std_adjustment_zeropoint_enum",
                            "trans1_zero_point_qxv (ro)",
                            "std_DevMat_V9H3>trans1_nominal_diameter (ro)",
                            "trans1_flow_coef_temp_KM (ro)",
                            "trans1_flow_coef_temp_KM2 (ro)",
                            "trans1_flow_coef_temp_KT (ro)",
                            "trans1_flow_coef_cal_temp_KD1 (ro)",
                            "trans1_flow_coef_cal_temp_KD2 (ro)",
                            "trans1_dens_coef_C0 (ro)",
                            "trans1_dens_coef_C1 (ro)",
                            "trans1_dens_coef_C2 (ro)",
                            "trans1_dens_coef_C3 (ro)",
                            "trans1_dens_coef_C4 (ro)",
                            "trans1_dens_coef_C5 (ro)",
                            "trans1_meas_tube_temp_min",
                            "trans1_meas_tube_temp_max",
                            "trans1_carrier_temp_min",
                            "trans1_carrier_temp_max",
                            "trans1_dens_coef_C0_ori",
                            "trans1_dens_coef_C1_ori",
                            "trans1_dens_coef_C2_ori",
                            "trans1_dens_coef_C3_ori",
                            "trans1_dens_coef_C4_ori",
                            "trans1_dens_coef_C5_ori"};
    // For measid 8 with ident 1 the process value page adds the third totalizer output to these
    // two.
    const V processValues = {"func1_AI_out_value", "std_Tot1_Outvalue>func2_TOT_total_value"};
    // phys_measid is read before phys_ident_number.
    const V bothRead = {"phys_measid", "phys_ident_number"};
    const PageCase cases[] = {
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp, {{measid, 8}, {ident, 1}}, profibus83, bothRead},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp, {{measid, 8}, {ident, 0}}, profibusFour, bothRead},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp, {{measid, 4}, {ident, 1}}, profibusFour, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter, {},
         {"Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen",
          "Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE",
          "Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Ref_Parameter",
          "Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich",
          "Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Druckkorrektur"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter, {{measid, 8}},
         {"Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_Einstellungen"}, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter, {{measid, 4}}, systemParameters80, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter, {{measid, 0}}, systemParameters80, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_Einstellungen, {{measid, 8}},
         {"std_DevMat_V8H0>trans1_install_direction_sensor", "trans1_measurement_mode", "trans1_density_damping",
          "std_DevMat_V8H1>trans1_system_damping", "std_DevMat_V8H3>trans1_positive_zero_return (ro)"},
         {}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data, {{measid, 4}}, sensorData80, {"phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data, {{measid, 8}},
         {"Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen",
          "Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Durchfluss_Koef",
          "Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Dichte_Koef",
          "Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Zusatz_koef"},
         {"phys_measid", "phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data, {{measid, 6}}, {}, {"phys_measid", "phys_measid"}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_System, {{measid, 4}},
         {"Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen", "Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb"}, {}},
        {Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info, {{measid, 4}},
         {"Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor",
          "Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker",
          "Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module"},
         {}},
        {Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function_Profibus_dp, {{measid, 8}, {ident, 1}},
         {processValues[0], processValues[1], "std_Tot3_Outvalue>func4_TOT_total_value"}, bothRead},
        {Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function_Profibus_dp, {{measid, 8}, {ident, 0}},
         processValues, bothRead},
        {Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function_Profibus_dp, {{measid, 4}, {ident, 1}},
         processValues, {"phys_measid"}},
        // The process parameters are the same for every variant; only the density adjustment is read only.
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Prozessparameter, {{measid, 4}},
         {"std_DevMat_V3H0>trans1_assign_low_flow_cutoff", "std_DevMat_V3H2>trans1_on_value_low_flow_cutoff",
          "std_DevMat_V3H3>trans1_off_value_low_flow_cutoff",
          "std_trans1_empty_pipe_detection>trans1_empty_pipe_detection",
          "std_DevMat_V3H5_VH_KV80_83>trans1_empty_pipe_adjust_value",
          "std_DevMat_V3H6_VH_KV80_83>trans1_full_pipe_adjust_value",
          "std_trans1_epd_response_time>trans1_epd_response_time", "local_trans1_zero_point_adjust",
          "trans1_density_ref_value (ro)", "trans1_service_testpoint_assign (ro)", "trans1_density_adjust_assign (ro)",
          "trans1_restore_origin (ro)", "dummy_pressure_mode>trans1_pressure_mode", "dummy_pressure>trans1_pressure"},
         {}},
    };
    for (const PageCase& c : cases) check(c);
}

// The same communication pages are expected for ident 0 and ident 1, and none of them reads a
// value.
TEST_F(ServicePages, CommunicationPagesAskForNoValue) {
    const V settings = {"std_DevMat_VAH0>phys_tag_desc", "std_DevMat_V7H0>phys_bus_address",
                        "std_DevMat_V6H0>phys_hw_write_protection"};
    const V operation = {"phys_ident_number (ro)", "phys_pa_set_unit_to_bus_offline"};
    const V information = {"std_DevMat_V7H1>phys_blk_profile_rev", "std_DevMat_V7H2>trans1_actual_baudrate",
                           "std_DevMat_V7H3>trans1_device_id"};
    // The Kommunikation page is the Einstellungen, Betriebsmodus and Information entries joined in
    // that order. The Information page itself adds one more member at the end.
    V communication = settings;
    communication.insert(communication.end(), operation.begin(), operation.end());
    communication.insert(communication.end(), information.begin(), information.end());
    V informationPage = information;
    informationPage.push_back("std_DevMat_V7H4>trans1_check_configuration");
    // The ident is set by the Kommunikation and Betriebsmodus cases only; the other pages are
    // checked under whatever ident is set at that point.
    for (int identNumber : {0, 1}) {
        const PageCase cases[] = {
            {Id::Tab_s_QXV_QZT_Conf_Basic_function_Kommunikation, {{ident, identNumber}}, communication, {}},
            {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Einstellungen, {}, settings, {}},
            {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Funktionsbloecke, {}, {}, {}},
            {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Betriebsmodus, {{ident, identNumber}}, operation, {}},
            {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Information, {}, informationPage, {}},
        };
        for (const PageCase& c : cases) check(c);
    }
}

// Each totalizer page reads its own channel and shows the unit only while a channel is counted.
TEST_F(ServicePages, TotalizerPagesShowTheUnitWhileAChannelIsSelected) {
    // Names one totalizer by its block prefix, overflow item and channel item. It lists the pages
    // that show the full entry list and the value page that shows only the total.
    struct Totalizer {
        std::string block, overflow;
        Id channel;
        std::vector<Id> pages;
        Id valuePage;
    };
    // func2 has two full pages and the others one each, four in all, matching the four labels
    // taken in order below.
    const Totalizer totalizers[] = {
        {"func2", "TOT1_overflow", Id::func2_TOT_channel_new,
         {Id::Tab_s_QXV_QZT_Conf_Basic_function_Summenzaehler, Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1},
         Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1_value},
        {"func3", "TOT2_overflow", Id::func3_TOT_channel_new, {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator2},
         Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator2_value},
        {"func4", "TOT3_overflow", Id::func4_TOT_channel_new, {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator3},
         Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator3_value},
    };
    // The expected labels in the order the pages are visited: func2's two pages, then func3's,
    // then func4's.
    const std::string labels[] = {"Totalizer  |de|Summenz\xE4hler", "Totalizer 1  |de|Summenz\xE4hler 1",
                                  "Totalizer 2  |de|Summenz\xE4hler 2", "Totalizer 3  |de|Summenz\xE4hler 3"};
    std::size_t page = 0;
    for (const Totalizer& t : totalizers) {
        // Builds the expected list: total value, overflow, channel, the unit only when withUnit is
        // true, then the three operation members. For func3 with a unit the list starts
        // "func3_TOT_total_value", "TOT2_overflow", "func3_TOT_channel_new", "func3_TOT_unit_tot",
        // "std_func3_TOT_set_tot>func3_TOT_set_tot".
        const auto expected = [&](bool withUnit) {
            V out = {t.block + "_TOT_total_value", t.overflow, name(t.channel)};
            if (withUnit) out.push_back(t.block + "_TOT_unit_tot");
            for (const char* op : {"set_tot", "preset_tot", "mode_tot"})
                out.push_back("std_" + t.block + "_TOT_" + op + ">" + t.block + "_TOT_" + op);
            return out;
        };
        for (Id id : t.pages) {
            // A channel of 0 shows no unit; each of the nonzero values 277, 273, 398 and 5 shows
            // it.
            for (int value : {0, 277, 273, 398, 5}) {
                // The other totalizers' channels stand opposite, so that a page reading the wrong one shows it.
                for (Id other : {Id::func2_TOT_channel_new, Id::func3_TOT_channel_new, Id::func4_TOT_channel_new})
                    set(other, CDDCommonVariant(DDLong{value == 0 ? 277 : 0}));
                // The page must read exactly its own channel once.
                check({id, {{t.channel, value}}, expected(value != 0), {name(t.channel)}});
            }
            // The label is checked once per page, after all channel values have been tried.
            const auto menu = calc<CDDMenu>(id);
            ASSERT_TRUE(menu->label().has_value());
            EXPECT_EQ(menu->label()->str(), labels[page++]);
        }
        // The value page lists only the total value and reads nothing.
        check({t.valuePage, {}, {t.block + "_TOT_total_value"}, {}});
        EXPECT_TRUE(host().transcript.empty());
        // All three value pages share one label.
        EXPECT_EQ(calc<CDDMenu>(t.valuePage)->label()->str(),
                  "Totalizer Value  |de|Z\xE4hlwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador");
    }
}

// A matrix member costs three container requests and carries the member's texts.
TEST_F(ServicePages, MemberEntryTakesItsItemAndTextsFromTheCollection) {
    set(measid, CDDCommonVariant(DDLong{4}));
    // With measid 4 the Add_line page lists a single member entry. Computing it reads phys_measid,
    // then asks for the collection, the member and the collection again, each request after its
    // own definition container request.
    const auto menu = calc<CDDMenu>(Id::Tab_s_QXV_QZT_Conf_Display_Add_line);
    const Calls expected = {
        {"getDefinitionContainer", ""}, {"getVariableValue", "phys_measid"},
        {"getDefinitionContainer", ""}, {"getCollectionObject", "profil_par"},
        {"getDefinitionContainer", ""}, {"getCollectionMember", "profil_par.std_Zuordnung_Zeile2"},
        {"getDefinitionContainer", ""}, {"getCollectionObject", "profil_par"},
    };
    EXPECT_EQ(host().transcript, expected);
    // One item, as in the measid 4 Add_line case above.
    ASSERT_EQ(menu->getMenuItems()->items().size(), 1u);
    const CDDMenuItem& e = menu->getMenuItems()->items().front();
    // The definition is the item the member denotes, not the member's own name.
    EXPECT_EQ(e.definition()->getName().str(), "phys_hmi_assign_line_2");
    ASSERT_TRUE(e.description().has_value());
    // The description is the member's text. The help is present but empty, so it is not the same
    // as missing help.
    EXPECT_EQ(e.description()->str(), "Add. Line  |de| Zusatzzeile");
    ASSERT_TRUE(e.help().has_value());
    EXPECT_EQ(e.help()->str(), "");
}

}  // namespace
}  // namespace service_pages_test
