// The service tool's offline pages of measured values, units, the local display and the
// application branch's test points, monitoring and gas measurement.
#include "items/device/device_items.h"
#include "items/device/matrix_collection.h"
#include "items/device/service_pages.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"

namespace dtm::items::device {

using namespace forms;
using shared::join;

namespace {

// The application branch shows each set of sensor values twice: read only on the offline tab,
// editable on its online twin (which is still an offline page).
constexpr Id kTestPoints[] = {Id::oscill_frequency, Id::exciter_curr, Id::carr_tube_temp};
constexpr Id kMonitoring[] = {Id::monit_mode, Id::osc_amplitude, Id::gain_amplifier};

template <std::size_t N>
constexpr std::array<Step, N> entries(const Id (&listed)[N], std::uint8_t qualification) {
    std::array<Step, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = entry(listed[i], qualification);
    return out;
}

constexpr auto kTestpointsLabel = "Testpoints|de|Testpunkte"sv;
constexpr auto kMonitoringLabel = "Monitoring"sv;

// clang-format off
constexpr auto kApplicationTabs = join(
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_TESTPOINTS_ONLINE), access(ddAccessTypeOffline), label(kTestpointsLabel), menuItems()}),
        entries(kTestPoints, kNoQualification),
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_TESTPOINTS), access(ddAccessTypeOffline), label(kTestpointsLabel), menuItems()}),
        entries(kTestPoints, ddMenuItemQualificationTypeReadOnly),
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_MONITORING_ONLINE), access(ddAccessTypeOffline), label(kMonitoringLabel), menuItems()}),
        entries(kMonitoring, kNoQualification),
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_MONITORING), access(ddAccessTypeOffline), label(kMonitoringLabel), menuItems()}),
        entries(kMonitoring, ddMenuItemQualificationTypeReadOnly),
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Gas_Measurement), label("Gas measurement  |de|Gas Messung"sv), menuItems(),
        readOnly(Id::trans1_gas_mode),
        readOnly(Id::trans1_gas_type),
        readOnly(Id::trans1_sonic_velocity),
        readOnly(Id::trans1_temp_coeff_sonic_velocity),
        readOnly(Id::trans1_service_pressure_mode),
        readOnly(Id::trans1_service_pressure),
        access(ddAccessTypeOffline),
    }));

constexpr auto kMeasuredPages = std::to_array<Step>({
    // The special units stand in the catalogue only; the 83 variant has them.
    item(Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units),
        access(ddAccessTypeOffline), label("Special-units  |de|Spezialeinheiten"sv), menuItems(),
        If(kVariant83),
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units_freie_Einheit),
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units_Dichte),
        EndIf(),
    // Corrected volume flow and reference density exist on the 83 variant only.
    item(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values),
        label("Main values  |de|Hauptwerte"sv), menuItems(),
        entry(Id::trans1_mass_flow_value),
        entry(Id::trans1_volume_flow_value),
        If(kVariant83), entry(Id::trans1_corr_vol_flow_value), EndIf(),
        entry(Id::trans1_density),
        If(kVariant83), entry(Id::trans1_ref_density_value), EndIf(),
        entry(Id::trans1_temperature_value),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Einstellungen),
        label(kConfigurationLabel), menuItems(),
        member(kMatrix, "std_DevMat_V1H0"sv),
        member(kMatrix, "std_DevMat_V1H1"sv),
        entry(Id::trans1_unit_corr_vol_flow),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Zusatzeinstell),
        label("Additional Conf.  |de|Zusatz Einstell"sv), menuItems(),
        entry(Id::trans1_density_units),
        member(kMatrix, "trans1_unit_ref_density"sv),
        entry(Id::trans1_temperature_units),
        member(kMatrix, "std_DevMat_V1H4"sv),
        member(kMatrix, "dummy_pressure_unit"sv),
        access(ddAccessTypeOffline),
    // The free units are placeholders: each member denotes the not-available variable under its own text.
    item(Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units_freie_Einheit),
        access(ddAccessTypeOffline), label("Arbitrary Units  |de|Freie Einheit"sv), menuItems(),
        If(kVariant83),
            member(kMatrix, "mass5_text_unit_mass"sv),
            member(kMatrix, "mass5_factor_unit_mass"sv),
            member(kMatrix, "volume1_text_unit_volume"sv),
            member(kMatrix, "volume1_factor_unit_volume"sv),
            member(kMatrix, "density4_text_unit_density"sv),
            member(kMatrix, "density4_factor_unit_density"sv),
        EndIf(),
    item(Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units_Dichte),
        access(ddAccessTypeOffline), label("Density  |de|Dichte"sv), menuItems(),
        entry(Id::trans1_density),
});

constexpr auto kDisplayPages = std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Conf_Display_Control),
        label("Control  |de|Bedienung"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Control_EntVerriegelung),
        access(ddAccessTypeOffline),
    // Only the 83 variant multiplexes its lines.
    item(Id::Tab_s_QXV_QZT_Conf_Display_Main_line),
        label("Main line  |de|Hauptzeile  |fr|Ligne principale  |it|Linea principale"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration),
        If(kVariant83), entry(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Multiplex), EndIf(),
        access(ddAccessTypeOffline),
    // The 80 variant's second line has nothing to configure but its assignment.
    item(Id::Tab_s_QXV_QZT_Conf_Display_Add_line),
        label("Addition line  |de|Zusatzzeile  |fr|Ligne additionn.  |it|Linea addizion."sv), menuItems(),
        If(kVariant83),
            entry(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Konfiguration),
            entry(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Multiplex),
        Else(),
            member(kMatrix, "std_Zuordnung_Zeile2"sv),
        EndIf(),
        access(ddAccessTypeOffline),
    // Its validity hides the information line from the 80 variant.
    item(Id::Tab_s_QXV_QZT_Conf_Display_Info_line),
        label("Information line  |de|Infozeile  |fr|Ligne information  |it|Linea informazione"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Konfiguration),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Multiplex),
        access(ddAccessTypeOffline),

    item(Id::Tab_s_QXV_QZT_Conf_Display_Control_Betrieb),
        label(kOperationLabel), menuItems(),
        member(kMatrix, "std_Disp_V3H0"sv),
        entry(Id::local_access_code),
        entry(Id::local_define_private_code),
        member(kMatrix, "std_DevMat_V2H2"sv),
        access(ddAccessTypeOffline),
    // The 80 variant sets its codes here, the 83 variant damping and contrast.
    item(Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen),
        label("Basic config  |de|Grundeinstellungen"sv), menuItems(),
        member(kMatrix, "std_Disp_V3H0"sv),
        If(kVariant80),
            member(kMatrix, "std_DevMat_V2H0"sv),
            member(kMatrix, "std_DevMat_V2H1"sv),
            member(kMatrix, "std_DevMat_V2H2"sv),
        EndIf(),
        If(kVariant83),
            member(kMatrix, "std_Disp_V3H1"sv),
            member(kMatrix, "std_Disp_contrast"sv),
        EndIf(),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Display_Control_Betrieb2),
        label(kOperationLabel), menuItems(),
        member(kMatrix, "std_Test_Anzeige"sv),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Display_Control_EntVerriegelung),
        label("Un-/Locking  |de|Ent/Verriegelung"sv), menuItems(),
        entry(Id::local_access_code),
        entry(Id::local_define_private_code),
        entry(Id::trans1_status_access),
        access(ddAccessTypeOffline),
    // Both 100 % values are listed; each one's validity decides whether it shows.
    item(Id::Tab_s_QXV_QZT_Conf_Display_Control_Anzeige),
        label(kUserInterfaceLabel), menuItems(),
        member(kMatrix, "std_trans_hmi_assign_line"sv),
        member(kMatrix, "std_Zuordnung_Zeile2"sv),
        member(kMatrix, "std_Disp_V4H2"sv),
        entry(Id::phys_hmi_100pc_value),
        entry(Id::phys_hmi_100pc_value_for_massflow),
        member(kMatrix, "std_Disp_V3H1"sv),
        member(kMatrix, "std_Test_Anzeige"sv),
        member(kMatrix, "std_Disp_contrast"sv),
        access(ddAccessTypeOffline),

    // The display lines' configuration and multiplex pages.
    item(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration),
        label(kConfigurationLabel), menuItems(),
        member(kMatrix, "std_Disp_V4H0"sv),
        entry(Id::phys_hmi_100pc_value),
        entry(Id::phys_hmi_100pc_value_for_massflow),
        member(kMatrix, "std_Disp_V4H2"sv),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Multiplex),
        label("Multiplex"sv), menuItems(),
        member(kMatrix, "std_Disp_V5H0"sv),
        entry(Id::phys_hmi_mult_100pc_value),
        member(kMatrix, "std_Disp_V5H2"sv),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Konfiguration),
        label(kConfigurationLabel), menuItems(),
        member(kMatrix, "std_Disp_V6H0"sv),
        member(kMatrix, "std_Disp_V6H1"sv),
        member(kMatrix, "std_Disp_V6H2"sv),
        member(kMatrix, "std_Disp_V6H3"sv),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Multiplex),
        label("Multiplex"sv), menuItems(),
        member(kMatrix, "std_Disp_V7H0"sv),
        member(kMatrix, "std_Disp_V7H1"sv),
        member(kMatrix, "std_Disp_V7H2"sv),
        member(kMatrix, "std_Disp_V7H3"sv),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Konfiguration),
        label(kConfigurationLabel), menuItems(),
        member(kMatrix, "std_Disp_V8H0"sv),
        member(kMatrix, "std_Disp_V8H1"sv),
        member(kMatrix, "std_Disp_V8H2"sv),
        member(kMatrix, "std_Disp_V8H3"sv),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Multiplex),
        label("Multiplex"sv), menuItems(),
        member(kMatrix, "std_Disp_V9H0"sv),
        member(kMatrix, "std_Disp_V9H1"sv),
        member(kMatrix, "std_Disp_V9H2"sv),
        member(kMatrix, "std_Disp_V9H3"sv),
        access(ddAccessTypeOffline),
});
// clang-format on

}  // namespace

std::vector<ItemBinding> measuredAndDisplayPages() {
    return concat({bindSteps(kApplicationTabs), bindSteps(kMeasuredPages), bindSteps(kDisplayPages)});
}

}  // namespace dtm::items::device
