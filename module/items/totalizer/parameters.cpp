// A totalizer block's parameters: block item, header record and standard parameters, modes,
// alarm sums, batch, the total with its status, unit and controls, alarm records, and the unit
// relation of the totalizer unit.
#include "items/analog_input/texts.h"
#include "items/forms/forms.h"
#include "items/shared/function_block.h"
#include "items/shared/texts.h"
#include "items/totalizer/lists.h"
#include "items/totalizer/totalizer.h"

namespace dtm::items::totalizer {

using namespace forms;
using namespace shared;

namespace {

// Paired with kDynamic in cls() for the three output items of total(): the total, its status
// quality and its status limit.
constexpr int kOutput = ddVariableClassTypeOutput;

// clang-format off

constexpr std::array<Step, 7> batchVariable(Id id, std::string_view labelText, std::string_view helpText, int size) {
    // Seven steps describing a contained unsigned variable of the given size with default 0,
    // readable and writable. header() passes size 4 for batch_id and 2 for the unit, operation and
    // phase.
    return {item(id), label(labelText), help(helpText), cls(kContained), unsignedType(size), defaultValue(v(0)),
            handling(Read, Write)};
}

// The header record, the standard parameters and the batch information.
constexpr auto header(const Totalizer& t) {
    const TotalizerIds& id = t.id;
    // Derived once and handed to each shared helper, so the header members and the standard
    // parameters name the same ids.
    const StandardBlockIds standard = standardBlockIds(id);
    // Concatenated in this order: shared header members, function-block header members, parent
    // class and class, standard parameters, then the four batch variables. Parent class and class
    // each offer a single enumerator, 5 Calculation and 8 Totalizer, and are read-only.
    return join(
        sharedHeaderMembers(standard),
        functionBlockHeaderMembers(standard),
        std::to_array<Step>({
            item(id.blk_parent_class),
                label(kParentClassLabel), help(kFunctionBlockParentClassHelp), cls(kContained), enumType(1, 5),
                enumerator(5, "Calculation  |de|Berechnung  |fr|Calcul  |it|Calcolo  |es|Cálculo"sv),
                handling(Read),
            item(id.blk_class),
                label(kClassLabel), help(kFunctionBlockClassHelp), cls(kContained), enumType(1, 8),
                enumerator(8, "Totalizer  |de|Zählwerk  |fr|Compteur  |it|Contatore  |es|Totalizador"sv),
                handling(Read),
        }),
        standardParameters<standardParameterSteps(kFunctionBlockStandardParameters)>(
            standard, kFunctionBlockStandardParameters),
        batchVariable(id.batch_id, kBatchIdLabel, kBatchIdHelp, 4),
        batchVariable(id.batch_unit, kBatchUnitLabel, kBatchUnitHelp, 2),
        batchVariable(id.batch_operation, kBatchOperationLabel, kBatchOperationHelp, 2),
        batchVariable(id.batch_phase, kBatchPhaseLabel, kBatchPhaseHelp, 2));
}

// The total and its status are written only in MAN; the target mode is read anew for each use.
constexpr std::array<Step, 7> writableInManual(const Totalizer& t) { return writableWhen(t.id.target_mode, Cmp::Eq, 16); }

// An edited status in MAN has the status limit procedure check the simulated status.
constexpr auto statusActionsAndHandling(const Totalizer& t) {
    // The post-edit action is guarded by the same test as the handling, target_mode equal to 16.
    // The action block comes first and the writability steps from writableInManual follow it. Both
    // status items receive this same pair.
    return join(std::to_array<Step>({actionsBegin(Actions::PostEdit),
                                     If(t.id.target_mode, Cmp::Eq, 16), actionEntry(Id::method_set_status_limit_1), EndIf(),
                                     actionsEnd()}),
                writableInManual(t));
}

// Target mode 16 switches both writability and the quality list: in that mode the quality offers
// kStatusQualityManual, otherwise kStatusQuality. The limit list follows the quality: 32 or 48
// gives kStatusLimitGood, any other value gives kStatusLimit. The defaults are 0.0 for the total,
// 19 for the quality and 3 for the limit.
constexpr auto total(const Totalizer& t) {
    const TotalizerIds& id = t.id;
    // The handling of each item comes from a shared fragment of fixed size, so the fixed arrays
    // are joined around those fragments instead of being written as one list.
    return join(
        std::to_array<Step>({
            item(id.total_value),
                label(t.totalValueLabel), help(kTotalValueHelp), cls(kDynamic, kOutput), floatType(),
                defaultValue(v(0.0)),
        }),
        writableInManual(t),
        std::to_array<Step>({
            item(id.total_status_quality),
                label(kStatusQualityLabel), help(kOutputStatusHelp), cls(kDynamic, kOutput), enumType(1, 0),
                defaultValue(v(19)),
                If(id.target_mode, Cmp::Eq, 16),
                    enumerators(kStatusQualityManual),
                Else(),
                    enumerators(kStatusQuality),
                EndIf(),
        }),
        statusActionsAndHandling(t),
        std::to_array<Step>({
            item(id.total_status_limit),
                label(kStatusLimitLabel), help(kOutputStatusHelp), cls(kDynamic, kOutput), enumType(1, 0),
                defaultValue(v(3)),
                If(id.total_status_quality, Cmp::Eq, 32), OrIf(id.total_status_quality, Cmp::Eq, 48),
                    enumerators(kStatusLimitGood),
                Else(),
                    enumerators(kStatusLimit),
                EndIf(),
        }),
        statusActionsAndHandling(t));
}

// The unit list follows the totalized quantity; with the channel off it offers every unit.
constexpr auto unitAndControls(const Totalizer& t) {
    const TotalizerIds& id = t.id;
    // unit_tot's list follows channel_new. 277 gives the mass units and then the US ton with the
    // row's usTonCode; 273 gives the volume units; 398 gives the corrected volume units. 0
    // satisfies all three conditions, so it offers every unit. For example, 398 leaves only Nl,
    // Nm³, Sm³ and SCF. unit_tot reuses its label as help. set_tot defaults to 0 (Totalize),
    // fail_tot to 0 (Run) and preset_tot to 0.0.
    return std::to_array<Step>({
        item(id.unit_tot),
            label(kUnitTotLabel), help(kUnitTotLabel), cls(kContained), enumType(2, 0), defaultValue(v(1034)),
            If(id.channel_new, Cmp::Eq, 277), OrIf(id.channel_new, Cmp::Eq, 0),
                enumerators(kMassUnitsBeforeTon), enumerator(t.usTonCode, kUsTonSymbol, kUsTonHelp),
            EndIf(),
            If(id.channel_new, Cmp::Eq, 273), OrIf(id.channel_new, Cmp::Eq, 0),
                enumerators(kVolumeUnits),
            EndIf(),
            If(id.channel_new, Cmp::Eq, 398), OrIf(id.channel_new, Cmp::Eq, 0),
                enumerators(kCorrectedVolumeUnits),
            EndIf(),
            handling(Read, Write),
        item(id.set_tot),
            label(kSetTotLabel), help(kSetTotHelp), cls(kDynamic, kContained), enumType(1, 0), defaultValue(v(0)),
            enumerators(kSetTotValues), handling(Read, Write),
        item(id.mode_tot),
            label(kModeTotLabel), help(kModeTotHelp), cls(kDynamic, kContained), enumType(1, 3),
            enumerators(kModeTotValues), handling(Read, Write),
        item(id.fail_tot),
            label(kFailTotLabel), help(kFailTotHelp), cls(kContained), enumType(1, 0), defaultValue(v(0)),
            enumerators(kFailTotValues), handling(Read, Write),
        item(id.preset_tot),
            label(kPresetTotLabel), help(kPresetTotHelp), cls(kContained), floatType(), defaultValue(v(0.0)),
            handling(Read, Write),
    });
}

// Limits and hysteresis, in the totalizer unit, shown with two decimals; texts as the analog
// input blocks give them.
constexpr std::array<Step, 8> limitVariable(Id id, std::string_view labelText, std::string_view helpText, double def) {
    // Eight steps. All five limit items share the contained float type, the .2f display and
    // read-write handling; they differ only in id, texts and default.
    return {item(id), label(labelText), help(helpText), cls(kContained), floatType(-1), defaultValue(v(def)),
            displayFormat(".2f"sv), handling(Read, Write)};
}

constexpr auto limits(const Totalizer& t) {
    namespace ai = analog_input;
    const TotalizerIds& id = t.id;
    // The lower limits default to -3.4e38 and the upper limits to 3.4e38, just inside the largest
    // magnitude a float holds. The hysteresis defaults to 0.5.
    return join(limitVariable(id.lo_lo_lim, ai::kLoLoLimLabel, ai::kLoLoLimHelp, -3.4e38),
                limitVariable(id.lo_lim, ai::kLoLimLabel, ai::kLoLimHelp, -3.4e38),
                limitVariable(id.hi_lim, ai::kHiLimLabel, ai::kHiLimHelp, 3.4e38),
                limitVariable(id.hi_hi_lim, ai::kHiHiLimLabel, ai::kHiHiLimHelp, 3.4e38),
                limitVariable(id.alarm_hys, ai::kHysteresisLabel, ai::kHysteresisHelp, 0.5));
}

// The measured quantity the totalizer adds up; an edit hands it on and exchanges the unit.
template <const Totalizer& T>
constexpr auto channel() {
    namespace ai = analog_input;
    // The channel starts at 273 (volume flow). 0 is offered as off, and unitAndControls treats 0
    // as offering every unit.
    const Step head[] = {item(T.id.channel), label(ai::kChannelLabel), help(ai::kChannelHelp), cls(kContained),
                         enumType(2, 0), defaultValue(v(273)), enumerator(0, kOffText)};
    // After an edit, T.channelSync runs and then T.unitExchange, in the order listed here.
    const Step tail[] = {actionsBegin(Actions::PostEdit), actionEntry(T.channelSync), actionEntry(T.unitExchange),
                         actionsEnd(), handling(Read, Write)};
    // With channelByVariant set, mass flow (277) is listed only while phys_measid is not 1, and
    // corrected volume flow (398) is not listed. Otherwise 277, 273 and 398 are all listed. if
    // constexpr discards the other branch, which lets the two returns be arrays of different
    // lengths.
    if constexpr (T.channelByVariant)
        return join(std::to_array(head),
                    std::to_array<Step>({If(Id::phys_measid, Cmp::Ne, 1), enumerator(277, kMassFlowText), EndIf(),
                                         enumerator(273, kVolumeFlowText)}),
                    std::to_array(tail));
    else
        return join(std::to_array(head),
                    std::to_array<Step>({enumerator(277, kMassFlowText), enumerator(273, kVolumeFlowText),
                                         enumerator(398, kCorrVolumeFlowText)}),
                    std::to_array(tail));
}

// One step list per instance row, built at compile time from the row reference. The order of the
// join is the order in which bindSteps receives the items.
template <const Totalizer& T>
constexpr auto kParameterSteps = join(header(T), total(T), unitAndControls(T),
                                      functionBlockAlarmRecords(T.id), limits(T), channel<T>());

// The values expressed in the totalizer unit.
template <const Totalizer& T>
constexpr Id kInTotalizerUnit[] = {T.id.total_value, T.id.preset_tot, T.id.lo_lo_lim, T.id.lo_lim,
                                   T.id.hi_lim,      T.id.hi_hi_lim,  T.id.alarm_hys};

// Ties unit_tot to the seven values in kInTotalizerUnit through the block's unit_relation item. A
// new value expressed in the totalizer unit belongs in that list.
template <const Totalizer& T>
constexpr UnitRow kUnitRelation[] = {{.id = T.id.unit_relation, .unit = T.id.unit_tot, .reread = kInTotalizerUnit<T>}};

// A function block item numbered with the row's blockNumber. It is bound only for rows whose
// blockNumber is not 0.
template <const Totalizer& T>
constexpr BlockRow kBlockItem[] = {{.id = T.id.block, .type = BlockType::Function, .number = T.blockNumber}};

// clang-format on

}  // namespace

std::vector<ItemBinding> parameters() {
    return bindEach([]<const Totalizer& T>() {
        // Checked at compile time for each row: every Item step carries an id, and checkUnits
        // accepts the unit relation. A failure stops the build instead of producing bindings.
        static_assert(everyItemNamed(kParameterSteps<T>) && checkUnits(kUnitRelation<T>));
        // The parameter bindings come first; the unit relation and then the block item are
        // appended after them.
        std::vector<ItemBinding> out = bindSteps(kParameterSteps<T>);
        const std::vector<ItemBinding> unit = bindUnits(kUnitRelation<T>);
        out.insert(out.end(), unit.begin(), unit.end());
        // kTotalizer2 keeps blockNumber at 0, so its block item is not added here.
        if constexpr (T.blockNumber != 0) {
            const std::vector<ItemBinding> block = bindBlocks(kBlockItem<T>);
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    });
}

}  // namespace dtm::items::totalizer
