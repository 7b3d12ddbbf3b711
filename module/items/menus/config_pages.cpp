// The online configuration tree's leaf pages: the profile view's block, identification,
// certificate and transducer tabs, and the standard view's pages.
#include "items/analog_input/block12.h"
#include "items/analog_input/block13.h"
#include "items/analog_input/block14.h"
#include "items/analog_input/block15.h"
#include "items/analog_input/block5.h"
#include "items/analog_input/block6.h"
#include "items/analog_input/config_tabs.h"
#include "items/menus/config_pages.h"
#include "items/menus/twin_pages.h"
#include "items/menus/menu_items.h"
#include "items/physical/ident_tabs.h"
#include "items/shared/config_tabs.h"
#include "items/totalizer/config_tabs.h"
#include "items/transducer/config_tabs.h"

namespace dtm::items::menus {

using namespace forms;
using shared::join;
using shared::onlinePage;
using shared::Twin;

namespace {

// clang-format off
constexpr auto kProfilePages = join(
    onlinePage(Id::Tab_s_ident_opunit_ONLINE, physical::kOperationUnitTitle, physical::kOperationUnitEntries),
    onlinePage(Id::Tab_s_ident_device_ONLINE, physical::kDeviceTitle, physical::kDeviceEntries),
    onlinePage(Id::Tab_s_certificates_ONLINE, physical::kCertificatesTitle, physical::kCertificatesEntries),
    onlinePage(Id::Tab_s_control_param_trans1_ONLINE, transducer::kOperationParameterTitle,
               transducer::operationParameterEntries(kNoQualification)),
    onlinePage(Id::Tab_s_measrange_trans1_ONLINE, transducer::kMeasuringLimitsTitle,
               transducer::measuringLimitsEntries(kNoQualification)),
    onlinePage(Id::Tab_s_temperature_trans1_ONLINE, transducer::kTemperatureTitle,
               transducer::temperatureEntries(kNoQualification)),
    onlinePage(Id::Tab_s_density_trans1_ONLINE, transducer::kDensityTitle, transducer::kDensityTabEntries));

// Five read-only version pages, each an online page built from a title and an entry list in
// config_pages.h and joined into one step array. Identification entries on these pages appear only
// when trans1_status_access equals 2, so at other access levels the pages are shorter. At those
// levels the Amp. Version page also switches to its three-entry Else list.
constexpr auto kVersionPages = join(
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module_ONLINE, kIoModuleVersionTitle,
               kIoModuleVersionEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker_ONLINE, kAmplifierVersionTitle,
               kAmplifierVersionEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor_ONLINE, kSensorVersionInfoTitle,
               kSensorVersionInfoEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Amp_Version_ONLINE, kAmpVersionTitle, kAmpVersionEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Sensor_Version_ONLINE, kSensorVersionTitle, kSensorVersionEntries));

// On the Adjustment page OrIf widens the first condition, so access 2 or 1 takes the first branch.
// Both branches list trans1_zero_point_adjust, and only trans1_zero_point_qxv switches between
// editable and read-only. The density set points depend on the mode: trans1_mode_dens_adjust 0
// shows neither pair, 1 the first, 2 both. On the Prozessparameter page the If opened after
// kLowFlowCutoffEntries closes only in the last joined array. The low flow entries therefore
// always show, and the rest only when phys_measid is 4, so keep the pieces in this order.
constexpr auto kProcessPages = join(
    twin::gasMeasurement(Id::Tab_s_QXV_QZT_Gas_Measurement_ONLINE, kNoQualification, ddAccessTypeOnline),
    onlinePage(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values_ONLINE, kMainValuesTitle,
               kMainValuesEntries),
    // The zero point is writable from customer access on; the set points follow the adjustment mode.
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich_ONLINE,
               "Adjustment  |de|Abgleich"sv, std::to_array<Step>({
        If(Id::trans1_status_access, Cmp::Eq, 2), OrIf(Id::trans1_status_access, Cmp::Eq, 1),
            entry(Id::trans1_zero_point_adjust), entry(Id::trans1_zero_point_qxv),
        Else(),
            entry(Id::trans1_zero_point_adjust), readOnly(Id::trans1_zero_point_qxv),
        EndIf(),
        readOnly(Id::trans1_density), readOnly(Id::trans1_density_ref_upper_range_value),
        readOnly(Id::trans1_density_ref_lower_range_value),
        matrix("trans1_mode_dens_adjust"sv),
        If(Id::trans1_mode_dens_adjust, Cmp::Gt, 0),
            entry(Id::trans1_density_ref_value), entry(Id::trans1_service_testpoint_assign),
        EndIf(),
        If(Id::trans1_mode_dens_adjust, Cmp::Gt, 1),
            entry(Id::trans1_density_ref_2_value), entry(Id::trans1_service_testpoint_2_assign),
        EndIf(),
        entry(Id::trans1_density_adjust_assign), entry(Id::trans1_restore_origin)})),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Druckkorrektur_ONLINE,
               kPressureCorrectionTitle, kPressureCorrectionEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE, kConfigurationLabel,
               kProcessConfigurationEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE_ONLINE, kEmptyPipeDetectionTitle,
               kEmptyPipeDetectionEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE,
               kReferenceParametersTitle, kReferenceParametersEntries),
    // The 80 variant gathers every process parameter here.
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Prozessparameter_ONLINE, kProcessParametersTitle, join(
        kLowFlowCutoffEntries,
        std::to_array<Step>({If(Id::phys_measid, Cmp::Eq, 4)}),
        kEmptyPipeDetectionEntries,
        std::to_array<Step>({entry(Id::local_trans1_zero_point_adjust), entry(Id::trans1_density_ref_value),
                             entry(Id::trans1_service_testpoint_assign), entry(Id::trans1_density_adjust_assign),
                             entry(Id::trans1_restore_origin)}),
        kPressureCorrectionEntries,
        std::to_array<Step>({EndIf()}))));

// The Communication page and the Betriebsmodus page both list phys_ident_number and
// phys_pa_set_unit_to_bus_online. Only the Communication page shows the ident number as an
// editable entry. Each totalizer page takes its id and title from its descriptor. The last call
// reuses kTotalizer2's content under a separate page id and kTotalizerTitle, so a change to that
// totalizer's page shows on both pages.
constexpr auto kCommunicationPages = join(
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Kommunikation_ONLINE, kCommunicationTitle, join(
        kProfibusSettingsEntries,
        std::to_array<Step>({entry(Id::phys_ident_number), entry(Id::phys_pa_set_unit_to_bus_online)}),
        kBusInformationEntries)),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE, kOperationLabel,
               std::to_array<Step>({readOnly(Id::phys_ident_number), entry(Id::phys_pa_set_unit_to_bus_online)})),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE, kConfigurationLabel,
               kProfibusSettingsEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Funktionsbloecke_ONLINE, kFunctionBlocksTitle,
               std::to_array<Step>({entry(Id::trans1_block_selection), entry(Id::phys_pa_input_value),
                                    entry(Id::trans1_out_value), entry(Id::trans1_out_value_status_limit)})),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Information_ONLINE, kInformationTitle,
               kProfibusInformationEntries),
    totalizer::totalizerPage<totalizer::kTotalizer2>(totalizer::kTotalizer2.online.Profibus_dp_Totalisator_ONLINE,
                                                     totalizer::kTotalizer2.title, ddAccessTypeOnline),
    totalizer::totalizerPage<totalizer::kTotalizer3>(totalizer::kTotalizer3.online.Profibus_dp_Totalisator_ONLINE,
                                                     totalizer::kTotalizer3.title, ddAccessTypeOnline),
    totalizer::totalizerPage<totalizer::kTotalizer4>(totalizer::kTotalizer4.online.Profibus_dp_Totalisator_ONLINE,
                                                     totalizer::kTotalizer4.title, ddAccessTypeOnline),
    // The first totalizer once more, as the flat page list of the 80 variant shows it.
    totalizer::totalizerPage<totalizer::kTotalizer2>(Id::Tab_s_QXV_QZT_Conf_Basic_function_Summenzaehler_ONLINE,
                                                     kTotalizerTitle, ddAccessTypeOnline));

// Sensor data, system, unit, simulation and supervision pages. The system parameter settings page
// comes from twin::systemSettings, which, like twin::gasMeasurement, takes a qualification and an
// access type instead of a title and entries. The three simulation variables appear on the system
// simulation page and again, in a different order, on the supervision operation page.
constexpr auto kSystemPages = join(
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE, kDensityCoefficientsTitle,
               kDensityCoefficientsEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE, kFlowCoefficientsTitle,
               kFlowCoefficientsEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE, kConfigurationLabel,
               kSensorSettingsEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE, kAdditionalCoefficientsTitle,
               kAdditionalCoefficientsEntries),
    twin::systemSettings(Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_Einstellungen_ONLINE, kNoQualification,
                         ddAccessTypeOnline),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Einstellungen_ONLINE, kConfigurationLabel,
               kSystemUnitsEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE, kAdditionalUnitsTitle,
               kAdditionalUnitsEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Simulat_System_ONLINE, kSystemSimulationTitle, kSystemSimulationEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb_ONLINE, kOperationLabel,
               kSupervisionOperationEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen_ONLINE, kConfigurationLabel,
               kSupervisionSettingsEntries));

// Pages are told apart by id only. The three Konfiguration pages share kConfigurationLabel, the
// three Multiplex pages share kMultiplexTitle, and both Betrieb pages share kOperationLabel. The
// access code page is spelled out step by step instead of through onlinePage. It shows
// trans1_status_access read-only beside the two code entries; that variable also gates the
// service-only entries on other pages.
constexpr auto kDisplayPages = join(
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Konfiguration_ONLINE, kConfigurationLabel, kAddLineEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Multiplex_ONLINE, kMultiplexTitle, kAddLineMultiplexEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Display_Control_Anzeige_ONLINE, kUserInterfaceLabel, kUserInterfaceEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Display_Control_Betrieb_ONLINE, kOperationLabel, kDisplayOperationEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Display_Control_Betrieb2_ONLINE, kOperationLabel, kDisplayOperation2Entries),
    // The access code page alone sets its access before its entries.
    std::to_array<Step>({
        item(Id::Tab_s_QXV_QZT_Conf_Display_Control_EntVerriegelung_ONLINE),
            label("Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"sv),
            access(ddAccessTypeOnline), menuItems(),
            entry(Id::local_access_code), entry(Id::local_define_private_code), readOnly(Id::trans1_status_access)}),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen_ONLINE, kBasicSettingsTitle,
               kBasicSettingsEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Konfiguration_ONLINE, kConfigurationLabel, kInfoLineEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Multiplex_ONLINE, kMultiplexTitle, kInfoLineMultiplexEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration_ONLINE, kConfigurationLabel, kMainLineEntries),
    onlinePage(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Multiplex_ONLINE, kMultiplexTitle, kMainLineMultiplexEntries));
// clang-format on

}  // namespace

// Gathers every online configuration page. It takes the configuration tabs of six analog input
// blocks and three totalizers, each instantiated with Twin::Online, followed by the six page
// groups of this file. Each group is a constexpr step array, and the binding runs on every call,
// so each call builds its result afresh.
std::vector<ItemBinding> configPages() {
    // Groups are passed in this order, and the analog input blocks are listed 14, 13, 12, 6, 5,
    // 15, not in numeric order. Reordering the list changes the order of the bindings returned.
    return concat({
        bindSteps(analog_input::kConfigTabs<analog_input::kBlock14, Twin::Online>),
        bindSteps(analog_input::kConfigTabs<analog_input::kBlock13, Twin::Online>),
        bindSteps(analog_input::kConfigTabs<analog_input::kBlock12, Twin::Online>),
        bindSteps(analog_input::kConfigTabs<analog_input::kBlock6, Twin::Online>),
        bindSteps(analog_input::kConfigTabs<analog_input::kBlock5, Twin::Online>),
        bindSteps(analog_input::kConfigTabs<analog_input::kBlock15, Twin::Online>),
        bindSteps(totalizer::kConfigTabs<totalizer::kTotalizer2, Twin::Online>),
        bindSteps(totalizer::kConfigTabs<totalizer::kTotalizer3, Twin::Online>),
        bindSteps(totalizer::kConfigTabs<totalizer::kTotalizer4, Twin::Online>),
        bindSteps(kProfilePages),
        bindSteps(kVersionPages),
        bindSteps(kProcessPages),
        bindSteps(kCommunicationPages),
        bindSteps(kSystemPages),
        bindSteps(kDisplayPages),
    });
}

}  // namespace dtm::items::menus
