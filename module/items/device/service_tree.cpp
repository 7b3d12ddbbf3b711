// The service tool's offline configuration tree: its roots, the configuration branches and the
// profile view's tabs. The pages below the branches are in service_pages*.cpp.
#include "items/device/device_items.h"
#include "items/device/matrix_collection.h"
#include "items/device/service_pages.h"
#include "items/forms/forms.h"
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


constexpr auto kBasicFunction = "Basic function  |de|Grundfunktion"sv;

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
    item(Id::Tab_s_QXV_QZT_Conf_Measured_var),
        label("Measured variables  |de|Messgrössen"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values),
        entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Display),
        label(device::kUserInterfaceLabel), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Control),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Main_line),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Add_line),
        entry(Id::Tab_s_QXV_QZT_Conf_Display_Info_line),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function),
        label(kBasicFunction), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_System_parameter),
        entry(Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data),
        access(ddAccessTypeOffline),
    // The 80 variant shows its supervision values here, the 83 variant behind two lower tabs.
    item(Id::Tab_s_QXV_QZT_Conf_Supervision),
        label("Supervision  |de|Überwachung"sv), menuItems(),
        If(kVariant80),
            member(kMatrix, "std_phys_actual_error_code"sv),
            member(kMatrix, "std_phys_prev_sys_cond"sv),
            member(kMatrix, "std_Service_V0H3"sv),
            readOnly(Id::trans1_system_reset),
            readOnly(Id::phys_factory_reset),
            If(kAtServiceLevel),
                entry(Id::phys_troubleshooting),
                member(kMatrix, "std_Operating_hours"sv),
            EndIf(),
        Else(),
            entry(Id::Tab_s_QXV_QZT_Conf_Supervision_System),
            entry(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info),
        EndIf(),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Process_values_Measured_variables),
        access(ddAccessTypeOffline), label("Measurands  |de|Messgrössen"sv), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function),
    item(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function),
        access(ddAccessTypeOffline), label(kBasicFunction), menuItems(),
        entry(Id::Tab_s_QXV_QZT_Process_values_Measured_variables_Basic_function_Profibus_dp),
    item(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units),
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
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Einstellungen),
            entry(Id::Tab_s_QXV_QZT_Conf_Measured_var_Sys_units_Zusatzeinstell),
        EndIf(),
        access(ddAccessTypeOffline),

    // Profile view and the maintenance role's view tabs.
    item(Id::Tab_m_QXV_Std_Matrix),
        access(ddAccessTypeOffline),
        label("Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
              "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)"sv),
        menuItems(),
    item(Id::Tab_s_PA_Profil),
        label("Coriolis Flowmeter  |de|Coriolis Durchfluß-Meßeinrichtung"sv), menuItems(),
        entry(Id::Tab_s_ident),
        entry(Id::Tab_s_input),
        entry(Id::Tab_s_output),
        entry(Id::Tab_s_certificates),
        access(ddAccessTypeOffline),
    item(Id::Tab_m_PA_Profil),
        access(ddAccessTypeOffline),
        label("Electromagnetic Flowmeter   |de|Elektromagnetische Durchflußmeßeinrichtung  "
              "|fr|Dispositif de mesure du débit électro-magnétique  |it|Misuratore di portata elettromagnetico   "
              "|es|Caudalímetro electromagnético"sv),
        menuItems(),
    item(Id::Tab_s_input),
        access(ddAccessTypeOffline), label("Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"sv),
        menuItems(),
        entry(Id::Tab_s_trans1),
    // The profile ident number offers only four of the nine function blocks.
    item(Id::Tab_s_output),
        access(ddAccessTypeOffline), label("Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida"sv),
        menuItems(),
        entry(Id::Tab_s_func5),
        If(kManufacturerIdent),
            entry(Id::Tab_s_func12),
            entry(Id::Tab_s_func13),
            entry(Id::Tab_s_func14),
            entry(Id::Tab_s_func15),
            entry(Id::Tab_s_func6),
            entry(Id::Tab_s_func2),
            entry(Id::Tab_s_func3),
            entry(Id::Tab_s_func4),
        Else(),
            entry(Id::Tab_s_func14),
            entry(Id::Tab_s_func6),
            entry(Id::Tab_s_func2),
        EndIf(),
    }));
// clang-format on

}  // namespace

std::vector<ItemBinding> serviceTree() {
    return device::concat({forms::bindSteps(kTree), device::measuredAndDisplayPages(), device::basicFunctionPages()});
}

}  // namespace dtm::items
