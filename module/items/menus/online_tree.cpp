// The online configuration tree below the online root: the standard view with its
// configuration branches, the profile view with its input, output and identification tabs,
// and the host's write-locking dialog. The _Profile_Mode roots stand in for the plain ones
// under the profile ident number (chosen by validity) and lead to the profile's forms.
#include "items/device/matrix_collection.h"
#include "items/forms/forms.h"
#include "items/menus/function_blocks.h"
#include "items/menus/menu_items.h"
#include "items/menus/twin_pages.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"

namespace dtm::items::menus {

using namespace forms;
using device::kMatrix;
using shared::join;

namespace {

using shared::kAtServiceLevel;
using shared::kVariant80;
using shared::kVariant83;

// clang-format off
// The standard view: four branches on the 83 variant, one flat list of pages on the 80; the
// service page only at service access.
constexpr auto standardView(Id root, Id basicFunction) {
    // Builds one root item whose entries depend on the variant. On the 83 it lists the
    // measured-variable, display, basic-function and supervision branches. There basicFunction is
    // the only page the caller chooses, so the plain and the profile-mode roots differ only in it.
    // Any device that fails the kVariant83 test gets the flat list, which uses fixed pages and
    // ignores basicFunction, so both roots show the same list. The service analysis page is added
    // under kAtServiceLevel in either branch. For example, the profile-mode root on the 83 leads
    // to the profile-mode basic function, whose PROFIBUS page lists one totalizer page.
    return std::to_array<Step>({
    item(root), label(kStandardViewLabel), menuItems(),
        If(kVariant83),
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Display_ONLINE),
            entry(basicFunction),
            entry(Id::Tab_s_QXV_QZT_Conf_Supervision_ONLINE),
            If(kAtServiceLevel), entry(Id::Tab_s_QXV_QZT_Conf_Service_Analyse_ONLINE), EndIf(),
        Else(),
            entry(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Display_Control_Betrieb_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Display_Control_Anzeige_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Summenzaehler_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Kommunikation_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Prozessparameter_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Supervision_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Simulat_System_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Sensor_Version_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Amp_Version_ONLINE),
            If(kAtServiceLevel), entry(Id::Tab_s_QXV_QZT_Conf_Service_Analyse_ONLINE), EndIf(),
        EndIf(),
        access(ddAccessTypeOnline),
    });
}

// Fixes the online ident, input and certificates tabs and online access, so the two profile views
// differ only in their output tab. Tab_s_output_ONLINE lists the block tabs through twin::output
// with BlockPages::tab. Tab_s_output_ONLINE_Profile_Mode lists only the tabs of kProfileBlocks:
// mass flow, density, temperature and totalizer 1. Both output tabs are defined in kProfileTabs.
constexpr auto profileView(Id root, Id output) {
    return twin::profileView(root, Id::Tab_s_ident_ONLINE, Id::Tab_s_input_ONLINE, output,
                             Id::Tab_s_certificates_ONLINE, ddAccessTypeOnline);
}

// The plain root and its profile-mode stand-in differ in their PROFIBUS page.
constexpr auto basicFunction(Id page, Id profibus) {
    // The process-parameter, system-parameter and sensor-data pages passed here are the same for
    // both roots, and each is defined once in kTop. A change to one of them therefore shows under
    // both the plain and the profile-mode basic function.
    return twin::basicFunction(page, profibus, Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_ONLINE,
                               Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE,
                               Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_ONLINE, ddAccessTypeOnline);
}

constexpr auto kTop = join(
    standardView(Id::Tab_s_QXV_Std_Matrix_ONLINE, Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE),
    standardView(Id::Tab_s_QXV_Std_Matrix_ONLINE_Profile_Mode, Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE_Profile_Mode),
    profileView(Id::Tab_s_PA_Profil_ONLINE, Id::Tab_s_output_ONLINE),
    profileView(Id::Tab_s_PA_Profil_ONLINE_Profile_Mode, Id::Tab_s_output_ONLINE_Profile_Mode),
    basicFunction(Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE, Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE),
    basicFunction(Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE_Profile_Mode,
                  Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode),
    twin::profibus(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE,
                   Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE,
                   Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE,
                   Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE,
                   Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE,
                   Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE,
                   Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Information_ONLINE, ddAccessTypeOnline),
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode), label(kProfibusLabel), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Information_ONLINE),
        access(ddAccessTypeOnline),
    }),
    twin::application(Id::Tab_s_QXV_QZT_Conf_Aplication_ONLINE, Id::Tab_s_QXV_QZT_TESTPOINTS_ONLINE,
                      Id::Tab_s_QXV_QZT_MONITORING_ONLINE, Id::Tab_s_QXV_QZT_Gas_Measurement_ONLINE, ddAccessTypeOnline),
    twin::processParameter(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_ONLINE,
                           Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE,
                           Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE_ONLINE,
                           Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE,
                           Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich_ONLINE,
                           Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Druckkorrektur_ONLINE,
                           ddAccessTypeOnline),
    std::to_array<Step>({
    // The 80 variant shows its sensor data here; the coefficients are factory values.
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_ONLINE),
        label("Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore"sv), menuItems(),
        If(kVariant80),
            entry(Id::trans1_k_factor),
            entry(Id::trans1_zero_point_adjust),
            entry(Id::trans1_zero_point_qxv),
            member(kMatrix, "std_DevMat_V9H3"sv),
            readOnly(Id::trans1_flow_coef_temp_KM),
            readOnly(Id::trans1_flow_coef_temp_KM2),
            readOnly(Id::trans1_flow_coef_temp_KT),
            readOnly(Id::trans1_flow_coef_cal_temp_KD1),
            readOnly(Id::trans1_flow_coef_cal_temp_KD2),
            entry(Id::trans1_dens_coef_C0),
            entry(Id::trans1_dens_coef_C1),
            entry(Id::trans1_dens_coef_C2),
            entry(Id::trans1_dens_coef_C3),
            entry(Id::trans1_dens_coef_C4),
            entry(Id::trans1_dens_coef_C5),
            entry(Id::trans1_meas_tube_temp_min),
            entry(Id::trans1_meas_tube_temp_max),
            entry(Id::trans1_carrier_temp_min),
            entry(Id::trans1_carrier_temp_max),
            entry(Id::trans1_dens_coef_C0_ori),
            entry(Id::trans1_dens_coef_C1_ori),
            entry(Id::trans1_dens_coef_C2_ori),
            entry(Id::trans1_dens_coef_C3_ori),
            entry(Id::trans1_dens_coef_C4_ori),
            entry(Id::trans1_dens_coef_C5_ori),
        Else(),
            If(kVariant83),
                entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE),
                entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE),
                entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE),
                entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE),
            EndIf(),
        EndIf(),
        access(ddAccessTypeOnline),
    }),
    twin::systemParameter(Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE,
                          Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_Einstellungen_ONLINE,
                          kNoQualification, ddAccessTypeOnline));

// The local display and the measured variables.
constexpr auto kDisplayAndMeasuredVariables = join(
    twin::userInterface(Id::Tab_s_QXV_QZT_Conf_Display_ONLINE, Id::Tab_s_QXV_QZT_Conf_Display_Control_ONLINE,
                        Id::Tab_s_QXV_QZT_Conf_Display_Main_line_ONLINE, Id::Tab_s_QXV_QZT_Conf_Display_Add_line_ONLINE,
                        Id::Tab_s_QXV_QZT_Conf_Display_Info_line_ONLINE, ddAccessTypeOnline),
    twin::addLine(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_ONLINE, Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Konfiguration_ONLINE,
                  Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Multiplex_ONLINE, ddAccessTypeOnline),
    twin::displayControl(Id::Tab_s_QXV_QZT_Conf_Display_Control_ONLINE,
                         Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen_ONLINE,
                         Id::Tab_s_QXV_QZT_Conf_Display_Control_EntVerriegelung_ONLINE, ddAccessTypeOnline),
    twin::infoLine(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_ONLINE, Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Konfiguration_ONLINE,
                   Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Multiplex_ONLINE, ddAccessTypeOnline),
    twin::mainLine(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_ONLINE, Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration_ONLINE,
                   Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Multiplex_ONLINE, ddAccessTypeOnline),
    twin::measuredVariables(Id::Tab_s_QXV_QZT_Conf_Measured_var_ONLINE,
                            Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values_ONLINE,
                            Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_ONLINE, ddAccessTypeOnline),
    twin::systemUnits(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_ONLINE,
                      Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Einstellungen_ONLINE,
                      Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE, ddAccessTypeOnline));

// Service, supervision and version pages.
constexpr auto kServiceAndSupervision = join(
    twin::serviceAnalysis(Id::Tab_s_QXV_QZT_Conf_Service_Analyse_ONLINE, Id::Tab_s_QXV_QZT_Conf_Aplication_ONLINE,
                          ddAccessTypeOnline),
    twin::supervision(Id::Tab_s_QXV_QZT_Conf_Supervision_ONLINE, Id::Tab_s_QXV_QZT_Conf_Supervision_System_ONLINE,
                      Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_ONLINE, kNoQualification, ddAccessTypeOnline),
    twin::supervisionSystem(Id::Tab_s_QXV_QZT_Conf_Supervision_System_ONLINE,
                            Id::Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen_ONLINE,
                            Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb_ONLINE, ddAccessTypeOnline),
    twin::versionInfo(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_ONLINE,
                      Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor_ONLINE,
                      Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker_ONLINE,
                      Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module_ONLINE, ddAccessTypeOnline));

// The profile view's tabs: the output lists the block tabs in the order of the block numbers
// the ident-number choice gives them.
constexpr auto kProfileTabs = join(
    twin::input(Id::Tab_s_input_ONLINE, Id::Tab_s_trans1_ONLINE, shared::Twin::Online),
    std::to_array<Step>({
    item(Id::Tab_s_trans1_ONLINE),
        label("Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"sv), menuItems(),
        entry(Id::trans1_st_rev),
        entry(Id::trans1_low_flow_cutoff),
        entry(Id::trans1_measurement_mode),
        entry(Id::trans1_flow_direction),
        entry(Id::Tab_s_control_param_trans1_ONLINE),
        entry(Id::Tab_s_measrange_trans1_ONLINE),
        entry(Id::Tab_s_temperature_trans1_ONLINE),
        entry(Id::Tab_s_density_trans1_ONLINE),
        access(ddAccessTypeOnline),
    }),
    twin::output<&BlockPages::tab>(Id::Tab_s_output_ONLINE, shared::Twin::Online),
    std::to_array<Step>({
    item(Id::Tab_s_output_ONLINE_Profile_Mode), label(kOutputLabel), menuItems()}),
        blockEntries<&BlockPages::tab>(kProfileBlocks),
        std::to_array<Step>({
        access(ddAccessTypeOnline),
    item(Id::Tab_s_ident_ONLINE),
        label("Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación"sv),
        menuItems(),
        entry(Id::Tab_s_ident_opunit_ONLINE),
        entry(Id::Tab_s_ident_device_ONLINE),
        access(ddAccessTypeOnline),
    // The host's write-locking function: the device's write locking with the access-code entries.
    item(Id::OnlineDialog_write_locking),
        label(shared::kWriteLockingLabel), help(shared::kWriteLockingHelp), access(ddAccessTypeOnline), menuItems(),
        entry(Id::phys_write_locking),
        entry(Id::phys_hw_write_protection),
        entry(Id::local_access_code),
        entry(Id::local_define_private_code),
        readOnly(Id::trans1_status_access),
    }));
// clang-format on

}  // namespace

// Binds the four groups in the order top, display and measured variables, service and supervision,
// then profile tabs. Steps belong to the item last opened, so the profile-mode output tab spans
// three join pieces: its head, the four block tabs from blockEntries, and the access step. That
// access step opens the last piece, which goes on with the identification tab and the
// write-locking dialog. If the access step moves, it attaches to a different item.
std::vector<ItemBinding> onlineTree() {
    return concat({bindSteps(kTop), bindSteps(kDisplayAndMeasuredVariables), bindSteps(kServiceAndSupervision),
                   bindSteps(kProfileTabs)});
}

}  // namespace dtm::items::menus
