// The density set points with the band around the measured density they must lie in, the
// procedures that recalculate the band, and the density adjustment's start variables with
// the procedures that read them back after a write.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/transducer_items.h"
#include "items/shared/texts.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr auto kSetPointHelp = " trans_density_ref_value_help"sv;

constexpr auto rangeBound(Id id, std::string_view labelText) {
    return std::array{item(id), label(labelText), cls(kLocal), floatType(-1), displayFormat("16.4f"sv)};
}

constexpr std::array kRangeBounds = join(
    rangeBound(Id::trans1_density_ref_upper_range_value, "Max. Ref.value density  |de|Max. Sollwert Dichte"sv),
    rangeBound(Id::trans1_density_ref_lower_range_value, "Min. Ref.value density  |de|Min. Sollwert Dichte"sv));

// Set point 1 lies within 10 % of the density now; set point 2 within the band the
// procedure stored last, widened by another 10 %.
constexpr Step kSetPoints[] = {
    item(Id::trans1_density_ref_value),
        label("Density setvalue 1|de|Dichtepunkt 1"sv), help(kSetPointHelp),
        cls(kContained), floatType(0), displayFormat("16.4f"sv),
        maxValue(readTimes(Id::trans1_density, 1.1)), minValue(readTimes(Id::trans1_density, 0.9)),
        defaultValue(v(1.0)),
        handling(Read, Write),
    item(Id::trans1_density_ref_2_value),
        label("Density setpoint 2|de|Dichtepunkt 2"sv), help(kSetPointHelp),
        cls(kContained), floatType(0), displayFormat("16.4f"sv),
        maxValue(readTimes(Id::trans1_density_ref_upper_range_value, 1.1)),
        minValue(readTimes(Id::trans1_density_ref_lower_range_value, 0.9)),
        defaultValue(currentValue(Id::trans1_density)),
        handling(Read, Write),
};

constexpr auto kMeasureFluid1 = "Measure fluid 1|de|Messflüssigkeit 1"sv;
constexpr auto kMeasuringPointHelp = " trans_service_testpoint_assign_help"sv;
constexpr auto kDensityAdjustLabel = "Density adjust  |de|Dichteabgleich"sv;
constexpr auto kDensityAdjustHelp = " trans_density_adjust_assign_help"sv;
constexpr auto kRestoreLabel = "Restore original  |de|Orig.Wiederherst"sv;
constexpr auto kRestoreHelp = "Restore the Factory calibration for density  |de|Werkseinstellungen für die Dichte wiederherstellen"sv;

constexpr Id kReadBackMeasuringPoint[] = {Id::method_read_trans1_service_testpoint_assign};
constexpr Id kCopyMeasuringPoint2[] = {Id::method_integer_sync__trans1_service_testpoint_2_assign_WITH_local_trans1_service_testpoint_2_assign};
constexpr Id kReadBackDensityAdjust[] = {Id::method_read_trans1_density_adjust_assign};
constexpr Id kReadBackRestore[] = {Id::method_read_trans1_restore_origin};

// A start variable of an adjustment step: start or abort, starting at start.
constexpr auto startVariable(Id id, int classBit, std::string_view labelText,
                                            std::string_view helpText) {
    return std::array{item(id), label(labelText), help(helpText), cls(classBit), enumType(1, 0), defaultValue(v(1)),
            enumerators(kStartOrAbort), handling(Read, Write)};
}

constexpr std::array kNotAvailable = {
    item(Id::local_trans1_service_testpoint_2_assign),
        label("Analyzing.Meas.point 2  |de|Messst.ausmessen 2"sv), help(kMeasuringPointHelp),
        cls(kLocal), enumType(1, 0), defaultValue(v(0)),
        enumerator(0, shared::kNotAvailableOverProfibus),
        handling(Read),
};

constexpr auto kAdjustment = join(
    startVariable(Id::trans1_service_testpoint_assign, kContained, kMeasureFluid1, kMeasuringPointHelp),
    std::array{actions(Actions::PostWrite, kReadBackMeasuringPoint)},
    startVariable(Id::local_trans1_service_testpoint_assign, kLocal, "Analyzing.Meas.point  |de|Messst.ausmessen"sv,
                  kMeasuringPointHelp),
    kNotAvailable,
    startVariable(Id::trans1_service_testpoint_2_assign, kContained, "Measure fluid 2|de|Messflüssigkeit 2"sv,
                  kMeasuringPointHelp),
    std::array{actions(Actions::PreWrite, kCopyMeasuringPoint2)},
    startVariable(Id::trans1_density_adjust_assign, kContained, kDensityAdjustLabel, kDensityAdjustHelp),
    std::array{actions(Actions::PostWrite, kReadBackDensityAdjust)},
    startVariable(Id::local_trans1_density_adjust_assign, kLocal, kDensityAdjustLabel, kDensityAdjustHelp),
    startVariable(Id::trans1_restore_origin, kContained, kRestoreLabel, kRestoreHelp),
    std::array{actions(Actions::PostWrite, kReadBackRestore)},
    startVariable(Id::local_trans1_restore_origin, kLocal, kRestoreLabel, kRestoreHelp));
// clang-format on

// ---- Procedures ----

// The working values, handed over to the message by these names.
constexpr ProcLocal kBandLocals[] = {
    {"fDelta"sv, LocalKind::Float}, {"f_trans1_density"sv, LocalKind::Float}, {"f_limit1"sv, LocalKind::Float},
    {"f_limit2"sv, LocalKind::Float}, {"f_trans1_density_ref_value"sv, LocalKind::Float},
};
enum : int { kDelta, kDensity, kUpper, kLower, kSetPoint };

// Only a set point strictly inside the band stays; one that is not a number is replaced too.
constexpr ProcCondition kSetPointInBand =
    both(test(local(kSetPoint), Cmp::Gt, local(kLower)), test(local(kSetPoint), Cmp::Lt, local(kUpper)));

// Stores the band of plus and minus 10 % around the measured density; a set point on or
// outside it is replaced by the density itself.
constexpr auto kStoreDensityBand = std::to_array<ProcStep>({
    let(kDensity, getFloat(Id::trans1_density)),
    let(kDelta, local(kDensity), Arith::Times, real(0.1)),
    let(kUpper, local(kDensity), Arith::Plus, local(kDelta)),
    let(kLower, local(kDensity), Arith::Minus, local(kDelta)),
    putFloat(Id::trans1_density_ref_upper_range_value, local(kUpper)),
    putFloat(Id::trans1_density_ref_lower_range_value, local(kLower)),
    let(kSetPoint, getFloat(Id::trans1_density_ref_value)),
    when(kSetPointInBand), otherwise(), putFloat(Id::trans1_density_ref_value, local(kDensity)), endWhen(),
    save(),
});
// The same, then the working values are shown to the user.
constexpr auto kStoreAndShowDensityBand = chain(kStoreDensityBand, std::array{message("In method"sv)});

// clang-format off
constexpr MethodRow kDensityBandProcedures[] = {
    {.id = Id::method_calculate_ref_density_range_with_value, .steps = kStoreDensityBand,        .locals = kBandLocals},
    {.id = Id::method_calculate_ref_density_range,            .steps = kStoreAndShowDensityBand, .locals = kBandLocals},
};
// The device's answer to a start is read back right after it was written.
constexpr MethodRow kReadBackProcedures[] = {
    {.id = Id::method_read_trans1_service_testpoint_assign, .steps = kSendRead<Id::read_trans1_service_testpoint_assign>},
    {.id = Id::method_read_trans1_density_adjust_assign,    .steps = kSendRead<Id::read_trans1_density_adjust_assign>},
    {.id = Id::method_read_trans1_restore_origin,           .steps = kSendRead<Id::read_trans1_restore_origin>},
};
// clang-format on

}  // namespace

std::vector<ItemBinding> referenceDensityAndAdjustment() {
    return concat({bindMethods(kDensityBandProcedures), bindSteps(kRangeBounds), bindSteps(kSetPoints),
                   bindSteps(kAdjustment), bindMethods(kReadBackProcedures)});
}

}  // namespace dtm::items::transducer
