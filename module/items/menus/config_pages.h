// The leaf pages of the standard view's configuration tree: titles and entries. The online
// pages and their offline twins (same name without _ONLINE) draw on the same lists where they
// list the same entries; pages set their access after the last entry (accessLastPage).
#pragma once

#include <array>
#include <string_view>

#include "items/device/matrix_collection.h"
#include "items/device/service_pages.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"

namespace dtm::items::menus {

using namespace std::string_view_literals;
using forms::Cmp;
using forms::Step;

// An operating-matrix member, shown with the member's own description and help.
consteval Step matrix(std::string_view name) { return forms::member(device::kMatrix, name); }
// Same as matrix but passes the read-only qualification, so the member keeps its own description
// and help yet cannot be edited from the page. Like matrix it is consteval, so the name must be a
// compile-time constant.
consteval Step matrixReadOnly(std::string_view name) {
    return forms::member(device::kMatrix, name, ddMenuItemQualificationTypeReadOnly);
}

using device::kConfigurationLabel;
using device::kOperationLabel;
using device::kUserInterfaceLabel;
// Shared by the add, info and main line multiplex pages, which differ only in id and entries.
inline constexpr auto kMultiplexTitle = "Multiplex"sv;

// ---- Version information: the identification data show only at service access ----

inline constexpr auto kIoModuleVersionTitle = "I/O Module"sv;
// Four entries show at every access level. The software ident and production number are added only
// when trans1_status_access equals 2. Every entry is read-only.
inline constexpr auto kIoModuleVersionEntries = std::to_array<Step>({
    matrixReadOnly("std_Service_V8H1"sv), matrixReadOnly("std_phys_hw_ident_io"sv), matrixReadOnly("std_phys_io_type"sv),
    matrixReadOnly("std_Service_V8H3"sv),
    forms::If(Id::trans1_status_access, Cmp::Eq, 2),
        matrixReadOnly("std_phys_sw_ident_io"sv), matrixReadOnly("std_phys_prod_num_io"sv),
    forms::EndIf(),
});

// Titles give the English text first and each further language after a tag such as |de|.
// Single-text titles like kMultiplexTitle have no tag.
inline constexpr auto kAmplifierVersionTitle = "Amplifier  |de|Messverstärker"sv;
// V7H2 and V7H5 always show, and the two service-only pairs sit around them. Below access 2 the
// page has just those two entries; at access 2 it has six.
inline constexpr auto kAmplifierVersionEntries = std::to_array<Step>({
    forms::If(Id::trans1_status_access, Cmp::Eq, 2),
        matrixReadOnly("std_Service_V7H0"sv), matrixReadOnly("std_phys_hw_ident_amp"sv),
    forms::EndIf(),
    matrixReadOnly("std_Service_V7H2"sv),
    forms::If(Id::trans1_status_access, Cmp::Eq, 2),
        matrixReadOnly("std_phys_sw_ident_amp"sv), matrixReadOnly("std_phys_prod_num_amp"sv),
    forms::EndIf(),
    matrixReadOnly("std_Service_V7H5"sv),
});

// Used by the Version Info sensor page. The configuration sensor version page has its own title,
// kSensorVersionTitle.
inline constexpr auto kSensorVersionInfoTitle = "Sensor  |de|Aufnehmer"sv;
// Same six members as kSensorVersionEntries, but all read-only and with V6H5 unconditional. The
// hardware revision shows always; the hardware ident and production number need access 2.
inline constexpr auto kSensorVersionInfoEntries = std::to_array<Step>({
    matrixReadOnly("std_Service_V6H0"sv), matrixReadOnly("std_Service_V6H1"sv),
    forms::If(Id::trans1_status_access, Cmp::Eq, 2),
        matrixReadOnly("std_phys_hw_rev_sensor"sv), matrixReadOnly("std_phys_hw_ident_sensor"sv),
        matrixReadOnly("std_phys_prod_num_sensor"sv),
    forms::EndIf(),
    matrixReadOnly("std_Service_V6H5"sv),
});

// Amplifier and I/O module on one page; at lower access only the software revisions and the type.
inline constexpr auto kAmpVersionTitle = "Amp. Version  |de|Verstärker Version"sv;
// Two branches, not nested conditions. At access 2 the page lists eleven amplifier and I/O module
// entries. Any other value takes Else and shows only V7H2, std_phys_io_type and V8H3. Example:
// access 1 gives those three entries.
inline constexpr auto kAmpVersionEntries = std::to_array<Step>({
    forms::If(Id::trans1_status_access, Cmp::Eq, 2),
        matrixReadOnly("std_Service_V7H0"sv), matrixReadOnly("std_phys_hw_ident_amp"sv),
        matrixReadOnly("std_Service_V7H2"sv), matrixReadOnly("std_phys_sw_ident_amp"sv),
        matrixReadOnly("std_phys_prod_num_amp"sv), matrixReadOnly("std_phys_io_type"sv),
        matrixReadOnly("std_Service_V8H1"sv), matrixReadOnly("std_phys_hw_ident_io"sv),
        matrixReadOnly("std_Service_V8H3"sv), matrixReadOnly("std_phys_sw_ident_io"sv),
        matrixReadOnly("std_phys_prod_num_io"sv),
    forms::Else(),
        matrixReadOnly("std_Service_V7H2"sv), matrixReadOnly("std_phys_io_type"sv),
        matrixReadOnly("std_Service_V8H3"sv),
    forms::EndIf(),
});

// Serial number and sensor type stay editable; the data memory's revision shows from customer access.
inline constexpr auto kSensorVersionTitle = "Sensor version  |de|Sensor Version"sv;
// The two conditions are independent, so the entry count grows with access: 0 shows the first
// three entries, 1 adds V6H5 for four, and 2 also adds the hardware ident and production number
// for six. V6H0 and V6H1 are the only editable members.
inline constexpr auto kSensorVersionEntries = std::to_array<Step>({
    matrix("std_Service_V6H0"sv), matrix("std_Service_V6H1"sv), matrixReadOnly("std_phys_hw_rev_sensor"sv),
    forms::If(Id::trans1_status_access, Cmp::Eq, 2),
        matrixReadOnly("std_phys_hw_ident_sensor"sv), matrixReadOnly("std_phys_prod_num_sensor"sv),
    forms::EndIf(),
    forms::If(Id::trans1_status_access, Cmp::Gt, 0),
        matrixReadOnly("std_Service_V6H5"sv),
    forms::EndIf(),
});

// ---- Measured values and process parameters ----

inline constexpr auto kMainValuesTitle = "Main values  |de|Hauptwerte"sv;
// Corrected volume flow and reference density exist on the 83 variant only.
inline constexpr auto kMainValuesEntries = std::to_array<Step>({
    forms::entry(Id::trans1_mass_flow_value), forms::entry(Id::trans1_volume_flow_value),
    forms::If(Id::phys_measid, Cmp::Eq, 8), forms::entry(Id::trans1_corr_vol_flow_value), forms::EndIf(),
    forms::entry(Id::trans1_density),
    forms::If(Id::phys_measid, Cmp::Eq, 8), forms::entry(Id::trans1_ref_density_value), forms::EndIf(),
    forms::entry(Id::trans1_temperature_value),
});

// Title of the dedicated pressure correction page; the Prozessparameter page uses only the
// entries.
inline constexpr auto kPressureCorrectionTitle = "Pressure Cor.  |de|Druckkorrektur"sv;
// Mode first, then value. The same two members are spliced into the Prozessparameter page inside
// its phys_measid condition.
inline constexpr auto kPressureCorrectionEntries =
    std::to_array<Step>({matrix("dummy_pressure_mode"sv), matrix("dummy_pressure"sv)});

// Has no title of its own. It forms the head of kProcessConfigurationEntries and the part of the
// Prozessparameter page that shows regardless of phys_measid.
inline constexpr auto kLowFlowCutoffEntries =
    std::to_array<Step>({matrix("std_DevMat_V3H0"sv), matrix("std_DevMat_V3H2"sv), matrix("std_DevMat_V3H3"sv)});
// The member names the pressure shock suppression, not the matrix label variable of that name.
inline constexpr auto kProcessConfigurationEntries =
    shared::join(kLowFlowCutoffEntries, std::to_array<Step>({matrix("std_DevMat_V3H3_VH_KV80_83"sv)}));

inline constexpr auto kEmptyPipeDetectionTitle = "EPD Parameter  |de|MSÜ Parameter"sv;
// Used whole on the EPD page and inside the Prozessparameter page's condition, so adding a member
// here changes both pages.
inline constexpr auto kEmptyPipeDetectionEntries = std::to_array<Step>({
    matrix("std_trans1_empty_pipe_detection"sv), matrix("std_DevMat_V3H5_VH_KV80_83"sv),
    matrix("std_DevMat_V3H6_VH_KV80_83"sv), matrix("std_trans1_epd_response_time"sv),
});

inline constexpr auto kReferenceParametersTitle = "Ref.Parameters  |de|Ref.Parameter"sv;
// Plain variable entries rather than operating-matrix members, shown unconditionally.
inline constexpr auto kReferenceParametersEntries = std::to_array<Step>({
    forms::entry(Id::trans1_corr_vol_calc_mode), forms::entry(Id::trans1_exp_coeff_lin),
    forms::entry(Id::trans1_exp_coeff_quad), forms::entry(Id::trans1_ref_temperature),
    forms::entry(Id::trans1_fix_ref_density),
});

// Title of the page that gathers every process parameter. Its entries are joined in
// config_pages.cpp from the lists here.
inline constexpr auto kProcessParametersTitle = "Processparameter  |de|Prozessparameter"sv;

// ---- Communication, PROFIBUS and totalizers ----

inline constexpr auto kProfibusSettingsEntries =
    std::to_array<Step>({matrix("std_DevMat_VAH0"sv), matrix("std_DevMat_V7H0"sv), matrix("std_DevMat_V6H0"sv)});
// Shared by the Communication page and, as its first three members, by
// kProfibusInformationEntries.
inline constexpr auto kBusInformationEntries =
    std::to_array<Step>({matrix("std_DevMat_V7H1"sv), matrix("std_DevMat_V7H2"sv), matrix("std_DevMat_V7H3"sv)});
// The bus information plus V7H4, so the Information page shows four members where the
// Communication page shows three of them.
inline constexpr auto kProfibusInformationEntries =
    shared::join(kBusInformationEntries, std::to_array<Step>({matrix("std_DevMat_V7H4"sv)}));

inline constexpr auto kCommunicationTitle = "Communication  |de|Kommunikation"sv;
inline constexpr auto kFunctionBlocksTitle = "Function blocks  |de|Funktionsblöcke"sv;
inline constexpr auto kInformationTitle = "Information"sv;
// Used only for the extra totalizer page. The per-totalizer pages take their titles from their
// descriptors.
inline constexpr auto kTotalizerTitle = "Totalizer  |de|Summenzähler"sv;

// ---- Sensor data, system, simulation and supervision ----

inline constexpr auto kDensityCoefficientsTitle = "Dens.Coef  |de|Dichte Koef."sv;
// Density coefficients C0 to C5. Their _ori counterparts sit on the additional coefficients page.
inline constexpr auto kDensityCoefficientsEntries = std::to_array<Step>({
    forms::entry(Id::trans1_dens_coef_C0), forms::entry(Id::trans1_dens_coef_C1), forms::entry(Id::trans1_dens_coef_C2),
    forms::entry(Id::trans1_dens_coef_C3), forms::entry(Id::trans1_dens_coef_C4), forms::entry(Id::trans1_dens_coef_C5),
});

inline constexpr auto kFlowCoefficientsTitle = "Flow Coef  |de|Durchfluss Koef."sv;
inline constexpr auto kFlowCoefficientsEntries = std::to_array<Step>({
    forms::entry(Id::trans1_flow_coef_temp_KM), forms::entry(Id::trans1_flow_coef_temp_KM2),
    forms::entry(Id::trans1_flow_coef_temp_KT), forms::entry(Id::trans1_flow_coef_cal_temp_KD1),
    forms::entry(Id::trans1_flow_coef_cal_temp_KD2),
});

inline constexpr auto kAdditionalCoefficientsTitle = "Add.Coef  |de|Zusatz Koef."sv;
// Ten entries: first the measuring tube and carrier temperature limits, then the _ori density
// coefficients in the same C0 to C5 order as kDensityCoefficientsEntries.
inline constexpr auto kAdditionalCoefficientsEntries = std::to_array<Step>({
    forms::entry(Id::trans1_meas_tube_temp_min), forms::entry(Id::trans1_meas_tube_temp_max),
    forms::entry(Id::trans1_carrier_temp_min), forms::entry(Id::trans1_carrier_temp_max),
    forms::entry(Id::trans1_dens_coef_C0_ori), forms::entry(Id::trans1_dens_coef_C1_ori),
    forms::entry(Id::trans1_dens_coef_C2_ori), forms::entry(Id::trans1_dens_coef_C3_ori),
    forms::entry(Id::trans1_dens_coef_C4_ori), forms::entry(Id::trans1_dens_coef_C5_ori),
});

// Two matrix members, followed by the corrected volume flow unit as a plain entry.
inline constexpr auto kSystemUnitsEntries = std::to_array<Step>({
    matrix("std_DevMat_V1H0"sv), matrix("std_DevMat_V1H1"sv), forms::entry(Id::trans1_unit_corr_vol_flow),
});
inline constexpr auto kAdditionalUnitsTitle = "Additional Conf.  |de|Zusatz Einstell"sv;
// Mixes kinds of entry. The density and temperature units are plain entries; the reference density
// unit and the other two are matrix members.
inline constexpr auto kAdditionalUnitsEntries = std::to_array<Step>({
    forms::entry(Id::trans1_density_units), matrix("trans1_unit_ref_density"sv), forms::entry(Id::trans1_temperature_units),
    matrix("std_DevMat_V1H4"sv), matrix("dummy_pressure_unit"sv),
});

// The calibration factor is the collection member, shown with the member's texts.
inline constexpr auto kSensorSettingsEntries = std::to_array<Step>({
    matrix("trans1_calibration_factor"sv), forms::entry(Id::trans1_zero_point_qxv), matrix("std_DevMat_V9H3"sv),
});

inline constexpr auto kSystemSimulationTitle = "Simulat. system  |de|Simulat. System"sv;
// The same three variables appear on the supervision operation page in a different order, so a
// change to one list usually belongs in both.
inline constexpr auto kSystemSimulationEntries = std::to_array<Step>({
    forms::entry(Id::trans1_simu_fail_safemode), forms::entry(Id::trans1_simulation_measurand),
    forms::entry(Id::trans1_value_simulation_measurand),
});

// Troubleshooting and the operating hours at service access only.
inline constexpr auto kSupervisionOperationEntries = std::to_array<Step>({
    matrix("std_phys_actual_error_code"sv), matrix("std_phys_prev_sys_cond"sv),
    forms::entry(Id::trans1_simulation_measurand), forms::entry(Id::trans1_value_simulation_measurand),
    forms::entry(Id::trans1_simu_fail_safemode), forms::entry(Id::trans1_system_reset),
    forms::entry(Id::phys_factory_reset),
    forms::If(Id::trans1_status_access, Cmp::Eq, 2),
        forms::entry(Id::phys_troubleshooting), matrix("std_Operating_hours"sv),
    forms::EndIf(),
});

// A single member; the page has no other entries.
inline constexpr auto kSupervisionSettingsEntries = std::to_array<Step>({matrix("std_Service_V0H3"sv)});

// ---- Local display ----

// One display line's page: assignment, 100% value, format, display mode.
consteval std::array<Step, 4> displayLine(std::string_view assign, std::string_view fullScale, std::string_view format,
                                          std::string_view mode) {
    // Order is fixed as assignment, 100% value, format, display mode, so callers must pass the
    // four member names in that order. Each name goes through matrix at compile time.
    return {matrix(assign), matrix(fullScale), matrix(format), matrix(mode)};
}
// The four displayLine lists follow one pattern: member names ending H0 to H3, with V6, V7, V8 and
// V9 in turn.
inline constexpr auto kAddLineEntries = displayLine("std_Disp_V6H0"sv, "std_Disp_V6H1"sv, "std_Disp_V6H2"sv, "std_Disp_V6H3"sv);
inline constexpr auto kAddLineMultiplexEntries =
    displayLine("std_Disp_V7H0"sv, "std_Disp_V7H1"sv, "std_Disp_V7H2"sv, "std_Disp_V7H3"sv);
inline constexpr auto kInfoLineEntries = displayLine("std_Disp_V8H0"sv, "std_Disp_V8H1"sv, "std_Disp_V8H2"sv, "std_Disp_V8H3"sv);
inline constexpr auto kInfoLineMultiplexEntries =
    displayLine("std_Disp_V9H0"sv, "std_Disp_V9H1"sv, "std_Disp_V9H2"sv, "std_Disp_V9H3"sv);
// Not built with displayLine. Between V4H0 and V4H2 it puts two plain 100% value entries, one of
// them for mass flow, and it has no fourth member.
inline constexpr auto kMainLineEntries = std::to_array<Step>({
    matrix("std_Disp_V4H0"sv), forms::entry(Id::phys_hmi_100pc_value), forms::entry(Id::phys_hmi_100pc_value_for_massflow),
    matrix("std_Disp_V4H2"sv),
});
// Three steps, with a single 100% value entry between the two members.
inline constexpr auto kMainLineMultiplexEntries = std::to_array<Step>({
    matrix("std_Disp_V5H0"sv), forms::entry(Id::phys_hmi_mult_100pc_value), matrix("std_Disp_V5H2"sv),
});

// Repeats V4H2 and both 100% value entries from kMainLineEntries, so these values can be set from
// two pages.
inline constexpr auto kUserInterfaceEntries = std::to_array<Step>({
    matrix("std_trans_hmi_assign_line"sv), matrix("std_Zuordnung_Zeile2"sv), matrix("std_Disp_V4H2"sv),
    forms::entry(Id::phys_hmi_100pc_value), forms::entry(Id::phys_hmi_100pc_value_for_massflow),
    matrix("std_Disp_V3H1"sv), matrix("std_Test_Anzeige"sv), matrix("std_Disp_contrast"sv),
});

// Carries the same two code entries as the access code page, but without the read-only access
// status.
inline constexpr auto kDisplayOperationEntries = std::to_array<Step>({
    matrix("std_Disp_V3H0"sv), forms::entry(Id::local_access_code), forms::entry(Id::local_define_private_code),
    matrix("std_DevMat_V2H2"sv),
});
// Its one member also appears on the user interface page.
inline constexpr auto kDisplayOperation2Entries = std::to_array<Step>({matrix("std_Test_Anzeige"sv)});

// The 80 variant sets its codes here, the 83 variant the display's damping and contrast.
inline constexpr auto kBasicSettingsTitle = "Basic config  |de|Grundeinstellungen"sv;
// V3H0 always shows. phys_measid 4 adds V2H0 to V2H2, 8 adds V3H1 and the contrast, and any other
// value leaves V3H0 alone. A single value can match at most one of the two conditions.
inline constexpr auto kBasicSettingsEntries = std::to_array<Step>({
    matrix("std_Disp_V3H0"sv),
    forms::If(Id::phys_measid, Cmp::Eq, 4),
        matrix("std_DevMat_V2H0"sv), matrix("std_DevMat_V2H1"sv), matrix("std_DevMat_V2H2"sv),
    forms::EndIf(),
    forms::If(Id::phys_measid, Cmp::Eq, 8),
        matrix("std_Disp_V3H1"sv), matrix("std_Disp_contrast"sv),
    forms::EndIf(),
});

}  // namespace dtm::items::menus
