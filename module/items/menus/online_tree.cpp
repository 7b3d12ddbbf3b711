// The online configuration tree below the online root: the standard view with its
// configuration branches, the profile view with its input, output and identification tabs,
// and the host's write-locking dialog. The _Profile_Mode roots stand in for the plain ones
// under the profile ident number (chosen by validity) and lead to the profile's forms.
#include "items/device/matrix_collection.h"
#include "items/forms/forms.h"
#include "items/menus/function_blocks.h"
#include "items/menus/menu_items.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"

namespace dtm::items::menus {

using namespace forms;
using device::kMatrix;
using shared::join;

namespace {

using shared::kAtServiceLevel;
using shared::kManufacturerIdent;
using shared::kVariant80;
using shared::kVariant83;
using shared::kVariant83Manufacturer;

// clang-format off
constexpr auto kStandardView = "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
                               "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)"sv;
constexpr auto kProfileView = "Coriolis Flowmeter  |de|Coriolis Durchfluß-Meßeinrichtung"sv;
constexpr auto kBasicFunction = "Basic function  |de|Grundfunktion"sv;
constexpr auto kProfibus = "PROFIBUS-DP/PA  |de|PROFIBUS-DP/PA  |fr|PROFIBUS-DP/PA  |it|PROFIBUS-DP/PA"sv;
constexpr auto kOutput = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida"sv;

// The standard view: four branches on the 83 variant, one flat list of pages on the 80; the
// service page only at service access.
constexpr auto standardView(Id root, Id basicFunction) {
    return std::to_array<Step>({
    item(root), label(kStandardView), menuItems(),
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

constexpr auto profileView(Id root, Id output) {
    return std::to_array<Step>({
    item(root), label(kProfileView), menuItems(),
        entry(Id::Tab_s_ident_ONLINE), entry(Id::Tab_s_input_ONLINE), entry(output), entry(Id::Tab_s_certificates_ONLINE),
        access(ddAccessTypeOnline),
    });
}

constexpr auto basicFunction(Id page, Id profibus) {
    return std::to_array<Step>({
    item(page), label(kBasicFunction), menuItems(),
        entry(profibus),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_ONLINE),
        access(ddAccessTypeOnline),
    });
}

constexpr auto kProfibusSettings = std::to_array<Step>({
    entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE),
    entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE),
});
constexpr auto kProfibusModeAndInformation = std::to_array<Step>({
    entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE),
    entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Information_ONLINE),
    access(ddAccessTypeOnline),
});

constexpr auto kTop = join(
    standardView(Id::Tab_s_QXV_Std_Matrix_ONLINE, Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE),
    standardView(Id::Tab_s_QXV_Std_Matrix_ONLINE_Profile_Mode, Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE_Profile_Mode),
    profileView(Id::Tab_s_PA_Profil_ONLINE, Id::Tab_s_output_ONLINE),
    profileView(Id::Tab_s_PA_Profil_ONLINE_Profile_Mode, Id::Tab_s_output_ONLINE_Profile_Mode),
    basicFunction(Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE, Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE),
    basicFunction(Id::Tab_s_QXV_QZT_Conf_Basic_function_ONLINE_Profile_Mode,
                  Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode),
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE), label(kProfibus), menuItems()}),
        kProfibusSettings,
        std::to_array<Step>({
        If(kVariant83Manufacturer),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE),
        EndIf()}),
        kProfibusModeAndInformation,
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode), label(kProfibus), menuItems()}),
        kProfibusSettings,
        kProfibusModeAndInformation,
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Conf_Aplication_ONLINE), label("Application  |de|Anwendung"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_TESTPOINTS_ONLINE),
        entry(Id::Tab_s_QXV_QZT_MONITORING_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Gas_Measurement_ONLINE),
        access(ddAccessTypeOnline),
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_ONLINE),
        label("Process parameter  |de|Prozessparameter"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Druckkorrektur_ONLINE),
        access(ddAccessTypeOnline),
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
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_ONLINE),
        label("System parameter  |de|Systemparameter"sv), menuItems(),
        If(kVariant83),
            entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_Einstellungen_ONLINE),
        Else(),
            member(kMatrix, "std_DevMat_V8H0"sv),
            entry(Id::trans1_measurement_mode),
            member(kMatrix, "std_DevMat_V8H3"sv),
            member(kMatrix, "std_DevMat_V8H1"sv),
            entry(Id::trans1_density_damping),
        EndIf(),
        access(ddAccessTypeOnline),
    }));

// The local display and the measured variables.
constexpr Step kDisplayAndMeasuredVariables[] = {
    item(Id::Tab_s_QXV_QZT_Conf_Display_ONLINE),
        label("User interface  |de|Anzeige"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Control_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_ONLINE),
        access(ddAccessTypeOnline),
    // The 80 variant has no multiplex of the display lines.
    item(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_ONLINE),
        label("Addition line  |de|Zusatzzeile  |fr|Ligne additionn.  |it|Linea addizion."sv), menuItems(),
        If(kVariant83),
            entry(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Konfiguration_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Multiplex_ONLINE),
        Else(),
            member(kMatrix, "std_Zuordnung_Zeile2"sv),
        EndIf(),
        access(ddAccessTypeOnline),
    item(Id::Tab_s_QXV_QZT_Conf_Display_Control_ONLINE),
        label("Control  |de|Bedienung"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Control_EntVerriegelung_ONLINE),
        access(ddAccessTypeOnline),
    item(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_ONLINE),
        label("Information line  |de|Infozeile  |fr|Ligne information  |it|Linea informazione"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Konfiguration_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Multiplex_ONLINE),
        access(ddAccessTypeOnline),
    item(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_ONLINE),
        label("Main line  |de|Hauptzeile  |fr|Ligne principale  |it|Linea principale"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration_ONLINE),
        If(kVariant83), entry(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Multiplex_ONLINE), EndIf(),
        access(ddAccessTypeOnline),
    item(Id::Tab_s_QXV_QZT_Conf_Measured_var_ONLINE),
        label("Measured variables  |de|Messgrössen"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_ONLINE),
        access(ddAccessTypeOnline),
    // Two tests in a row: a variant that is neither 80 nor 83 gets no entries.
    item(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_ONLINE),
        label("System units  |de|Systemeinheiten  |fr|Choix unités  |it|Unità sistema"sv), menuItems(),
        If(kVariant80),
            entry(Id::trans1_mass_flow_units),
            member(kMatrix, "std_DevMat_V1H1"sv),
            entry(Id::trans1_density_units),
            entry(Id::trans1_temperature_units),
            member(kMatrix, "std_DevMat_V1H4"sv),
            member(kMatrix, "dummy_pressure_unit"sv),
        EndIf(),
        If(kVariant83),
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Einstellungen_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE),
        EndIf(),
        access(ddAccessTypeOnline),
};

// Service, supervision and version pages.
constexpr Step kServiceAndSupervision[] = {
    item(Id::Tab_s_QXV_QZT_Conf_Service_Analyse_ONLINE),
        label("Service + Analysis  |de|Service + Analyse  |fr|Maintenance  |it|Service / Analis"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Aplication_ONLINE),
        access(ddAccessTypeOnline),
    // The 80 variant shows its supervision values here, the 83 variant behind two lower pages.
    item(Id::Tab_s_QXV_QZT_Conf_Supervision_ONLINE),
        label("Supervision  |de|Überwachung"sv), menuItems(),
        If(kVariant80),
            member(kMatrix, "std_phys_actual_error_code"sv),
            member(kMatrix, "std_phys_prev_sys_cond"sv),
            member(kMatrix, "std_Service_V0H3"sv),
            entry(Id::trans1_system_reset),
            entry(Id::phys_factory_reset),
            If(kAtServiceLevel),
                entry(Id::phys_troubleshooting),
                member(kMatrix, "std_Operating_hours"sv),
            EndIf(),
        Else(),
            entry(Id::Tab_s_QXV_QZT_Conf_Supervision_System_ONLINE),
            entry(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_ONLINE),
        EndIf(),
        access(ddAccessTypeOnline),
    item(Id::Tab_s_QXV_QZT_Conf_Supervision_System_ONLINE),
        label("System  |de|System  |fr|Système  |it|Sistema"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb_ONLINE),
        access(ddAccessTypeOnline),
    item(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_ONLINE),
        label("Version info  |de|Version-Info"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker_ONLINE),
        entry(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module_ONLINE),
        access(ddAccessTypeOnline),
};

// The profile view's tabs: the output lists the block tabs in the order of the block numbers
// the ident-number choice gives them.
constexpr auto kProfileTabs = join(
    std::to_array<Step>({
    item(Id::Tab_s_input_ONLINE),
        label("Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"sv), menuItems(),
        entry(Id::Tab_s_trans1_ONLINE),
        access(ddAccessTypeOnline),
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
    item(Id::Tab_s_output_ONLINE), label(kOutput), menuItems(),
        entry(kMassFlow.tab),
        If(kManufacturerIdent)}),
            blockEntries<&BlockPages::tab, 1>(kNineBlocks),
        std::to_array<Step>({Else()}),
            blockEntries<&BlockPages::tab, 1>(kProfileBlocks),
        std::to_array<Step>({EndIf(),
        access(ddAccessTypeOnline),
    item(Id::Tab_s_output_ONLINE_Profile_Mode), label(kOutput), menuItems()}),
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

std::vector<ItemBinding> onlineTree() {
    return concat({bindSteps(kTop), bindSteps(kDisplayAndMeasuredVariables), bindSteps(kServiceAndSupervision),
                   bindSteps(kProfileTabs)});
}

}  // namespace dtm::items::menus
