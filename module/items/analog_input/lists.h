// Lists of the analog input blocks, written once for all of them.
#pragma once

#include "catalogue/items.h"
#include "items/analog_input/texts.h"
#include "items/forms/steps.h"
#include "items/shared/lists.h"

namespace dtm::items::analog_input {

using forms::EnumRow;

// The mode in which the output may be set by hand.
inline constexpr int kModeManual = 16;

// Runs after every edit of a block's status variables (its body names block 6's, see the body).
inline constexpr Id kStatusLimitProcedure = Id::method_set_status_limit_1;

// clang-format off

// AUTO, MAN and out of service; the permitted mode offers the same codes as bits.
inline constexpr EnumRow kModes[] = {shared::kModeCodes[1], shared::kModeCodes[2], shared::kModeCodes[4]};

// The limit alarms and warnings, then the parameter modification.
inline constexpr EnumRow kAlarmSumBits[] = {
    {512, kUpperLimitAlarm, ""sv},
    {1024, kUpperLimitWarning, ""sv},
    {2048, kLowerLimitAlarm, ""sv},
    {4096, kLowerLimitWarning, ""sv},
    shared::kAlarmSumCodes[1],
};

// Major revision times 256 plus minor revision.
inline constexpr EnumRow kProfileRevisions[] = {
    {602, "2.90"sv, ""sv}, {603, "2.91"sv, ""sv}, {604, "2.92"sv, ""sv}, {605, "2.93"sv, ""sv},
    {606, "2.94"sv, ""sv}, {607, "2.95"sv, ""sv}, {608, "2.96"sv, ""sv}, {609, "2.97"sv, ""sv},
    {610, "2.98"sv, ""sv}, {611, "2.99"sv, ""sv}, {768, "3.0"sv, ""sv},
};

inline constexpr EnumRow kFailSafeModes[] = {
    {0, kFailSafeDefault, ""sv},
    {1, kFailSafeLast, ""sv},
    {2, kFailSafeWrong, ""sv},
};

inline constexpr EnumRow kSimulationSwitch[] = {
    {0, kDisabled, ""sv},
    {1, kEnabled, ""sv},
};

// clang-format on

}  // namespace dtm::items::analog_input
