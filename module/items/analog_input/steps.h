// The variables and menus of an analog input block, written once as functions of its row.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "items/analog_input/config_tabs.h"
#include "items/analog_input/family.h"
#include "items/analog_input/lists.h"
#include "items/analog_input/texts.h"
#include "items/forms/steps.h"
#include "items/shared/fragments.h"
#include "items/shared/lists.h"
#include "items/shared/standard_block.h"
#include "items/shared/engineering_units.h"
#include "items/shared/units.h"

namespace dtm::items::analog_input {

using namespace forms;
using shared::kContained;
using shared::kDynamic;
using shared::kClass11;
// Marks the output value and its two status variables, always paired with kDynamic in output().
inline constexpr int kOutput = ddVariableClassTypeOutput;

// A stream of steps that grows as the template adds items; the bound stream is cut to size.
inline constexpr std::size_t kMaxSteps = 1200;

// Builds a block's stream at compile time in a fixed array of kMaxSteps; size counts the filled
// slots, and kSteps later copies only those. Helpers append in call order, so the order of calls
// is the order of the stream.
struct StepList {
    std::array<Step, kMaxSteps> steps{};
    std::size_t size = 0;

    // Forwards a lone step to the list overload, so the capacity check lives in one place.
    constexpr StepList& operator()(const Step& s) { return (*this)({s}); }
    // Steps are appended in the order given. Because kSteps evaluates the list in a constant
    // expression, the throw on a full list is not a run-time exception: it makes that evaluation
    // fail, and the build stops at the block that overflowed.
    constexpr StepList& operator()(std::initializer_list<Step> more) {
        for (const Step& s : more) {
            if (size == kMaxSteps) throw "the analog input step list is full";
            steps[size++] = s;
        }
        return *this;
    }
};

// ---- Rules several items share ----

// A float shown with the block's decimal point: magnitude formats beyond +-999999999, fixed
// formats otherwise; a decimal point outside 0..7 takes the wide fallback.
constexpr void decimalPointFormat(StepList& out, Id self, Id decimalPoint) {
    // Entry k shows k+1 significant digits. For example, a decimal point of 3 selects ".4g".
    constexpr std::string_view magnitude[] = {".1g"sv, ".2g"sv, ".3g"sv, ".4g"sv, ".5g"sv, ".6g"sv, ".7g"sv, ".8g"sv};
    // Entry k shows k digits after the point, so a decimal point of 3 selects ".3f".
    constexpr std::string_view fixed[] = {".0f"sv, ".1f"sv, ".2f"sv, ".3f"sv, ".4f"sv, ".5f"sv, ".6f"sv, ".7f"sv};
    // Emits one Select over the decimal point: eight cases for 0..7 plus a default. Each call adds
    // 20 steps.
    const auto choose = [&](const std::string_view(&formats)[8], std::string_view fallback) {
        out({Select(decimalPoint)});
        for (int k = 0; k < 8; ++k) out({Case(k), formatText(formats[k])});
        out({DefaultCase(), formatText(fallback), EndSelect()});
    };
    // The magnitude branch is taken only above 999999999 or below -999999999. For example, with
    // decimal point 2, the value 2e9 is shown as ".3g", 1234.5 as ".2f", and a decimal point of 9
    // falls to "8.4g" or "7.4f".
    out({If(self, Cmp::Gt, 999999999), OrIf(self, Cmp::Lt, -999999999)});
    choose(magnitude, "8.4g"sv);
    // The whole rule is 45 steps, and it runs for six variables (the output, the hysteresis and
    // four limits), 270 steps in all.
    out({Else()});
    choose(fixed, "7.4f"sv);
    // putDisplayFormat closes the rule after EndIf, so it follows both branches.
    out({EndIf(), putDisplayFormat()});
}

// Wraps one method as the item's only post-edit action; the caller places it before or after the
// handling step.
constexpr void postEdit(StepList& out, Id method) {
    out({actionsBegin(Actions::PostEdit), actionEntry(method), actionsEnd()});
}

// Written and read in MAN, read alone otherwise.
constexpr void manualHandling(StepList& out, Id targetMode) {
    // The reset step comes first, so only the grants that follow hold. Write is granted only while
    // the target mode equals kModeManual.
    out({resetHandlingStep(), If(targetMode, Cmp::Eq, kModeManual), grant(Write), grant(Read), Else(), grant(Read),
         EndIf()});
}

// The Good limits while the quality is Good (32, or 48 on a second reading), else all four.
constexpr void limitsOfQuality(StepList& out, Id quality) {
    // Quality codes 32 and 48 take the shorter kStatusLimitGood list; any other value offers the
    // full kStatusLimit list.
    out({If(quality, Cmp::Eq, 32), OrIf(quality, Cmp::Eq, 48), enumerators(shared::kStatusLimitGood), Else(),
         enumerators(shared::kStatusLimit), EndIf()});
}

// ---- Output value and status ----

constexpr void output(StepList& out, const AnalogInput& b) {
    // The out_value item with its label, help, dynamic output class, float type and default 0.0.
    const AnalogInputIds& id = b.id;
    out({item(id.out_value), label(b.outValueLabel), help(kOutValueHelp), cls(kDynamic, kOutput), floatType(-1),
         defaultValue(v(0.0))});
    // The output is shown with the block's decimal point, then made writable only in MAN.
    decimalPointFormat(out, id.out_value, id.out_decimal_point);
    manualHandling(out, id.target_mode);

    // In MAN the quality offers kStatusQualityManual and an edit runs kStatusLimitProcedure. In
    // other modes it offers kStatusQuality, and an edit runs nothing.
    out({item(id.out_status_quality), label(shared::kStatusQualityLabel), help(kOutputStatusHelp),
         cls(kDynamic, kOutput), enumType(1, 0), defaultValue(v(0)), If(id.target_mode, Cmp::Eq, kModeManual),
         enumerators(shared::kStatusQualityManual), Else(), enumerators(shared::kStatusQuality), EndIf(),
         actionsBegin(Actions::PostEdit), If(id.target_mode, Cmp::Eq, kModeManual), actionEntry(kStatusLimitProcedure),
         EndIf(), actionsEnd()});
    manualHandling(out, id.target_mode);

    // The limit's enumerators are not fixed here; limitsOfQuality picks them from the current
    // quality.
    out({item(id.out_status_limit), label(shared::kStatusLimitLabel), help(kOutputStatusHelp),
         cls(kDynamic, kOutput), enumType(1, 3)});
    limitsOfQuality(out, id.out_status_quality);
    // As for the quality, the status procedure runs after an edit only in MAN.
    out({actionsBegin(Actions::PostEdit), If(id.target_mode, Cmp::Eq, kModeManual), actionEntry(kStatusLimitProcedure),
         EndIf(), actionsEnd()});
    manualHandling(out, id.target_mode);
}

// ---- Limits and hysteresis: every edit runs the block's hysteresis check ----

constexpr void limits(StepList& out, const AnalogInput& b) {
    // Every item here ends with a post-edit call to method_check_alarm_hys. Editing any of the
    // four limits or the hysteresis therefore re-runs the span check.
    const AnalogInputIds& id = b.id;
    // When the row sets hysteresisOfRange, the default is derived from the output range:
    // differenceDivided of the upper and lower values by 100. For a range of 0..200 that gives 2.
    if (b.hysteresisOfRange) {
        out({item(id.alarm_hys), label(kHysteresisLabel), help(kHysteresisHelp), cls(kContained), floatType(-1),
             defaultValue(differenceDivided(id.out_upper_range_value, id.out_lower_range_value, 100,
                                            ReadOrder::SubtrahendFirst))});
        decimalPointFormat(out, id.alarm_hys, id.out_decimal_point);
        out({handling(Read, Write)});
    } else {
        // Otherwise the hysteresis is bounded to 0..50 with default 0.5. Its maxValue is emitted
        // only after the display format rule.
        out({item(id.alarm_hys), label(kHysteresisLabel), help(kHysteresisHelp), cls(kContained), floatType(0),
             minValue(v(0.0)), defaultValue(v(0.5))});
        decimalPointFormat(out, id.alarm_hys, id.out_decimal_point);
        out({maxValue(v(50.0)), handling(Read, Write)});
    }
    postEdit(out, id.method_check_alarm_hys);
    // Each limit uses the same shape: a float item, the decimal-point format, read and write
    // handling, and the hysteresis check.
    const auto limit = [&](Id lim, std::string_view labelText, std::string_view helpText, double def) {
        out({item(lim), label(labelText), help(helpText), cls(kContained), floatType(-1), defaultValue(v(def))});
        decimalPointFormat(out, lim, id.out_decimal_point);
        out({handling(Read, Write)});
        postEdit(out, id.method_check_alarm_hys);
    };
    // The upper limits default to 3.4e38 and the lower ones to -3.4e38, close to the largest
    // single-precision float. An untouched limit therefore sits at the edge of the float range.
    limit(id.hi_hi_lim, kHiHiLimLabel, kHiHiLimHelp, 3.4e38);
    limit(id.hi_lim, kHiLimLabel, kHiLimHelp, 3.4e38);
    limit(id.lo_lim, kLoLimLabel, kLoLimHelp, -3.4e38);
    limit(id.lo_lo_lim, kLoLoLimLabel, kLoLoLimHelp, -3.4e38);
}

// ---- Header record, standard parameters, modes and alarm summary ----

constexpr shared::StandardBlockIds standardIds(const AnalogInputIds& id) { return shared::standardBlockIds(id); }

// Emits the header in a fixed order: the shared header members, the function block header members,
// the parent class and class items, then the standard parameters.
constexpr void header(StepList& out, const AnalogInput& b) {
    const AnalogInputIds& id = b.id;
    // The standard ids are derived once from the block's ids and shared by every helper call
    // below.
    const shared::StandardBlockIds standard = standardIds(id);
    for (const Step& s : shared::sharedHeaderMembers(standard)) out(s);
    for (const Step& s : shared::functionBlockHeaderMembers(standard)) out(s);
    // Both class items are read only and hold a single enumerator with value 1.
    out({item(id.blk_parent_class), label(shared::kParentClassLabel), help(kParentClassHelp), cls(kContained),
         enumType(1, 1), enumerator(1, kInputTitle), handling(Read)});
    out({item(id.blk_class), label(shared::kClassLabel), help(kClassHelp), cls(kContained), enumType(1, 1),
         enumerator(1, kAnalogInputClass), handling(Read)});
    shared::detail::writeStandardParameters(out, standard, shared::kFunctionBlockStandardParameters);
}

// ---- Filter time, channel, batch information and ranges ----

constexpr void parameters(StepList& out, const AnalogInput& b) {
    // Order: filter time, channel, four batch items, then four range values.
    const AnalogInputIds& id = b.id;
    // The filter time is held to 0..300 with the fixed unit "s". Its default comes from the row.
    out({item(id.pv_ftime), label(kFilterTimeLabel), help(kFilterTimeHelp), cls(kContained), floatType(0),
         defaultValue(v(b.filterTimeDefault)), minValue(v(0.0)), maxValue(v(300)), constantUnit("s"sv),
         handling(Read, Write)});
    // The channel item offers only the row's channel as its one enumerator.
    out({item(id.channel), label(kChannelLabel), help(kChannelHelp), cls(kContained)});
    // With channelDefault, the channel value is given as the default and enumType takes 0. Without
    // it, the value goes into enumType's second argument and no default is set.
    if (b.channelDefault) out({enumType(2, 0), defaultValue(v(b.channel.value))});
    else out({enumType(2, b.channel.value)});
    out({enumerator(b.channel.value, b.channel.description, b.channel.help), handling(Read, Write)});
    // Each batch item is an unsigned value of the given byte size, defaulting to 0.
    const auto batch = [&](Id var, std::string_view labelText, std::string_view helpText, int size) {
        out({item(var), label(labelText), help(helpText), cls(kContained), unsignedType(size), defaultValue(v(0)),
             handling(Read, Write)});
    };
    // The batch id is 4 bytes wide; unit, operation and phase are 2 bytes.
    batch(id.batch_id, kBatchIdLabel, kBatchIdHelp, 4);
    batch(id.batch_unit, kBatchUnitLabel, kBatchUnitHelp, 2);
    batch(id.batch_operation, kBatchOperationLabel, kBatchOperationHelp, 2);
    batch(id.batch_phase, kBatchPhaseLabel, kBatchPhaseHelp, 2);
    // The range defaults are Values taken from the row, not fixed numbers.
    const auto range = [&](Id var, std::string_view labelText, std::string_view helpText, Value def) {
        out({item(var), label(labelText), help(helpText), cls(kContained), floatType(-1), defaultValue(def),
             handling(Read, Write)});
    };
    // The upper and lower labels are shared by the pv and out pairs; only their helps tell them
    // apart.
    const RangeDefaults& defaults = b.rangeDefaults;
    range(id.pv_upper_range_value, kUpperValueLabel, kPvUpperHelp, defaults.pvUpper);
    range(id.pv_lower_range_value, kLowerValueLabel, kPvLowerHelp, defaults.pvLower);
    range(id.out_upper_range_value, kUpperValueLabel, kOutUpperHelp, defaults.outUpper);
    range(id.out_lower_range_value, kLowerValueLabel, kOutLowerHelp, defaults.outLower);
}

// ---- Output unit, decimal point, linearisation, fail-safe, unit text ----

// The shared unit table with the block's own rows inserted, then the text unit 1995, whose
// description is the block's unit text as the host reports it, then rows that follow it.
constexpr void unitEnumerators(StepList& out, const AnalogInput& b) {
    // rest is the part of the shared table not yet emitted. Extra rows are placed in row order,
    // and each search looks only in what is left.
    std::span<const EnumRow> rest = shared::kEngineeringUnits;
    for (const UnitRows& extra : b.unitRows) {
        // Rows anchored to the text unit are held back until after it.
        if (extra.after == kTextUnit) continue;
        // An anchor of 0 places the rows after the whole remaining table, which then leaves rest
        // empty. A later row with a nonzero anchor would then throw.
        std::size_t at = rest.size();
        // For example, if the table holds codes A, B, C, D and the rows follow B, this emits A and
        // B, then the rows, and leaves C and D in rest.
        if (extra.after != 0) {
            at = 0;
            while (at < rest.size() && rest[at].value != extra.after) ++at;
            // An anchor that was already passed, or that is missing, stops the build. The throw
            // happens in constant evaluation.
            if (at == rest.size()) throw "an extra unit row follows a code the table does not hold";
            ++at;
        }
        // The guard avoids emitting an empty enumerators step when the anchor would leave nothing
        // before the rows.
        if (at > 0) out({enumerators(rest.first(at))});
        out({enumerators(extra.rows)});
        rest = rest.subspan(at);
    }
    if (!rest.empty()) out({enumerators(rest)});
    // The text unit's description is read from out_unit_text rather than a fixed string.
    out({enumeratorOfValue(kTextUnit, b.id.out_unit_text)});
    for (const UnitRows& extra : b.unitRows)
        if (extra.after == kTextUnit) out({enumerators(extra.rows)});
}

// The unit enumerators go between the type and default and the handling step.
constexpr void outputUnit(StepList& out, const AnalogInput& b) {
    const AnalogInputIds& id = b.id;
    // The unit's maximum enum index and its default come from the row.
    out({item(id.out_unit), label(shared::kUnitLabel), help(shared::kEngineeringUnitHelp), cls(kClass11, kContained),
         enumType(2, b.unitMaxEnumIndex), defaultValue(v(b.unitDefault))});
    unitEnumerators(out, b);
    out({handling(Read, Write)});

    // out_decimal_point is a one-byte integer with default 2.
    out({item(id.out_decimal_point), label(kDecimalPointLabel), help(kDecimalPointHelp), cls(kContained),
         integerType(1), defaultValue(v(2))});
    constexpr std::string_view digits[] = {"0"sv, "1"sv, "2"sv, "3"sv, "4"sv, "5"sv, "6"sv, "7"sv};
    // The dedicated values 0..7 match the eight cases that decimalPointFormat selects on.
    for (int k = 0; k < 8; ++k) out({dedicatedValue(k, digits[k])});
    out({handling(Read, Write)});

    // Linearisation offers only 0, linear.
    out({item(id.lin_type), label(kLinTypeLabel), help(kLinTypeHelp), cls(kContained), enumType(1, 0),
         defaultValue(v(0)), enumerator(0, kLinear), handling(Read, Write)});
    // A block that keeps the last value defaults the fail-safe mode to 1 and carries no help.
    // Otherwise the default is 0, with help, and a different second enumType argument.
    if (b.failSafeKeepsLastValue)
        out({item(id.FSafeType), label(kFailSafeModeLabel), cls(kContained), enumType(1, 0), defaultValue(v(1)),
             enumerators(kFailSafeModes), handling(Read, Write)});
    else
        out({item(id.FSafeType), label(kFailSafeModeLabel), help(kFailSafeModeHelp), cls(kContained), enumType(1, 2),
             defaultValue(v(0)), enumerators(kFailSafeModes), handling(Read, Write)});
    // The fail-safe value is a plain float with default 0 and no decimal-point format.
    out({item(id.FSafeValue), label(kFailSafeValueLabel), help(kFailSafeValueHelp), cls(kContained), floatType(-1),
         defaultValue(v(0)), handling(Read, Write)});
    // Up to 16 characters. Its value becomes the description of the text unit in unitEnumerators.
    out({item(id.out_unit_text), label(kUnitTextLabel), help(kUnitTextHelp), cls(kContained), stringType(16),
         handling(Read, Write)});
}

// ---- Alarm records: unacknowledged, state, time stamp, subcode, value; all read only ----

constexpr void alarmRecords(StepList& out, const AnalogInput& b) {
    // The alarm records come entirely from the shared function block list.
    for (const Step& s : shared::functionBlockAlarmRecords(b.id)) out(s);
}

// ---- Simulation record: the status procedure runs after every edit of the simulated status ----

constexpr void simulation(StepList& out, const AnalogInput& b) {
    // simulation_enabled comes last, after the simulated value and both simulated status items.
    const AnalogInputIds& id = b.id;
    // The simulated value is a float with default 0.0, readable and writable.
    out({item(id.simulate_value), label(kSimulateValueLabel), help(kSimulateValueHelp), cls(kClass11, kContained),
         floatType(-1), defaultValue(v(0.0)), handling(Read, Write)});
    // The simulated quality always offers the manual quality list, whatever the mode. Its
    // post-edit runs the status procedure with no mode condition.
    out({item(id.simulate_status_quality), label(shared::kStatusQualityLabel), help(kSimulateStatusHelp),
         cls(kClass11, kContained), enumType(1, 0), defaultValue(v(0)), enumerators(shared::kStatusQualityManual)});
    postEdit(out, kStatusLimitProcedure);
    out({handling(Read, Write)});
    // As for the output, the simulated limit's enumerators follow the simulated quality.
    out({item(id.simulate_status_limit), label(shared::kStatusLimitLabel), help(kSimulateStatusHelp),
         cls(kClass11, kContained), enumType(1, 3)});
    limitsOfQuality(out, id.simulate_status_quality);
    postEdit(out, kStatusLimitProcedure);
    out({handling(Read, Write)});
    // The simulation switch offers kSimulationSwitch, 0 for disabled and 1 for enabled, and
    // defaults to 0.
    out({item(id.simulation_enabled), label(kSimulationLabel), help(kSimulationHelp), cls(kContained),
         enumType(1, 0), defaultValue(v(0)), enumerators(kSimulationSwitch), handling(Read, Write)});
}

// ---- Record-read placeholders: a read of the output scale record drops fields into them ----

constexpr void placeholders(StepList& out, const AnalogInput& b) {
    // The placeholders have no label and no handling step: a 2-byte and a 1-byte unsigned value
    // and a float.
    out({item(b.id.dummy_2bytes_value), labelEmpty(), cls(kContained), unsignedType(2)});
    out({item(b.id.dummy_1byte_value), labelEmpty(), cls(kContained), unsignedType(1)});
    out({item(b.id.dummy_float_value), labelEmpty(), cls(kContained), floatType(-1)});
}

// ---- Menus ----

constexpr void menus(StepList& out, const AnalogInput& b) {
    // Each menu is written as a header (item, access, label, menuItems) followed by its entries.
    const AnalogInputIds& id = b.id;
    // Offline menus set their access first, online menus after their entries.
    const auto offline = [&](Id menu, std::string_view title, std::initializer_list<Step> entries) {
        // The offline form puts the access before the label.
        out({item(menu), access(ddAccessTypeOffline), label(title), menuItems()});
        out(entries);
    };
    const auto online = [&](Id menu, std::string_view title, std::initializer_list<Step> entries) {
        // When the row marks every menu offline, online menus take the offline form instead.
        if (b.allMenusOffline) return offline(menu, title, entries);
        out({item(menu), label(title), menuItems()});
        out(entries);
        out({access(ddAccessTypeOnline)});
    };
    // The alarm window and pages set no access, unless the row says they are online.
    const auto alarm = [&](Id menu, std::string_view title, std::initializer_list<Step> entries) {
        // An alarm menu becomes online only when the row sets alarmMenusOnline; otherwise it has
        // no access step at all.
        if (b.allMenusOffline) return offline(menu, title, entries);
        out({item(menu), label(title), menuItems()});
        out(entries);
        if (b.alarmMenusOnline) out({access(ddAccessTypeOnline)});
    };

    // The value display is offline and lists the output as a plain entry.
    out({item(id.Val_out_display), access(ddAccessTypeOffline), label(b.quantity), help(kOutValueHelp), menuItems(),
         entry(id.out_value)});
    // The bar display shows the output together with its range, all read only.
    out({item(id.BarVal_out_display), access(ddAccessTypeOffline), label(kOutputValueTitle), help(kOutValueHelp),
         menuItems(), readOnly(id.out_value), readOnly(id.out_lower_range_value), readOnly(id.out_upper_range_value)});
    // The diagnosis page mixes both forms: online access, when used, is appended after its last
    // entry.
    if (b.allMenusOffline) out({item(id.Page_diagnosis), access(ddAccessTypeOffline), label(b.quantity), menuItems()});
    else out({item(id.Page_diagnosis), label(b.quantity), menuItems()});
    // The block overview entries come from shared code, followed by the simulation switch.
    for (const Step& s : shared::blockOverviewEntries(standardIds(id))) out(s);
    out({readOnly(id.simulation_enabled)});
    if (!b.allMenusOffline) out({access(ddAccessTypeOnline)});

    // The alarm window lists the overview page, the summary page, then the four limit pages from
    // highest to lowest.
    alarm(id.OnlineWindow_S_alarm, b.quantity,
          {entry(id.Page_alarm_overview), entry(id.Page_alarm_sum), entry(id.Page_alarm_hi_hi_alm),
           entry(id.Page_alarm_hi_alm), entry(id.Page_alarm_lo_alm), entry(id.Page_alarm_lo_lo_alm)});
    // Each limit page lists unacknowledged, state and subcode, the limit as read only, then the
    // alarm value.
    alarm(id.Page_alarm_hi_hi_alm, kHiHiLimLabel,
          {entry(id.hi_hi_alm_unacknowledged), entry(id.hi_hi_alm_state), entry(id.hi_hi_alm_subcode),
           readOnly(id.hi_hi_lim), entry(id.hi_hi_alm_value)});
    alarm(id.Page_alarm_hi_alm, kHiLimLabel,
          {entry(id.hi_alm_unacknowledged), entry(id.hi_alm_state), entry(id.hi_alm_subcode), readOnly(id.hi_lim),
           entry(id.hi_alm_value)});
    alarm(id.Page_alarm_lo_alm, kLoLimLabel,
          {entry(id.lo_alm_unacknowledged), entry(id.lo_alm_state), entry(id.lo_alm_subcode), readOnly(id.lo_lim),
           entry(id.lo_alm_value)});
    alarm(id.Page_alarm_lo_lo_alm, kLoLoLimLabel,
          {entry(id.lo_lo_alm_unacknowledged), entry(id.lo_lo_alm_state), entry(id.lo_lo_alm_subcode),
           readOnly(id.lo_lo_lim), entry(id.lo_lo_alm_value)});
    // The summary page lists the current, unacknowledged, unreported and disabled alarm states.
    alarm(id.Page_alarm_sum, kAlarmSummaryTitle,
          {entry(id.current_state_alarm_sum), entry(id.unacknowledged_state_alarm_sum),
           entry(id.unreported_state_alarm_sum), entry(id.disabled_state_alarm_sum)});

    // The display pages are always offline, whatever the row says.
    offline(id.Page_display, b.quantity,
            {entry(id.BarVal_out_display), entry(id.Group_display_out), entry(id.Group_display_in)});
    offline(id.Group_display, b.quantity,
            {entry(id.BarVal_out_display), readOnly(id.out_status_quality), readOnly(id.out_status_limit)});
    // view_short is reached through its member named "alarm_sum".
    offline(id.Group_display_out, kOutputTitle,
            {entry(id.actual_mode), readOnly(id.out_status_quality), readOnly(id.out_status_limit),
             member(id.view_short, "alarm_sum"sv)});
    // The channel is shown on the input display group only when the row sets channelOnDisplays.
    if (b.channelOnDisplays) offline(id.Group_display_in, kInputTitle, {readOnly(id.channel), readOnly(id.simulation_enabled)});
    else offline(id.Group_display_in, kInputTitle, {readOnly(id.simulation_enabled)});

    // The simulation dialog holds the input and output simulation pages defined next.
    online(id.OnlineDialog_simulation, b.quantity,
           {entry(id.Page_simulation_input), entry(id.Page_simulation_output)});
    // The input page adds the simulation switch to the simulated value and statuses.
    online(id.Page_simulation_input, kSimulationInputTitle,
           {entry(id.simulation_enabled), entry(id.simulate_value), entry(id.simulate_status_quality),
            entry(id.simulate_status_limit)});
    // The offline input group mirrors the input page without the simulation switch.
    offline(id.Group_simulate_input, kSimulateValueLabel,
            {entry(id.simulate_value), entry(id.simulate_status_quality), entry(id.simulate_status_limit)});
    // The output page shows both modes with the output and its statuses.
    online(id.Page_simulation_output, kSimulationOutputTitle,
           {entry(id.target_mode), entry(id.actual_mode), entry(id.out_value), entry(id.out_status_quality),
            entry(id.out_status_limit)});
    // The offline output group lists the output and its statuses, without the modes.
    offline(id.Group_simulate_output, kOutputValueTitle,
            {entry(id.out_value), entry(id.out_status_quality), entry(id.out_status_limit)});

    // The limits tab stands before the fail-safe tab.
    out({item(id.Tab_s), access(ddAccessTypeOffline), label(b.quantity), menuItems(), entry(id.st_rev)});
    // The channel entry follows st_rev only for rows with channelOnDisplays, as on the input
    // display group.
    if (b.channelOnDisplays) out({entry(id.channel)});
    out({entry(id.out_unit), entry(id.out_unit_text), entry(id.pv_ftime), entry(id.Tab_s_batch),
         entry(id.Tab_s_pv_range), entry(id.Tab_s_outscale), entry(id.Tab_s_limits), entry(id.Tab_s_FSafe),
         entry(id.Tab_s_interface)});
    // The leaf tab pages come from configTabs and are written as the offline twin.
    shared::writeTabs(out, configTabs(b), shared::Twin::Offline);
}

// ---- The whole stream of one block ----

constexpr StepList variablesAndMenus(const AnalogInput& b) {
    // The stream order is fixed: header, limits, parameters, output, units, alarm records,
    // simulation, placeholders, then menus. Menus come after every variable they list.
    StepList out;
    header(out, b);
    limits(out, b);
    parameters(out, b);
    output(out, b);
    outputUnit(out, b);
    alarmRecords(out, b);
    simulation(out, b);
    placeholders(out, b);
    menus(out, b);
    return out;
}

// Each row's stream is built once in a constant expression and cut to its exact length.
template <const AnalogInput& B>
inline constexpr auto kSteps = [] {
    // Being constexpr, any throw raised while building the list fails the build at this
    // instantiation.
    constexpr StepList all = variablesAndMenus(B);
    std::array<Step, all.size> out{};
    // Only the filled prefix is copied; the unused slots of the StepList are dropped.
    for (std::size_t i = 0; i < all.size; ++i) out[i] = all.steps[i];
    return out;
}();

}  // namespace dtm::items::analog_input
