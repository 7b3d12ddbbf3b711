// The transducer block's standard parameters after the header: static revision, tag,
// strategy, alert key, the modes and the four alarm sums.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// An alarm sum: the parameter modification bit alone is declared.
constexpr std::array<Step, 7> alarmSum(Id id, std::string_view labelText, std::string_view helpText) {
    return {item(id), label(labelText), help(helpText), cls(kDynamic, kContained), bitEnumType(2, 32768),
            bitEnumerators(kAlarmSumCodes), handling(Read)};
}

// clang-format off
constexpr Step kParameters[] = {
    item(Id::trans1_st_rev),
        label(kStaticRevisionLabel), help(kStaticRevisionHelp), cls(kContained), unsignedType(2),
        defaultValue(v(0)), handling(Read),
    item(Id::trans1_tag_desc),
        label(kTagLabel), help(kTagHelp), cls(kContained), stringType(32), handling(Read, Write),
    item(Id::trans1_strategy),
        label(kStrategyLabel), help(kStrategyHelp), cls(kContained), unsignedType(2), handling(Read, Write),
    item(Id::trans1_alert_key),
        label(kAlertKeyLabel), help(kAlertKeyHelp), cls(kContained), unsignedType(1), handling(Read, Write),
    item(Id::trans1_target_mode),
        label(kTargetModeLabel), help(kTargetModeHelp), cls(kContained), enumType(1, 0), defaultValue(v(8)),
        enumerators(kModeAutoMan), handling(Read, Write),
    item(Id::trans1_actual_mode),
        label(kActualModeLabel), help(kActualModeHelp), cls(kDynamic, kContained), enumType(1, 0),
        defaultValue(v(8)), enumerators(kModeCodes), handling(Read),
    item(Id::trans1_permitted_mode),
        label(kPermittedModeLabel), help(kPermittedModeHelp), cls(kContained), bitEnumType(1, 0),
        defaultValue(v(8)), bitEnumerators(kModeCodes), handling(Read),
    item(Id::trans1_normal_mode),
        label(kNormalModeLabel), help(kNormalModeHelp), cls(kContained), enumType(1, 8),
        enumerators(kModeAuto), handling(Read),
};

constexpr auto kAlarmSums = join(
    alarmSum(Id::trans1_current_state_alarm_sum, kCurrentAlarmSumLabel, kCurrentAlarmSumHelp),
    alarmSum(Id::trans1_unacknowledged_state_alarm_sum, kUnacknowledgedAlarmSumLabel, kUnacknowledgedAlarmSumHelp),
    alarmSum(Id::trans1_unreported_state_alarm_sum, kUnreportedAlarmSumLabel, kUnreportedAlarmSumHelp),
    alarmSum(Id::trans1_disabled_state_alarm_sum, kDisabledAlarmSumLabel, kDisabledAlarmSumHelp));
// clang-format on

}  // namespace

std::vector<ItemBinding> standardParameters() { return concat({bindSteps(kParameters), bindSteps(kAlarmSums)}); }

}  // namespace dtm::items::transducer
