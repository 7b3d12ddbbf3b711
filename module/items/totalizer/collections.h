// A totalizer block's collections: some of its variables under short member names, for the
// views that list members rather than variables.
#pragma once

#include "items/forms/forms.h"
#include "items/shared/function_block.h"
#include "items/totalizer/totalizer.h"

namespace dtm::items::totalizer {

using namespace std::string_view_literals;

// clang-format off

// The block's actual mode and total under its title.
template <const Totalizer& T>
inline constexpr forms::Member kTitled[] = {
    {"actual_mode"sv, T.id.actual_mode, T.title, ""sv},
    {"out"sv, T.id.total_value, T.title, ""sv},
};

template <const Totalizer& T>
inline constexpr forms::Member kShort[] = {
    {"alarm_sum"sv, T.id.current_state_alarm_sum, shared::kAlarmSummaryTitle, ""sv},
};

// What the alarm overview shows of the block, each under its own description.
template <const Totalizer& T>
inline constexpr forms::Member kBlank[] = {
    {"actual_mode"sv, T.id.actual_mode, shared::kActualModeLabel, ""sv},
    {"out"sv, T.id.total_value, shared::kOutputValueTitle, ""sv},
    {"lo_lo_alm_state"sv, T.id.lo_lo_alm_state, shared::kLoLoStateMember, ""sv},
    {"lo_alm_state"sv, T.id.lo_alm_state, shared::kLoStateMember, ""sv},
    {"hi_alm_state"sv, T.id.hi_alm_state, shared::kHiStateMember, ""sv},
    {"hi_hi_alm_state"sv, T.id.hi_hi_alm_state, shared::kHiHiStateMember, ""sv},
    {"lo_lo_alm_value"sv, T.id.lo_lo_alm_value, shared::kLoLoValueMember, ""sv},
    {"lo_alm_value"sv, T.id.lo_alm_value, shared::kLoValueMember, ""sv},
    {"hi_alm_value"sv, T.id.hi_alm_value, shared::kHiValueMember, ""sv},
    {"hi_hi_alm_value"sv, T.id.hi_hi_alm_value, shared::kHiHiValueMember, ""sv},
};

// The bound is written out: clang uses no element of a template's array of deduced bound in
// constant expressions.
template <const Totalizer& T>
inline constexpr forms::CollectionRow kCollections[3] = {
    {T.id.collection, kTitled<T>},
    {T.id.collection_short, kShort<T>},
    {T.id.collection_blank, kBlank<T>},
};

// The unit list follows the channel: a new channel has the host ask for the unit again.
// clang-format on

}  // namespace dtm::items::totalizer
