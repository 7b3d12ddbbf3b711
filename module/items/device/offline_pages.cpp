// The offline configuration pages from the process parameters to the sensor coefficients, and
// the density-adjust pointer, which says that density adjustment is not offered offline. Pages
// with an online twin take its title and entries; some show them read-only here.
#include "items/device/device_items.h"
#include "items/device/matrix_collection.h"
#include "items/device/offline_pages.h"
#include "items/menus/config_pages.h"
#include "items/shared/config_tabs.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"
#include "items/subsystems.h"

namespace dtm::items {

using namespace forms;
using namespace shared;
using namespace menus;

namespace {

// Builds one twin page with the offline access type, so every page in kTwins gets its access from
// this one helper. N is deduced from the std::array of entries, so entry lists of different
// lengths can share it, whether plain or wrapped by readOnlyEntries. A wrapped list must itself be
// a std::array<Step, N> for the deduction to succeed.
template <std::size_t N>
constexpr auto page(Id id, std::string_view title, const std::array<Step, N>& entries) {
    // accessLastPage gets the page id, title and entries, with ddAccessTypeOffline as its fourth
    // argument. Changing the access type here changes it for every page built through page(),
    // which is all sixteen in kTwins.
    return accessLastPage(id, title, entries, ddAccessTypeOffline);
}

// clang-format off
constexpr auto kTwins = join(
    page(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen, kConfigurationLabel,
         kProcessConfigurationEntries),
    page(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE, kEmptyPipeDetectionTitle,
         kEmptyPipeDetectionEntries),
    page(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Druckkorrektur, kPressureCorrectionTitle,
         kPressureCorrectionEntries),
    page(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Ref_Parameter, kReferenceParametersTitle,
         kReferenceParametersEntries),
    page(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen, kConfigurationLabel,
         readOnlyEntries(kSensorSettingsEntries)),
    page(Id::Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen, kConfigurationLabel, kSupervisionSettingsEntries),
    page(Id::Tab_s_QXV_QZT_Conf_Simulat_System, kSystemSimulationTitle, readOnlyEntries(kSystemSimulationEntries)),
    // The condition members stay writable.
    page(Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb, kOperationLabel,
         readOnlyEntries(kSupervisionOperationEntries, Marked::Direct)),
    page(Id::Tab_s_QXV_QZT_Conf_Sensor_Version, kSensorVersionTitle, kSensorVersionEntries),
    page(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor, kSensorVersionInfoTitle, kSensorVersionInfoEntries),
    page(Id::Tab_s_QXV_QZT_Conf_Amp_Version, kAmpVersionTitle, kAmpVersionEntries),
    page(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker, kAmplifierVersionTitle,
         kAmplifierVersionEntries),
    page(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module, kIoModuleVersionTitle, kIoModuleVersionEntries),
    page(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Durchfluss_Koef, kFlowCoefficientsTitle,
         kFlowCoefficientsEntries),
    page(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Dichte_Koef, kDensityCoefficientsTitle,
         readOnlyEntries(kDensityCoefficientsEntries)),
    page(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Zusatz_koef, kAdditionalCoefficientsTitle,
         kAdditionalCoefficientsEntries));

// The items this pass writes out step by step, with no online twin to borrow from. The
// density-adjust pointer is a local, read-only enumeration with a single enumerator, 0, whose text
// is kNotAvailableOverProfibus, so that text is all it can show. On the Plexo page only the
// status, system options and software revision appear at every level. The hardware revision and
// ident, the software ident and the product number appear only when kAtServiceLevel holds, and
// both revisions are read-only. The I/O sub-module page shows its type and both revisions, all
// read-only. Each page closes with the offline access step.
constexpr auto kOwnItems = std::to_array<Step>({
    item(Id::VerweisDichteabgleich),
        label("Density adjust  |de|Dichteabgleich"sv), cls(kLocal), handling(Read), enumType(1, 0),
        enumerator(0, kNotAvailableOverProfibus),
    // The online page runs the adjustment; offline every value is only shown.
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich),
        label("Adjustment  |de|Abgleich"sv), menuItems(),
        readOnly(Id::trans1_zero_point_adjust),
        readOnly(Id::trans1_zero_point_qxv),
        readOnly(Id::trans1_density),
        readOnly(Id::trans1_density_ref_upper_range_value),
        readOnly(Id::trans1_density_ref_lower_range_value),
        access(ddAccessTypeOffline),
    // Listed by no menu; every entry stands for the not-implemented placeholder.
    item(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Plexo),
        label("Plexo"sv), menuItems(),
        matrix("std_Status_Plexo"sv),
        matrix("std_System_Options_Plexo"sv),
        If(kAtServiceLevel),
            matrixReadOnly("std_Hw_Rev_Plexo"sv),
            matrix("std_hw_ident_Plexo"sv),
        EndIf(),
        matrixReadOnly("std_Sw_Rev_Plexo"sv),
        If(kAtServiceLevel),
            matrix("std_sw_ident_Plexo"sv),
            matrix("std_prod_nr_Plexo"sv),
        EndIf(),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Sub_Module1),
        label("I/O Sub Module 1"sv), menuItems(),
        matrixReadOnly("std_Type_Sub_Ae"sv),
        matrixReadOnly("std_Sw_Rev_Sub_Ae"sv),
        matrixReadOnly("std_Hw_Rev_Sub_Ae"sv),
        access(ddAccessTypeOffline),
});
// clang-format on

}  // namespace

// Joins the own items, then the sixteen twin pages, then the density-adjust mode selector's
// bindings into one list, in that order.
std::vector<ItemBinding> offlineConfigurationPages() {
    return device::concat({bindSteps(kOwnItems), bindSteps(kTwins), densityAdjustMode()});
}

}  // namespace dtm::items
