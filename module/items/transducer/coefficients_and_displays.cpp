// The sensor data: flow and density coefficients with their factory values, tube temperature
// limits and the fixed reference density; the transducer's value menus and the density unit.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/transducer_items.h"
#include "items/shared/texts.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// True only when trans1_corr_vol_calc_mode holds 1. fix_ref_density has no handling step of its
// own, so its handling comes solely from the writableWhen built on this condition.
constexpr Condition kFixedReferenceDensity = eq(Id::trans1_corr_vol_calc_mode, 1);

// A read-only value without unit.
constexpr auto readOnlyCoefficient(Id id, std::string_view labelText, std::string_view helpText) {
    // Six steps with floatType(-1) and no unit. It is used for the four tube and carrier
    // temperature limits, which never get a write grant.
    return std::array{item(id), label(labelText), help(helpText), cls(kContained), floatType(-1), handling(Read)};
}

// Like readOnlyCoefficient, but a constantUnit step carrying a scale text such as "e-6" sits
// between the type and the read-only handling.
constexpr auto flowCoefficient(Id id, std::string_view labelText, std::string_view helpText,
                                              std::string_view unit) {
    return std::array{item(id), label(labelText), help(helpText), cls(kContained), floatType(-1), constantUnit(unit),
            handling(Read)};
}

// Only the service level may change a density coefficient.
template <bool HasUnit>
constexpr auto densityCoefficient(Id id, std::string_view labelText, std::string_view helpText,
                                  std::string_view unit) {
    // The five common steps, with no handling. Whether the value can be written is left entirely
    // to the tail.
    const std::array head = {item(id), label(labelText), help(helpText), cls(kContained), floatType(-1)};
    // Shared by every density coefficient, so C0 to C5 all follow the same service-level rule.
    const auto tail = writableWhen(kAtServiceLevel);
    // if constexpr lets the two branches return arrays of different lengths. For example, C1
    // yields head, constantUnit("e9") and then the tail. C0, instantiated with false, yields head
    // and tail only, and its unit argument is never used.
    if constexpr (HasUnit)
        return join(head, std::array{constantUnit(unit)}, tail);
    else
        return join(head, tail);
}

// The factory value of a density coefficient: English label, empty help, unit set last.
constexpr auto factoryCoefficient(Id id, std::string_view labelText, std::string_view unit) {
    // Unlike the live coefficients, these are always read only. The unit step comes after handling
    // rather than before it.
    return std::array{item(id), label(labelText), help(""sv), cls(kContained), floatType(-1), handling(Read),
            constantUnit(unit)};
}

// clang-format off
constexpr auto kCoefficients = join(
    flowCoefficient(Id::trans1_flow_coef_temp_KM, "Temp.Coeff.KM  |de|Temp.Koeff.KM"sv, " trans_flow_coef_temp_KM_help"sv, "e-6"sv),
    flowCoefficient(Id::trans1_flow_coef_temp_KM2, "Temp.Coeff.KM2  |de|Temp.Koeff.KM2"sv, " trans_flow_coef_temp_KM2_help"sv, "e-9"sv),
    flowCoefficient(Id::trans1_flow_coef_temp_KT, "Temp.Coeff.KT  |de|Temp.Koeff.KT"sv, " trans_flow_coef_temp_KT_help"sv, "e-6"sv),
    flowCoefficient(Id::trans1_flow_coef_cal_temp_KD1, "Cal.Coeff.KD1  |de|Kal.Koeff.KD1"sv, " trans_flow_coef_cal_temp_KD1_help"sv, "e-6"sv),
    flowCoefficient(Id::trans1_flow_coef_cal_temp_KD2, "Cal.Coeff.KD2  |de|Kal.Koeff.KD2"sv, " trans_flow_coef_cal_temp_KD2_help"sv, "e-9"sv),
    // C0 has no unit at all.
    densityCoefficient<false>(Id::trans1_dens_coef_C0, "Density.Coeff.C0  |de|Dichte.Koeff.C0"sv, " trans_dens_coef_C0_help"sv, kNoText),
    densityCoefficient<true>(Id::trans1_dens_coef_C1, "Density.Coeff.C1  |de|Dichte.Koeff.C1"sv, " trans_dens_coef_C1_help"sv, "e9"sv),
    densityCoefficient<true>(Id::trans1_dens_coef_C2, "Density.Coeff.C2  |de|Dichte.Koeff.C2"sv, " trans_dens_coef_C2_help"sv, "e6"sv),
    densityCoefficient<true>(Id::trans1_dens_coef_C3, "Density.Coeff.C3  |de|Dichte.Koeff.C3"sv, " trans_dens_coef_C3_help"sv, "e6"sv),
    densityCoefficient<true>(Id::trans1_dens_coef_C4, "Density.Coeff.C4  |de|Dichte.Koeff.C4"sv, " trans_dens_coef_C4_help"sv, "e15"sv),
    densityCoefficient<true>(Id::trans1_dens_coef_C5, "Density.Coeff.C5  |de|Dichte.Koeff.C5"sv, " trans_dens_coef_C5_help"sv, "e-3"sv),
    factoryCoefficient(Id::trans1_dens_coef_C0_ori, "Density.Coeff.C0.Ori"sv, ""sv),
    factoryCoefficient(Id::trans1_dens_coef_C1_ori, "Density.Coeff.C1.Ori"sv, "e9"sv),
    factoryCoefficient(Id::trans1_dens_coef_C2_ori, "Density.Coeff.C2.Ori"sv, "e6"sv),
    factoryCoefficient(Id::trans1_dens_coef_C3_ori, "Density.Coeff.C3.Ori"sv, "e6"sv),
    factoryCoefficient(Id::trans1_dens_coef_C4_ori, "Density.Coeff.C4.Ori"sv, "e15"sv),
    factoryCoefficient(Id::trans1_dens_coef_C5_ori, "Density.Coeff.C5.Ori"sv, "e-3"sv),
    readOnlyCoefficient(Id::trans1_meas_tube_temp_min, "Min. Temp Meas  |de|Min.Temp Messrohr"sv, " trans_meas_tube_temp_min_help"sv),
    readOnlyCoefficient(Id::trans1_meas_tube_temp_max, "Max. Temp Meas  |de|Max.Temp Messrohr"sv, " trans_meas_tube_temp_max_help"sv),
    readOnlyCoefficient(Id::trans1_carrier_temp_min, "Min. Temp Carr.  |de|Min. Temp Träger"sv, " trans_carrier_temp_min_help"sv),
    readOnlyCoefficient(Id::trans1_carrier_temp_max, "Max. Temp Carr.  |de|Max. Temp Träger"sv, " trans_carrier_temp_max_help"sv),
    // Writable only while the corrected volume flow works with a fixed reference density.
    std::array{
        item(Id::trans1_fix_ref_density),
            label("Fix Ref.density  |de|Fixe Normdichte"sv), help("trans_fix_ref_density_help"sv),
            cls(kContained), floatType(-1)},
    writableWhen(kFixedReferenceDensity));

// The corrected volume flow and the reference density are measured by the Veredo 83 only.
constexpr Step kMenus[] = {
    item(Id::Group_display_volume_flow),
        access(ddAccessTypeOffline),
        label(shared::kVolumeFlowText), menuItems(),
        entry(Id::trans1_volume_flow_status_quality),
        entry(Id::trans1_volume_flow_status_limit),
    item(Id::Val_density_display),
        access(ddAccessTypeOffline), label("Density value  |de|Dichtewert"sv), menuItems(),
        entry(Id::trans1_density),
    item(Id::Val_temperature_display),
        access(ddAccessTypeOffline), label("Temperature  |de|Temperatur"sv), menuItems(),
        entry(Id::trans1_temperature_value),
    item(Id::Val_corr_vol_flow_value),
        access(ddAccessTypeOffline), label(shared::kCorrVolumeFlowText), menuItems(),
        If(Id::phys_measid, Cmp::Eq, 8), entry(Id::trans1_corr_vol_flow_value), EndIf(),
    item(Id::Val_ref_density_value),
        access(ddAccessTypeOffline), label("Ref.density  |de|Normdichte"sv), menuItems(),
        If(Id::phys_measid, Cmp::Eq, 8), entry(Id::trans1_ref_density_value), EndIf(),
};

// Every density-valued variable but the second set point.
constexpr Id kDensityValued[] = {
    Id::trans1_density, Id::trans1_empty_pipe_adjust_value, Id::trans1_full_pipe_adjust_value,
    Id::trans1_density_ref_value, Id::trans1_density_ref_upper_range_value, Id::trans1_density_ref_lower_range_value,
};
// Links TB_UNIT_DENSITY to the unit variable trans1_density_units. The reread list names the six
// density-valued variables. A checkUnits failure on this table stops the build.
constexpr UnitRow kDensityUnit[] = {
    {.id = Id::TB_UNIT_DENSITY, .unit = Id::trans1_density_units, .reread = kDensityValued},
};
// clang-format on
static_assert(checkUnits(kDensityUnit));

}  // namespace

// Binds the 22 coefficient and limit items, the five value menus and the density unit row, in that
// order.
std::vector<ItemBinding> coefficientsAndDisplays() {
    // The corrected volume flow and reference density menus get their entry only when phys_measid
    // equals 8. For other values those two menus carry a label and no entries.
    return concat({bindSteps(kCoefficients), bindSteps(kMenus), bindUnits(kDensityUnit)});
}

}  // namespace dtm::items::transducer
