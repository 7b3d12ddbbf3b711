// Configuration pages that the offline and the online tree both show. A page and its twin carry
// the same label and the same entries under the same conditions; the offline page marks some
// entries read-only. Both set their access after the last entry. Each page is written once,
// as a variable template over the tree:
//   bindSteps(join(twins::kSensorVersion<twins::Tree::Offline>, ...))
#pragma once

#include <cstdint>

#include "items/device/matrix_collection.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"

namespace dtm::items::device::twins {

using namespace forms;
using namespace std::string_view_literals;

// Picks which tree a page template is instantiated for. The ternaries below test only for Offline,
// so every other value takes the online branch.
enum class Tree : std::uint8_t { Offline, Online };

// Pairs one page's item ids in the two trees; pageItem uses the offline member for Tree::Offline
// and the online member otherwise.
struct Twin {
    // Offline comes first, so brace initialization such as kEmptyPipe{a, b} sets offline to a and
    // online to b.
    Id offline, online;
};

// Every page template starts with this step, followed by the label, menuItems and then the
// entries.
constexpr Step pageItem(Twin t, Tree tree) { return item(tree == Tree::Offline ? t.offline : t.online); }
// Every page template here ends with this step, placed after its final entry or EndIf.
constexpr Step pageAccess(Tree tree) { return access(tree == Tree::Offline ? ddAccessTypeOffline : ddAccessTypeOnline); }
// Read-only on the offline page; the online page leaves the entry writable.
constexpr std::uint8_t kRO = ddMenuItemQualificationTypeReadOnly;
// Gives the qualification passed to entry or member. Example: entry(Id::trans1_dens_coef_C0,
// offlineReadOnly(T)) carries kRO in kDensityCoefficientsPage<Tree::Offline> and kNoQualification
// in the Tree::Online instance.
constexpr std::uint8_t offlineReadOnly(Tree tree) { return tree == Tree::Offline ? kRO : kNoQualification; }

// Shared by the process, sensor and supervision settings pages, so those three pages show the same
// title.
inline constexpr auto kConfigurationLabel = "Configuration  |de|Einstellungen"sv;

// clang-format off
constexpr Twin kProcessSettings{Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen,
                                Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE};
// As for every twin in this list, the online id is the offline id's name with _ONLINE appended.
constexpr Twin kEmptyPipe{Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE,
                          Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_MSUE_ONLINE};
constexpr Twin kPressureCorrection{Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Druckkorrektur,
                                   Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Druckkorrektur_ONLINE};
// Its page lists five items directly by Id, not through lookups in kMatrix.
constexpr Twin kReferenceParameters{Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Ref_Parameter,
                                    Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE};
constexpr Twin kSensorSettings{Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen,
                               Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE};
constexpr Twin kSupervisionSettings{Id::Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen,
                                    Id::Tab_s_QXV_QZT_Conf_Supervision_System_Einstellungen_ONLINE};
// Used by kSimulationPage. kOperationPage shows the same three simulation entries in a different
// order.
constexpr Twin kSimulation{Id::Tab_s_QXV_QZT_Conf_Simulat_System, Id::Tab_s_QXV_QZT_Conf_Simulat_System_ONLINE};
constexpr Twin kOperation{Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb,
                          Id::Tab_s_QXV_QZT_Conf_Supervision_System_Betrieb_ONLINE};
// The kSensorVersion and kSensorVersionInfo pages show the same six members, but under different
// conditions and qualifications.
constexpr Twin kSensorVersion{Id::Tab_s_QXV_QZT_Conf_Sensor_Version, Id::Tab_s_QXV_QZT_Conf_Sensor_Version_ONLINE};
constexpr Twin kSensorVersionInfo{Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor,
                                  Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Sensor_ONLINE};
// One page for both amplifier and I/O module members. kAmplifierVersionInfo and
// kIoModuleVersionInfo show those members on two separate pages, and the amplifier page adds
// std_Service_V7H5.
constexpr Twin kAmplifierVersion{Id::Tab_s_QXV_QZT_Conf_Amp_Version, Id::Tab_s_QXV_QZT_Conf_Amp_Version_ONLINE};
constexpr Twin kAmplifierVersionInfo{Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker,
                                     Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Messverstaerker_ONLINE};
constexpr Twin kIoModuleVersionInfo{Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module,
                                    Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Module_ONLINE};
// The three coefficient twins lead to pages that name their items by Id through entry rather than
// as kMatrix members.
constexpr Twin kFlowCoefficients{Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Durchfluss_Koef,
                                 Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE};
constexpr Twin kDensityCoefficients{Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Dichte_Koef,
                                    Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE};
constexpr Twin kAdditionalCoefficients{Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Zusatz_koef,
                                       Id::Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE};

// ---- Process parameters ----

template <Tree T>
constexpr auto kProcessSettingsPage = std::to_array<Step>({
    pageItem(kProcessSettings, T), label(kConfigurationLabel), menuItems(),
        member(kMatrix, "std_DevMat_V3H0"sv),
        member(kMatrix, "std_DevMat_V3H2"sv),
        member(kMatrix, "std_DevMat_V3H3"sv),
        member(kMatrix, "std_DevMat_V3H3_VH_KV80_83"sv),
        pageAccess(T),
});

// All four names, including those that begin with std_trans1_, are looked up in kMatrix through
// member. None carries a qualification, so the entries stay writable in both trees.
template <Tree T>
constexpr auto kEmptyPipePage = std::to_array<Step>({
    pageItem(kEmptyPipe, T), label("EPD Parameter  |de|MSÜ Parameter"sv), menuItems(),
        member(kMatrix, "std_trans1_empty_pipe_detection"sv),
        member(kMatrix, "std_DevMat_V3H5_VH_KV80_83"sv),
        member(kMatrix, "std_DevMat_V3H6_VH_KV80_83"sv),
        member(kMatrix, "std_trans1_epd_response_time"sv),
        pageAccess(T),
});

// Neither member carries a qualification, so both stay writable offline as well as online.
template <Tree T>
constexpr auto kPressureCorrectionPage = std::to_array<Step>({
    pageItem(kPressureCorrection, T), label("Pressure Cor.  |de|Druckkorrektur"sv), menuItems(),
        member(kMatrix, "dummy_pressure_mode"sv),
        member(kMatrix, "dummy_pressure"sv),
        pageAccess(T),
});

// None of the five entries carries a qualification, so the offline page does not mark any of them
// read-only.
template <Tree T>
constexpr auto kReferenceParametersPage = std::to_array<Step>({
    pageItem(kReferenceParameters, T), label("Ref.Parameters  |de|Ref.Parameter"sv), menuItems(),
        entry(Id::trans1_corr_vol_calc_mode),
        entry(Id::trans1_exp_coeff_lin),
        entry(Id::trans1_exp_coeff_quad),
        entry(Id::trans1_ref_temperature),
        entry(Id::trans1_fix_ref_density),
        pageAccess(T),
});

// ---- Sensor data, supervision and simulation ----

// The calibration factor is the collection member, shown with the member's texts.
template <Tree T>
constexpr auto kSensorSettingsPage = std::to_array<Step>({
    pageItem(kSensorSettings, T), label(kConfigurationLabel), menuItems(),
        member(kMatrix, "trans1_calibration_factor"sv, offlineReadOnly(T)),
        entry(Id::trans1_zero_point_qxv, offlineReadOnly(T)),
        member(kMatrix, "std_DevMat_V9H3"sv, offlineReadOnly(T)),
        pageAccess(T),
});

// The smallest page: one member between the opening steps and the access step.
template <Tree T>
constexpr auto kSupervisionSettingsPage = std::to_array<Step>({
    pageItem(kSupervisionSettings, T), label(kConfigurationLabel), menuItems(),
        member(kMatrix, "std_Service_V0H3"sv),
        pageAccess(T),
});

// Each entry is read-only in the offline tree; online, all three carry no qualification.
template <Tree T>
constexpr auto kSimulationPage = std::to_array<Step>({
    pageItem(kSimulation, T), label("Simulat. system  |de|Simulat. System"sv), menuItems(),
        entry(Id::trans1_simu_fail_safemode, offlineReadOnly(T)),
        entry(Id::trans1_simulation_measurand, offlineReadOnly(T)),
        entry(Id::trans1_value_simulation_measurand, offlineReadOnly(T)),
        pageAccess(T),
});

// Troubleshooting and the operating hours need service access; the condition members stay writable.
template <Tree T>
constexpr auto kOperationPage = std::to_array<Step>({
    pageItem(kOperation, T), label("Operation  |de|Betrieb"sv), menuItems(),
        member(kMatrix, "std_phys_actual_error_code"sv),
        member(kMatrix, "std_phys_prev_sys_cond"sv),
        entry(Id::trans1_simulation_measurand, offlineReadOnly(T)),
        entry(Id::trans1_value_simulation_measurand, offlineReadOnly(T)),
        entry(Id::trans1_simu_fail_safemode, offlineReadOnly(T)),
        entry(Id::trans1_system_reset, offlineReadOnly(T)),
        entry(Id::phys_factory_reset, offlineReadOnly(T)),
        If(shared::kAtServiceLevel),
            entry(Id::phys_troubleshooting, offlineReadOnly(T)),
            member(kMatrix, "std_Operating_hours"sv),
        EndIf(),
        pageAccess(T),
});

// ---- Version pages: the same in both trees ----

// Serial number and sensor type stay writable; the memory module's revision needs any access.
template <Tree T>
constexpr auto kSensorVersionPage = std::to_array<Step>({
    pageItem(kSensorVersion, T), label("Sensor version  |de|Sensor Version"sv), menuItems(),
        member(kMatrix, "std_Service_V6H0"sv),
        member(kMatrix, "std_Service_V6H1"sv),
        member(kMatrix, "std_phys_hw_rev_sensor"sv, kRO),
        If(shared::kAtServiceLevel),
            member(kMatrix, "std_phys_hw_ident_sensor"sv, kRO),
            member(kMatrix, "std_phys_prod_num_sensor"sv, kRO),
        EndIf(),
        If(shared::kUnlocked),
            member(kMatrix, "std_Service_V6H5"sv, kRO),
        EndIf(),
        pageAccess(T),
});

// Unlike kSensorVersionPage, every member here is read-only, and std_Service_V6H5 is shown without
// the kUnlocked condition. The hardware revision moves into the service-level group.
template <Tree T>
constexpr auto kSensorVersionInfoPage = std::to_array<Step>({
    pageItem(kSensorVersionInfo, T), label("Sensor  |de|Aufnehmer"sv), menuItems(),
        member(kMatrix, "std_Service_V6H0"sv, kRO),
        member(kMatrix, "std_Service_V6H1"sv, kRO),
        If(shared::kAtServiceLevel),
            member(kMatrix, "std_phys_hw_rev_sensor"sv, kRO),
            member(kMatrix, "std_phys_hw_ident_sensor"sv, kRO),
            member(kMatrix, "std_phys_prod_num_sensor"sv, kRO),
        EndIf(),
        member(kMatrix, "std_Service_V6H5"sv, kRO),
        pageAccess(T),
});

// Amplifier and I/O module in one list; without service access only the software revisions
// and the I/O type.
template <Tree T>
constexpr auto kAmplifierVersionPage = std::to_array<Step>({
    pageItem(kAmplifierVersion, T), label("Amp. Version  |de|Verstärker Version"sv), menuItems(),
        If(shared::kAtServiceLevel),
            member(kMatrix, "std_Service_V7H0"sv, kRO),
            member(kMatrix, "std_phys_hw_ident_amp"sv, kRO),
            member(kMatrix, "std_Service_V7H2"sv, kRO),
            member(kMatrix, "std_phys_sw_ident_amp"sv, kRO),
            member(kMatrix, "std_phys_prod_num_amp"sv, kRO),
            member(kMatrix, "std_phys_io_type"sv, kRO),
            member(kMatrix, "std_Service_V8H1"sv, kRO),
            member(kMatrix, "std_phys_hw_ident_io"sv, kRO),
            member(kMatrix, "std_Service_V8H3"sv, kRO),
            member(kMatrix, "std_phys_sw_ident_io"sv, kRO),
            member(kMatrix, "std_phys_prod_num_io"sv, kRO),
        Else(),
            member(kMatrix, "std_Service_V7H2"sv, kRO),
            member(kMatrix, "std_phys_io_type"sv, kRO),
            member(kMatrix, "std_Service_V8H3"sv, kRO),
        EndIf(),
        pageAccess(T),
});

// Two separate service-level groups around std_Service_V7H2 keep the amplifier member order of
// kAmplifierVersionPage while showing V7H2 at every level. std_Service_V7H5 is the one member not
// on that page.
template <Tree T>
constexpr auto kAmplifierVersionInfoPage = std::to_array<Step>({
    pageItem(kAmplifierVersionInfo, T), label("Amplifier  |de|Messverstärker"sv), menuItems(),
        If(shared::kAtServiceLevel),
            member(kMatrix, "std_Service_V7H0"sv, kRO),
            member(kMatrix, "std_phys_hw_ident_amp"sv, kRO),
        EndIf(),
        member(kMatrix, "std_Service_V7H2"sv, kRO),
        If(shared::kAtServiceLevel),
            member(kMatrix, "std_phys_sw_ident_amp"sv, kRO),
            member(kMatrix, "std_phys_prod_num_amp"sv, kRO),
        EndIf(),
        member(kMatrix, "std_Service_V7H5"sv, kRO),
        pageAccess(T),
});

// Every member is read-only in both trees. std_Service_V8H1 and std_phys_hw_ident_io show at any
// level here, although kAmplifierVersionPage shows them only at service level.
template <Tree T>
constexpr auto kIoModuleVersionInfoPage = std::to_array<Step>({
    pageItem(kIoModuleVersionInfo, T), label("I/O Module"sv), menuItems(),
        member(kMatrix, "std_Service_V8H1"sv, kRO),
        member(kMatrix, "std_phys_hw_ident_io"sv, kRO),
        member(kMatrix, "std_phys_io_type"sv, kRO),
        member(kMatrix, "std_Service_V8H3"sv, kRO),
        If(shared::kAtServiceLevel),
            member(kMatrix, "std_phys_sw_ident_io"sv, kRO),
            member(kMatrix, "std_phys_prod_num_io"sv, kRO),
        EndIf(),
        pageAccess(T),
});

// ---- Sensor coefficients ----

template <Tree T>
constexpr auto kFlowCoefficientsPage = std::to_array<Step>({
    pageItem(kFlowCoefficients, T), label("Flow Coef  |de|Durchfluss Koef."sv), menuItems(),
        entry(Id::trans1_flow_coef_temp_KM),
        entry(Id::trans1_flow_coef_temp_KM2),
        entry(Id::trans1_flow_coef_temp_KT),
        entry(Id::trans1_flow_coef_cal_temp_KD1),
        entry(Id::trans1_flow_coef_cal_temp_KD2),
        pageAccess(T),
});

// C0 to C5 are read-only offline, while the C0_ori to C5_ori entries on
// kAdditionalCoefficientsPage carry no qualification in either tree.
template <Tree T>
constexpr auto kDensityCoefficientsPage = std::to_array<Step>({
    pageItem(kDensityCoefficients, T), label("Dens.Coef  |de|Dichte Koef."sv), menuItems(),
        entry(Id::trans1_dens_coef_C0, offlineReadOnly(T)),
        entry(Id::trans1_dens_coef_C1, offlineReadOnly(T)),
        entry(Id::trans1_dens_coef_C2, offlineReadOnly(T)),
        entry(Id::trans1_dens_coef_C3, offlineReadOnly(T)),
        entry(Id::trans1_dens_coef_C4, offlineReadOnly(T)),
        entry(Id::trans1_dens_coef_C5, offlineReadOnly(T)),
        pageAccess(T),
});

// The temperature limits of the measuring and the carrier tube, then the factory density coefficients.
template <Tree T>
constexpr auto kAdditionalCoefficientsPage = std::to_array<Step>({
    pageItem(kAdditionalCoefficients, T), label("Add.Coef  |de|Zusatz Koef."sv), menuItems(),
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
        pageAccess(T),
});
// clang-format on

// Every twin page of one tree, in item order of the offline pages.
template <Tree T>
constexpr auto kAllPages = shared::join(
    kProcessSettingsPage<T>, kEmptyPipePage<T>, kPressureCorrectionPage<T>, kReferenceParametersPage<T>,
    kSensorSettingsPage<T>, kSupervisionSettingsPage<T>, kSimulationPage<T>, kOperationPage<T>, kSensorVersionPage<T>,
    kSensorVersionInfoPage<T>, kAmplifierVersionPage<T>, kAmplifierVersionInfoPage<T>, kIoModuleVersionInfoPage<T>,
    kFlowCoefficientsPage<T>, kDensityCoefficientsPage<T>, kAdditionalCoefficientsPage<T>);

}  // namespace dtm::items::device::twins
