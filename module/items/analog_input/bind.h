// Everything one analog input block hands the frame, from its instance row.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "items/analog_input/procedures.h"
#include "items/analog_input/steps.h"
#include "items/analog_input/views.h"
#include "items/forms/forms.h"
#include "items/shared/alarm_overview.h"

namespace dtm::items::analog_input {

// The variables the host reads again when the output unit changes.
template <const AnalogInput& B>
inline constexpr Id kUnitReread[] = {
    B.id.out_value,       B.id.out_upper_range_value, B.id.out_lower_range_value, B.id.alarm_hys,
    B.id.hi_hi_lim,       B.id.hi_lim,                B.id.lo_lim,                B.id.lo_lo_lim,
    B.id.hi_hi_alm_value, B.id.hi_alm_value,          B.id.lo_alm_value,          B.id.lo_lo_alm_value,
    B.id.FSafeValue,
};

template <const AnalogInput& B>
inline constexpr forms::UnitRow kUnitRelation[] = {{B.id.out_scale_unit, B.id.out_unit, kUnitReread<B>}};

template <const AnalogInput& B>
inline constexpr auto kAlarmOverview = shared::alarmOverviewPage<B.overviewHelp>(
    B.id.Page_alarm_overview, B.id.view_blank, {B.id.hi_hi_lim, B.id.hi_lim, B.id.lo_lim, B.id.lo_lo_lim});

template <const AnalogInput& B>
inline constexpr forms::BlockRow kBlockItem[] = {
    {.id = B.id.block, .type = forms::BlockType::Function, .number = B.blockNumber}};

template <const AnalogInput& B>
std::vector<ItemBinding> bindBlock() {
    static_assert(idsFitBlock(B));
    // The display group lists the short view's alarm sum.
    static_assert(kViews<B>[1].has("alarm_sum"sv));
    static_assert(kViews<B>[2].id == B.id.view_blank && shared::hasAlarmMembers(kViews<B>[2]));
    std::vector<ItemBinding> out;
    // The block's commands are rows of the one command table, bound with it.
    for (auto&& part : {forms::bindSteps(kSteps<B>), forms::bindSteps(kAlarmOverview<B>),
                        forms::bindUnits(kUnitRelation<B>),
                        forms::bindCollections(kViews<B>), forms::bindMethods(std::span(&kHysteresisCheck<B>, 1))})
        out.insert(out.end(), part.begin(), part.end());
    if constexpr (B.blockNumber != 0) {
        const std::vector<ItemBinding> block = forms::bindBlocks(kBlockItem<B>);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

// One function per instance, each in its own file.
std::vector<ItemBinding> block12();
std::vector<ItemBinding> block13();
std::vector<ItemBinding> block14();
std::vector<ItemBinding> block15();
std::vector<ItemBinding> block5();
std::vector<ItemBinding> block6();
std::vector<ItemBinding> block1();

}  // namespace dtm::items::analog_input
