// The profile's standard block parameters, written once as functions of a block: its ids,
// listed explicitly, and the few values in which the blocks differ.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "items/shared/fragments.h"

namespace dtm::items::shared {

// The ids of a block's header record and of the standard parameters after it.
struct StandardBlockIds {
    // Twelve header-record ids. The field order here fixes the order that standardBlockIds fills
    // them in.
    Id blk_reserve, blk_object, blk_parent_class, blk_class, blk_dd_reference, blk_dd_rev, blk_profile,
        blk_profile_rev, blk_execution_time, blk_num_parameters, blk_index_view_1, blk_num_view_lists;
    Id st_rev, tag_desc, strategy, alert_key, target_mode, actual_mode, permitted_mode, normal_mode;
    Id current_state_alarm_sum, unacknowledged_state_alarm_sum, unreported_state_alarm_sum,
        disabled_state_alarm_sum;
};

// The standard ids out of any block's id row whose fields are named like these.
template <class Ids>
constexpr StandardBlockIds standardBlockIds(const Ids& id) {
    // Aggregate initialisation follows the declaration order of StandardBlockIds. Swapping two
    // arguments would silently swap two ids. An Ids type that lacks any of these names fails to
    // compile.
    return {id.blk_reserve,        id.blk_object,          id.blk_parent_class, id.blk_class,
            id.blk_dd_reference,   id.blk_dd_rev,          id.blk_profile,      id.blk_profile_rev,
            id.blk_execution_time, id.blk_num_parameters,  id.blk_index_view_1, id.blk_num_view_lists,
            id.st_rev,             id.tag_desc,            id.strategy,         id.alert_key,
            id.target_mode,        id.actual_mode,         id.permitted_mode,   id.normal_mode,
            id.current_state_alarm_sum, id.unacknowledged_state_alarm_sum, id.unreported_state_alarm_sum,
            id.disabled_state_alarm_sum};
}

// Every id names a variable of its own whose name carries the block's prefix.
constexpr bool standardIdsFit(const StandardBlockIds& b, std::string_view prefix) {
    // Copies the twenty-four ids into one local array so that a single loop can check them all.
    const Id ids[] = {b.blk_reserve, b.blk_object, b.blk_parent_class, b.blk_class, b.blk_dd_reference, b.blk_dd_rev,
                      b.blk_profile, b.blk_profile_rev, b.blk_execution_time, b.blk_num_parameters,
                      b.blk_index_view_1, b.blk_num_view_lists, b.st_rev, b.tag_desc, b.strategy, b.alert_key,
                      b.target_mode, b.actual_mode, b.permitted_mode, b.normal_mode, b.current_state_alarm_sum,
                      b.unacknowledged_state_alarm_sum, b.unreported_state_alarm_sum, b.disabled_state_alarm_sum};
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        const DDLong id = num(ids[i]);
        // Gives up on the first id that is not a valid item or whose kItems entry is not a
        // Variable. The isItemId test runs first, so the array is only indexed with a valid id.
        if (!isItemId(id) || kItems[static_cast<std::size_t>(id)].kind != ItemKind::Variable) return false;
        if (!kItems[static_cast<std::size_t>(id)].name.starts_with(prefix)) return false;
        // Compares each id with every earlier one, so any duplicate fails. For twenty-four ids
        // this is at most 276 comparisons.
        for (std::size_t j = 0; j < i; ++j)
            if (ids[j] == ids[i]) return false;
    }
    // Reached only when every id passed the item, kind, prefix and uniqueness checks.
    return true;
}

// Sentinel for "no default". When a form field holds it, defaultOf emits no defaultValue step.
// This means the int32 minimum itself can never be given as a default.
inline constexpr std::int32_t kNoDefault = std::numeric_limits<std::int32_t>::min();

// What the blocks do differently in their standard parameters.
struct StandardParameterForm {
    // Each field set to kNoDefault removes one step from the stream. The four alarm sums share one
    // default, so setting alarmSumDefault adds four steps.
    std::int32_t strategyDefault = kNoDefault;
    std::int32_t alertKeyDefault = kNoDefault;
    std::span<const EnumRow> targetModes;
    std::span<const EnumRow> normalModes;
    // Passed as the second argument of normal mode's enumType.
    std::int32_t normalModeMaxIndex = 0;
    std::int32_t normalModeDefault = kNoDefault;
    // Passed as the second argument of each alarm sum's bitEnumType(2, …).
    std::int32_t alarmSumMaxBitIndex = 0;
    std::int32_t alarmSumDefault = kNoDefault;
    // One table serves both actual mode, as enumerators, and permitted mode, as bit enumerators.
    std::span<const EnumRow> modes = kModeCodes;             // of the actual and the permitted mode
    std::span<const EnumRow> alarmSumBits = kAlarmSumCodes;  // of the four alarm sums
};

namespace detail {

// Counts the steps, or writes them into a stream of exactly that size.
struct StepCounter {
    std::size_t size = 0;
    // Counts the steps without storing them, so counting needs no array size.
    constexpr void operator()(const Step&) { ++size; }
};

template <std::size_t N>
struct StepWriter {
    std::array<Step, N> out{};
    std::size_t size = 0;
    // N must be at least the number of steps written. standardParameterSteps gives that exact
    // number.
    constexpr void operator()(const Step& s) { out[size++] = s; }
};

// One routine drives both the counter and the writer, so the counted size and the written stream
// always agree. Each parameter emits item, label, help, class and type first. Then come its
// optional default, its enumerators and its handling, in that order.
template <class Sink>
constexpr void writeStandardParameters(Sink& put, const StandardBlockIds& id, const StandardParameterForm& f) {
    using namespace forms;
    auto defaultOf = [&](std::int32_t value) {
        if (value != kNoDefault) put(defaultValue(v(value)));
    };
    // Static revision always gets default 0 and is read-only; only this parameter is read-only
    // with a fixed default.
    for (Step s : {item(id.st_rev), label(kStaticRevisionLabel), help(kStaticRevisionHelp), cls(kContained),
                   unsignedType(2), defaultValue(v(0)), handling(Read)})
        put(s);
    for (Step s : {item(id.tag_desc), label(kTagLabel), help(kTagHelp), cls(kContained), stringType(32),
                   handling(Read, Write)})
        put(s);
    // Strategy and alert key hold back their handling step, so that an optional default can fall
    // between the type and the handling.
    for (Step s : {item(id.strategy), label(kStrategyLabel), help(kStrategyHelp), cls(kContained), unsignedType(2)})
        put(s);
    defaultOf(f.strategyDefault);
    put(handling(Read, Write));
    for (Step s : {item(id.alert_key), label(kAlertKeyLabel), help(kAlertKeyHelp), cls(kContained), unsignedType(1)})
        put(s);
    defaultOf(f.alertKeyDefault);
    put(handling(Read, Write));
    // Target, actual and permitted mode all carry a fixed default of 8. Only the enumerator tables
    // come from the form.
    for (Step s : {item(id.target_mode), label(kTargetModeLabel), help(kTargetModeHelp), cls(kContained),
                   enumType(1, 0), defaultValue(v(8)), enumerators(f.targetModes), handling(Read, Write)})
        put(s);
    for (Step s : {item(id.actual_mode), label(kActualModeLabel), help(kActualModeHelp), cls(kDynamic, kContained),
                   enumType(1, 0), defaultValue(v(8)), enumerators(f.modes), handling(Read)})
        put(s);
    for (Step s : {item(id.permitted_mode), label(kPermittedModeLabel), help(kPermittedModeHelp), cls(kContained),
                   bitEnumType(1, 0), defaultValue(v(8)), bitEnumerators(f.modes), handling(Read)})
        put(s);
    // Normal mode's enumerators are put after the optional default, keeping default before
    // enumerators as in the other modes.
    for (Step s : {item(id.normal_mode), label(kNormalModeLabel), help(kNormalModeHelp), cls(kContained),
                   enumType(1, f.normalModeMaxIndex)})
        put(s);
    defaultOf(f.normalModeDefault);
    put(enumerators(f.normalModes));
    put(handling(Read));
    // The four alarm sums are emitted in this row order, each paired with its label and help text.
    const std::pair<Id, std::pair<std::string_view, std::string_view>> sums[] = {
        {id.current_state_alarm_sum, {kCurrentAlarmSumLabel, kCurrentAlarmSumHelp}},
        {id.unacknowledged_state_alarm_sum, {kUnacknowledgedAlarmSumLabel, kUnacknowledgedAlarmSumHelp}},
        {id.unreported_state_alarm_sum, {kUnreportedAlarmSumLabel, kUnreportedAlarmSumHelp}},
        {id.disabled_state_alarm_sum, {kDisabledAlarmSumLabel, kDisabledAlarmSumHelp}},
    };
    for (const auto& [sum, texts] : sums) {
        // Every sum shares the same type, default and bit table; only the id and the texts differ.
        for (Step s : {item(sum), label(texts.first), help(texts.second), cls(kDynamic, kContained),
                       bitEnumType(2, f.alarmSumMaxBitIndex)})
            put(s);
        defaultOf(f.alarmSumDefault);
        put(bitEnumerators(f.alarmSumBits));
        put(handling(Read));
    }
}

}  // namespace detail

// Empty ids are enough here, because ids never change how many steps are written. Only the four
// optional defaults do. With none set the count is 84 (7+6+6+6+8+8+8+7+4×7); with all set it is
// 91.
constexpr std::size_t standardParameterSteps(const StandardParameterForm& form) {
    detail::StepCounter count;
    detail::writeStandardParameters(count, StandardBlockIds{}, form);
    return count.size;
}

// Static revision, tag, strategy, alert key, the four modes and the four alarm sums, as the
// form says.
template <std::size_t N>
constexpr std::array<Step, N> standardParameters(const StandardBlockIds& ids, const StandardParameterForm& form) {
    // N is normally standardParameterSteps(form) for the same form, so out is filled exactly.
    detail::StepWriter<N> writer;
    detail::writeStandardParameters(writer, ids, form);
    return writer.out;
}

// The read-only unsigned header members whose texts every block shares.
constexpr auto sharedHeaderMembers(const StandardBlockIds& id) {
    // Six of the twelve header ids, each given its shared texts and its own final argument.
    // Object, parent class, class, profile, profile revision and number of parameters are not
    // built here.
    return join(headerUnsigned(id.blk_reserve, kBlockReserveLabel, kBlockReserveHelp, 1),
                headerUnsigned(id.blk_dd_reference, kDdReferenceLabel, kDdReferenceHelp, 4),
                headerUnsigned(id.blk_dd_rev, kDdRevisionLabel, kDdRevisionHelp, 2),
                headerUnsigned(id.blk_execution_time, kExecutionTimeLabel, kExecutionTimeHelp, 1),
                headerUnsigned(id.blk_index_view_1, kIndexView1Label, kIndexView1Help, 2),
                headerUnsigned(id.blk_num_view_lists, kNumViewListsLabel, kNumViewListsHelp, 1));
}

// A block's overview on the diagnosis pages: its header identification, static revision
// and actual mode.
constexpr std::array<Step, 9> blockOverviewEntries(const StandardBlockIds& id) {
    using namespace forms;
    // The nine entries fill the array exactly. The reserve, execution time, parameter count and
    // view ids are not listed, and of the standard parameters only static revision and actual mode
    // appear.
    return {entry(id.blk_object),  entry(id.blk_parent_class), entry(id.blk_class),
            entry(id.blk_dd_reference), entry(id.blk_dd_rev), entry(id.blk_profile),
            entry(id.blk_profile_rev), entry(id.st_rev),        entry(id.actual_mode)};
}

}  // namespace dtm::items::shared
