// The three views of an analog input block: collections naming some of its variables under
// short member names, each member with a description of its own.
#pragma once

#include "items/analog_input/family.h"
#include "items/analog_input/texts.h"
#include "items/forms/forms.h"
#include "items/shared/function_block.h"
#include "items/shared/lists.h"

namespace dtm::items::analog_input {

using forms::Member;

// Every member described by the block's measured quantity.
template <const AnalogInput& B>
inline constexpr Member kView[] = {
    {"actual_mode"sv, B.id.actual_mode, B.quantity, ""sv},
    {"simulation_enabled"sv, B.id.simulation_enabled, B.quantity, ""sv},
    {"out"sv, B.id.out_value, B.quantity, ""sv},
    {"simulate_value"sv, B.id.simulate_value, B.quantity, ""sv},
};

template <const AnalogInput& B>
inline constexpr Member kViewShort[] = {
    {"alarm_sum"sv, B.id.current_state_alarm_sum, shared::kAlarmSummaryTitle, ""sv},
};

// The alarm overview page names the eight state and value members.
template <const AnalogInput& B>
inline constexpr Member kViewBlank[] = {
    {"actual_mode"sv, B.id.actual_mode, shared::kActualModeLabel, ""sv},
    {"simulation_enabled"sv, B.id.simulation_enabled, kSimulationLabel, ""sv},
    {"out"sv, B.id.out_value, shared::kOutputValueTitle, ""sv},
    {"lo_lo_alm_state"sv, B.id.lo_lo_alm_state, kLoLoStateMember, ""sv},
    {"lo_alm_state"sv, B.id.lo_alm_state, kLoStateMember, ""sv},
    {"hi_alm_state"sv, B.id.hi_alm_state, kHiStateMember, ""sv},
    {"hi_hi_alm_state"sv, B.id.hi_hi_alm_state, kHiHiStateMember, ""sv},
    {"lo_lo_alm_value"sv, B.id.lo_lo_alm_value, kLoLoValueMember, ""sv},
    {"lo_alm_value"sv, B.id.lo_alm_value, kLoValueMember, ""sv},
    {"hi_alm_value"sv, B.id.hi_alm_value, kHiValueMember, ""sv},
    {"hi_hi_alm_value"sv, B.id.hi_hi_alm_value, kHiHiValueMember, ""sv},
};

// The bound is written out: clang uses no element of a template's array of deduced bound in
// constant expressions.
template <const AnalogInput& B>
inline constexpr forms::CollectionRow kViews[3] = {
    {B.id.view, kView<B>},
    {B.id.view_short, kViewShort<B>},
    {B.id.view_blank, kViewBlank<B>},
};

}  // namespace dtm::items::analog_input
