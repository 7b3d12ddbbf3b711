// The service tool's offline pages of the basic function (PROFIBUS, totalizers, process and
// system parameters, sensor data), the supervision pages and the process values over PROFIBUS.
#include "items/device/device_items.h"
#include "items/device/matrix_collection.h"
#include "items/device/service_pages.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/menus/config_pages.h"
#include "items/menus/twin_pages.h"
#include "items/totalizer/config_tabs.h"
#include "items/totalizer/totalizer.h"

namespace dtm::items::device {

using namespace forms;
using shared::join;

namespace {

// ---- Totalizer pages, one form for the three totalizer blocks ----

constexpr std::array<Step, 5> valuePage(Id page, const totalizer::Totalizer& block) {
    // Builds the short page that shows one totalizer block's total: the item, offline access, the
    // label, menuItems() and a single entry for block.id.total_value. The size 5 is written out,
    // so adding a step to the brace list also needs the array size raised. Only the block's id is
    // read, so one function serves kTotalizer2, kTotalizer3 and kTotalizer4 alike.
    return {item(page), access(ddAccessTypeOffline),
            label("Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador"sv),
            menuItems(), entry(block.id.total_value)};
}

// The numbering is offset by one: the PROFIBUS pages Totalisator1, 2 and 3 use kTotalizer2, 3 and
// 4, and each is followed by its value page. The basic function's own totalizer page
// (Summenzaehler) also uses kTotalizer2 but takes menus::kTotalizerTitle, whereas the three
// PROFIBUS pages take their block's title. A change to this mapping must keep each page and its
// value page on the same block, or the total shown would belong to another totalizer.
constexpr auto kTotalizerPages = join(
    totalizer::totalizerPage<totalizer::kTotalizer2>(Id::Tab_s_QXV_QZT_Conf_Basic_function_Summenzaehler,
                                                     menus::kTotalizerTitle, ddAccessTypeOffline),
    totalizer::totalizerPage<totalizer::kTotalizer2>(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1,
                                                     totalizer::kTotalizer2.title, ddAccessTypeOffline),
    valuePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1_value, totalizer::kTotalizer2),
    totalizer::totalizerPage<totalizer::kTotalizer3>(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator2,
                                                     totalizer::kTotalizer3.title, ddAccessTypeOffline),
    valuePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator2_value, totalizer::kTotalizer3),
    totalizer::totalizerPage<totalizer::kTotalizer4>(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator3,
                                                     totalizer::kTotalizer4.title, ddAccessTypeOffline),
    valuePage(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator3_value, totalizer::kTotalizer4));

// ---- PROFIBUS communication ----

// clang-format off
constexpr auto kBusOperation = std::to_array<Step>({
    readOnly(Id::phys_ident_number),
    entry(Id::phys_pa_set_unit_to_bus_offline),
});
// Closes a page with offline access after shared entry lists have been spliced in. In
// kCommunicationPages each page is opened by a small array holding item, label and menuItems, and
// its entries come from shared arrays. This one-step array then ends the page; join only
// concatenates, so without it that page would get no access step. The communication page lists the
// PROFIBUS settings, kBusOperation and the bus information. The configuration page lists the
// settings, the operation page kBusOperation, and the information page the PROFIBUS information.
// The function-blocks page sets its access directly and lists no entries.
constexpr auto kOfflineLast = std::to_array<Step>({access(ddAccessTypeOffline)});

// The communication page gathers the PROFIBUS pages' items, all but the configuration check.
constexpr auto kCommunicationPages = join(
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Kommunikation),
        label(menus::kCommunicationTitle), menuItems()}),
        menus::kProfibusSettingsEntries, kBusOperation, menus::kBusInformationEntries, kOfflineLast,
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Einstellungen),
        label(kConfigurationLabel), menuItems()}),
        menus::kProfibusSettingsEntries, kOfflineLast,
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Funktionsbloecke),
        label(menus::kFunctionBlocksTitle), menuItems(),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Betriebsmodus),
        label(kOperationLabel), menuItems()}),
        kBusOperation, kOfflineLast,
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Information),
        label(menus::kInformationTitle), menuItems()}),
        menus::kProfibusInformationEntries, kOfflineLast);

// ---- Basic function, supervision and process values ----

constexpr auto kBasicFunctionPages = join(
    menus::twin::profibus(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp,
                          Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Einstellungen,
                          Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator1,
                          Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator2,
                          Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator3,
                          Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Betriebsmodus,
                          Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Information, ddAccessTypeOffline),
    menus::twin::processParameter(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter,
                                  Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen,
                                  Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE,
                                  Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Ref_Parameter,
                                  Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich,
                                  Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Druckkorrektur, ddAccessTypeOffline),
    menus::twin::systemParameter(Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter,
                                 Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_Einstellungen,
                                 ddMenuItemQualificationTypeReadOnly, ddAccessTypeOffline),
    menus::twin::systemSettings(Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter_Einstellungen,
                                ddMenuItemQualificationTypeReadOnly, ddAccessTypeOffline),
    std::to_array<Step>({
    // The 80 variant shows the sensor's calibration data, mostly read only; the 83 variant
    // opens its pages; another variant value shows nothing.
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data),
        label("Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore"sv), menuItems(),
        If(kVariant80),
            member(kMatrix, "trans1_calibration_factor"sv, ddMenuItemQualificationTypeReadOnly),
            member(kMatrix, "std_DevMat_V9H2"sv),
            readOnly(Id::trans1_zero_point_qxv),
            member(kMatrix, "std_DevMat_V9H3"sv, ddMenuItemQualificationTypeReadOnly),
            readOnly(Id::trans1_flow_coef_temp_KM),
            readOnly(Id::trans1_flow_coef_temp_KM2),
            readOnly(Id::trans1_flow_coef_temp_KT),
            readOnly(Id::trans1_flow_coef_cal_temp_KD1),
            readOnly(Id::trans1_flow_coef_cal_temp_KD2),
            readOnly(Id::trans1_dens_coef_C0),
            readOnly(Id::trans1_dens_coef_C1),
            readOnly(Id::trans1_dens_coef_C2),
            readOnly(Id::trans1_dens_coef_C3),
            readOnly(Id::trans1_dens_coef_C4),
            readOnly(Id::trans1_dens_coef_C5),
    }),
            menus::kAdditionalCoefficientsEntries,
    std::to_array<Step>({
        Else(),
            If(kVariant83),
                entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen),
                entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Durchfluss_Koef),
                entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Dichte_Koef),
                entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Zusatz_koef),
            EndIf(),
        EndIf(),
        access(ddAccessTypeOffline),

    }),
    menus::twin::supervisionSystem(Id::Tab_s_QXV_QZT_Conf_Supervision_System,
                                   Id::Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen,
                                   Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb, ddAccessTypeOffline),
    menus::twin::versionInfo(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info,
                             Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor,
                             Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker,
                             Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module, ddAccessTypeOffline),
    std::to_array<Step>({
    // The third totalizer's total goes over the bus only where that totalizer is offered.
    item(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function_Profibus_dp),
        access(ddAccessTypeOffline), label("PROFIBUS-DP  |de|PROFIBUS-DP  |fr|PROFIBUS-DP  |it|PROFIBUS-DP"sv),
        menuItems(),
        entry(Id::func1_AI_out_value),
        member(kMatrix, "std_Tot1_Outvalue"sv),
        If(kVariant83Manufacturer), member(kMatrix, "std_Tot3_Outvalue"sv), EndIf(),

    // The density adjustment is started from its dialog; here it is only shown.
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Prozessparameter), label(menus::kProcessParametersTitle), menuItems()}),
        menus::kLowFlowCutoffEntries, menus::kEmptyPipeDetectionEntries,
    std::to_array<Step>({
        entry(Id::local_trans1_zero_point_adjust),
        readOnly(Id::trans1_density_ref_value),
        readOnly(Id::trans1_service_testpoint_assign),
        readOnly(Id::trans1_density_adjust_assign),
        readOnly(Id::trans1_restore_origin)}),
        menus::kPressureCorrectionEntries,
    std::to_array<Step>({access(ddAccessTypeOffline)}));
// clang-format on

}  // namespace

// Binds the totalizer, communication and basic-function step lists and joins them, in that order,
// into one vector for serviceTree. The step lists only make sense as whole joined sequences. In
// kBasicFunctionPages the sensor-data page opens If(kVariant80) in one array and splices
// menus::kAdditionalCoefficientsEntries inside that branch. It closes with Else(), a nested
// If(kVariant83) and two EndIf() in the next array, so those arrays must stay adjacent and in that
// order. The process-parameter page is the same: its entries span four spliced lists before the
// array holding its access step.
std::vector<ItemBinding> basicFunctionPages() {
    // The PROFIBUS pages that menus::twin::profibus is given in kBasicFunctionPages include the
    // three Totalisator ids, whose pages are written in kTotalizerPages.
    return concat({bindSteps(kTotalizerPages), bindSteps(kCommunicationPages), bindSteps(kBasicFunctionPages)});
}

}  // namespace dtm::items::device
