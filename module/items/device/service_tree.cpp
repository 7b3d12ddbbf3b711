// The service tool's offline configuration tree: its roots, the configuration branches and the
// profile view's tabs. The pages below the branches are in service_pages*.cpp.
#include "items/device/device_items.h"
#include "items/device/matrix_collection.h"
#include "items/device/service_pages.h"
#include "items/forms/forms.h"
#include "items/menus/twin_pages.h"
#include "items/shared/fragments.h"
#include "items/subsystems.h"

namespace dtm::items {

using namespace forms;
using namespace shared;
using device::kMatrix;
using device::kManufacturerIdent;
using device::kVariant80;
using device::kVariant83;

namespace {

using menus::kBasicFunctionLabel;
namespace twin = menus::twin;

// The service-tool view and the configuration root list the same four branches.
constexpr auto kConfigurationBranches = std::to_array<Step>({
    entry(Id::Tab_s_QXV_QZT_Conf_Measured_var),
    entry(Id::Tab_s_QXV_QZT_Conf_Display),
    entry(Id::Tab_s_QXV_QZT_Conf_Basic_function),
    entry(Id::Tab_s_QXV_QZT_Conf_Supervision),
});

// clang-format off
constexpr auto kTree = join(
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Tarnview),
        access(ddAccessTypeOffline), label("Tarnview  |de|Tarnview"sv), menuItems(),
    }),
    kConfigurationBranches,
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Conf),
        access(ddAccessTypeOffline), label("Configuration  |de|Konfiguration"sv), menuItems(),
    }),
    kConfigurationBranches,
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Process_values),
        access(ddAccessTypeOffline), label("Process values  |de|Prozesswerte"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Process_values_Measured_variables),
    }),
    twin::measuredVariables(Id::Tab_s_QXV_QZT_Conf_Measured_var,
                            Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values,
                            Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units, ddAccessTypeOffline),
    twin::userInterface(Id::Tab_s_QXV_QZT_Conf_Display, Id::Tab_s_QXV_QZT_Conf_Display_Control,
                        Id::Tab_s_QXV_QZT_Conf_Display_Main_line, Id::Tab_s_QXV_QZT_Conf_Display_Add_line,
                        Id::Tab_s_QXV_QZT_Conf_Display_Info_line, ddAccessTypeOffline),
    twin::basicFunction(Id::Tab_s_QXV_QZT_Conf_Basic_function, Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp,
                        Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter,
                        Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter,
                        Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data, ddAccessTypeOffline),
    twin::supervision(Id::Tab_s_QXV_QZT_Conf_Supervision, Id::Tab_s_QXV_QZT_Conf_Supervision_System,
                      Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info, ddMenuItemQualificationTypeReadOnly,
                      ddAccessTypeOffline),
    std::to_array<Step>({
    item(Id::Tab_s_QXV_QZT_Process_values_Measured_variables),
        access(ddAccessTypeOffline), label("Measurands  |de|Messgrössen"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function),
    item(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function),
        access(ddAccessTypeOffline), label(kBasicFunctionLabel), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function_Profibus_dp),
    }),
    twin::systemUnits(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units, Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Einstellungen,
                      Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Zusatzeinstell, ddAccessTypeOffline),
    std::to_array<Step>({
    // Profile view and the maintenance role's view tabs.
    item(Id::Tab_m_QXV_Std_Matrix),
        access(ddAccessTypeOffline),
        label(menus::kStandardViewLabel),
        menuItems(),
    }),
    twin::profileView(Id::Tab_s_PA_Profil, Id::Tab_s_ident, Id::Tab_s_input, Id::Tab_s_output, Id::Tab_s_certificates,
                      ddAccessTypeOffline),
    std::to_array<Step>({
    item(Id::Tab_m_PA_Profil),
        access(ddAccessTypeOffline),
        label("Electromagnetic Flowmeter   |de|Elektromagnetische Durchflußmeßeinrichtung  "
              "|fr|Dispositif de mesure du débit électro-magnétique  |it|Misuratore di portata elettromagnetico   "
              "|es|Caudalímetro electromagnético"sv),
        menuItems(),
    }),
    twin::input(Id::Tab_s_input, Id::Tab_s_trans1, shared::Twin::Offline),
    // The profile ident number offers only four of the nine function blocks.
    twin::output<&menus::BlockPages::offlineTab>(Id::Tab_s_output, shared::Twin::Offline));
// clang-format on

}  // namespace

// Builds the whole offline configuration tree: the roots and branch pages bound from kTree,
// followed by the pages from measuredAndDisplayPages() and basicFunctionPages().
// kConfigurationBranches is spliced under both the Tarnview root and the Configuration root, so
// both list the same four branches, and a branch added to it appears in both. Many ids that kTree
// names are written in the other two lists. The Measure_values page given to measuredVariables and
// the Sys_units subpages Einstellungen and Zusatzeinstell are in kSharedPages. The Sensor_data
// page given to basicFunction and the Basic_function_Profibus_dp entry under process values are in
// service_pages_basic.cpp.
std::vector<ItemBinding> serviceTree() {
    // concat is reached through device:: because this function sits in dtm::items, not in the
    // device namespace. The tree's parts come first, then the two page lists. A page named in the
    // tree and the page written in a page list are linked only by sharing the same Id value, so
    // renaming one means renaming both.
    return device::concat({forms::bindSteps(kTree), device::measuredAndDisplayPages(), device::basicFunctionPages()});
}

}  // namespace dtm::items
