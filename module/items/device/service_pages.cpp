// The service tool's offline pages of measured values, units, the local display and the
// application branch's test points, monitoring and gas measurement.
#include "items/device/device_items.h"
#include "items/device/matrix_collection.h"
#include "items/device/service_pages.h"
#include "items/forms/forms.h"
#include "items/menus/config_pages.h"
#include "items/menus/twin_pages.h"
#include "items/shared/config_tabs.h"
#include "items/shared/fragments.h"

namespace dtm::items::device {

using namespace forms;
using shared::accessLastPage;
using shared::join;

namespace {

// The application branch shows each set of sensor values twice: read only on the offline tab,
// editable on its online twin (which is still an offline page).
constexpr Id kTestPoints[] = {Id::oscill_frequency, Id::exciter_curr, Id::carr_tube_temp};
// The order here is the order of the monitoring entries on both tabs, because entries() keeps each
// index; an id added here appears on the online twin and on the read-only tab alike.
constexpr Id kMonitoring[] = {Id::monit_mode, Id::osc_amplitude, Id::gain_amplifier};

// Turns a list of ids into a page body of entry steps that all carry the same qualification. N is
// taken from the array's own length, so no separate count is needed; kTestPoints, for example,
// yields a std::array<Step, 3> holding entry(oscill_frequency, q), entry(exciter_curr, q) and
// entry(carr_tube_temp, q).
template <std::size_t N>
constexpr std::array<Step, N> entries(const Id (&listed)[N], std::uint8_t qualification) {
    // Step must be default-constructible for this: every slot starts value-initialized and is then
    // overwritten by the loop, so no default Step is left in the result.
    std::array<Step, N> out{};
    // Walks the ids by index so out[i] matches listed[i]; the qualification is the only thing that
    // differs between the twins built from one list.
    for (std::size_t i = 0; i < N; ++i) out[i] = entry(listed[i], qualification);
    return out;
}

// One label serves both testpoint tabs, so the online twin and the read-only tab show the same
// text; the part after |de| is its German form.
constexpr auto kTestpointsLabel = "Testpoints|de|Testpunkte"sv;
// Unlike the testpoint label, this one has no |de| part; it is the one text for both monitoring
// tabs.
constexpr auto kMonitoringLabel = "Monitoring"sv;

// clang-format off
constexpr auto kApplicationTabs = join(
    shared::offlinePage(Id::Tab_s_QXV_QZT_TESTPOINTS_ONLINE, kTestpointsLabel, entries(kTestPoints, kNoQualification)),
    shared::offlinePage(Id::Tab_s_QXV_QZT_TESTPOINTS, kTestpointsLabel,
                        entries(kTestPoints, ddMenuItemQualificationTypeReadOnly)),
    shared::offlinePage(Id::Tab_s_QXV_QZT_MONITORING_ONLINE, kMonitoringLabel, entries(kMonitoring, kNoQualification)),
    shared::offlinePage(Id::Tab_s_QXV_QZT_MONITORING, kMonitoringLabel,
                        entries(kMonitoring, ddMenuItemQualificationTypeReadOnly)),
    menus::twin::gasMeasurement(Id::Tab_s_QXV_QZT_Gas_Measurement, ddMenuItemQualificationTypeReadOnly,
                                ddAccessTypeOffline));

// Three offline pages, each opened by item() with its attributes following until the next item().
// The first two list their contents only between If(kVariant83) and EndIf(), so their menus stay
// empty for any other variant value. The density page lists trans1_density with no condition. The
// special-units page names the other two by entry(), and both are written here as well.
constexpr auto kMeasuredPages = std::to_array<Step>({
    // The special units stand in the catalogue only; the 83 variant has them.
    item(Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units),
        access(ddAccessTypeOffline), label("Special-units  |de|Spezialeinheiten"sv), menuItems(),
        If(kVariant83),
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units_freie_Einheit),
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units_Dichte),
        EndIf(),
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

// The twin builders produce four display pages, each given its page, its two subpages and offline
// access. The Grundeinstellungen and Konfiguration/Multiplex subpages they name are written in
// kSharedPages, while the EntVerriegelung page is written in the array below. On that page the
// access step follows the entries, not the item as in kMeasuredPages.
constexpr auto kDisplayPages = join(
    menus::twin::displayControl(Id::Tab_s_QXV_QZT_Conf_Display_Control,
                                Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen,
                                Id::Tab_s_QXV_QZT_Conf_Display_Control_EntVerriegelung, ddAccessTypeOffline),
    menus::twin::mainLine(Id::Tab_s_QXV_QZT_Conf_Display_Main_line, Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration,
                          Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Multiplex, ddAccessTypeOffline),
    menus::twin::addLine(Id::Tab_s_QXV_QZT_Conf_Display_Add_line, Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Konfiguration,
                         Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Multiplex, ddAccessTypeOffline),
    // Its validity hides the information line from the 80 variant.
    menus::twin::infoLine(Id::Tab_s_QXV_QZT_Conf_Display_Info_line, Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Konfiguration,
                          Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Multiplex, ddAccessTypeOffline),
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Conf_Display_Control_EntVerriegelung),
        label("Un-/Locking  |de|Ent/Verriegelung"sv), menuItems(),
        entry(Id::local_access_code),
        entry(Id::local_define_private_code),
        entry(Id::trans1_status_access),
        access(ddAccessTypeOffline),
}));

// Pages whose online twins list the same entries: both are written from one list.
constexpr auto kSharedPages = join(
    accessLastPage(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values, menus::kMainValuesTitle,
                   menus::kMainValuesEntries, ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Einstellungen, kConfigurationLabel,
                   menus::kSystemUnitsEntries, ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Zusatzeinstell, menus::kAdditionalUnitsTitle,
                   menus::kAdditionalUnitsEntries, ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Display_Control_Betrieb, kOperationLabel, menus::kDisplayOperationEntries,
                   ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Display_Control_Grundeinstellungen, menus::kBasicSettingsTitle,
                   menus::kBasicSettingsEntries, ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Display_Control_Betrieb2, kOperationLabel, menus::kDisplayOperation2Entries,
                   ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Display_Control_Anzeige, kUserInterfaceLabel, menus::kUserInterfaceEntries,
                   ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Konfiguration, kConfigurationLabel, menus::kMainLineEntries,
                   ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Display_Main_line_Multiplex, menus::kMultiplexTitle,
                   menus::kMainLineMultiplexEntries, ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Konfiguration, kConfigurationLabel, menus::kAddLineEntries,
                   ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Display_Add_line_Multiplex, menus::kMultiplexTitle,
                   menus::kAddLineMultiplexEntries, ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Konfiguration, kConfigurationLabel, menus::kInfoLineEntries,
                   ddAccessTypeOffline),
    accessLastPage(Id::Tab_s_QXV_QZT_Conf_Display_Info_line_Multiplex, menus::kMultiplexTitle,
                   menus::kInfoLineMultiplexEntries, ddAccessTypeOffline));
// clang-format on

}  // namespace

// Binds each of the four step lists separately and joins the results into one vector; serviceTree
// appends this after its own tree. Several pages the tree's builders name, such as the
// measure-values and system-units subpages, are written here.
std::vector<ItemBinding> measuredAndDisplayPages() {
    // The order follows the definitions above: application tabs, measured pages, display pages,
    // then the pages shared with their online twins.
    return concat({bindSteps(kApplicationTabs), bindSteps(kMeasuredPages), bindSteps(kDisplayPages),
                   bindSteps(kSharedPages)});
}

}  // namespace dtm::items::device
