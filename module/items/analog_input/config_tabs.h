// The six configuration tabs of an analog input block, offline and online, in the order the
// block's online tab lists them.
#pragma once

#include "items/analog_input/family.h"
#include "items/analog_input/texts.h"
#include "items/shared/config_tabs.h"

namespace dtm::items::analog_input {

constexpr std::array<shared::ConfigTab, 6> configTabs(const AnalogInput& b) {
    const AnalogInputIds& id = b.id;
    const OnlinePages& on = b.online;
    // The scales list the lower value first, the limits run from the lowest to the highest.
    return {{
        {id.Tab_s_batch, on.Tab_s_batch_ONLINE, kBatchInformationTitle,
         {id.batch_id, id.batch_unit, id.batch_operation, id.batch_phase}, 4},
        {id.Tab_s_pv_range, on.Tab_s_pv_range_ONLINE, kProcessValueScaleTitle, {id.pv_lower_range_value, id.pv_upper_range_value}, 2},
        {id.Tab_s_outscale, on.Tab_s_outscale_ONLINE, kOutputScaleTitle, {id.out_lower_range_value, id.out_upper_range_value}, 2},
        {id.Tab_s_limits, on.Tab_s_limits_ONLINE, kOutputLimitsTitle, {id.lo_lo_lim, id.lo_lim, id.hi_lim, id.hi_hi_lim, id.alarm_hys}, 5},
        {id.Tab_s_FSafe, on.Tab_s_FSafe_ONLINE, kFailSafeModeLabel, {id.FSafeType, id.FSafeValue}, 2},
        {id.Tab_s_interface, on.Tab_s_interface_ONLINE, kHumanInterfaceTitle, {id.out_decimal_point}, 1},
    }};
}

template <const AnalogInput& B, shared::Twin T>
inline constexpr auto kConfigTabs = [] {
    static_assert(shared::onlineTwinsFit(configTabs(B)));
    constexpr auto tabs = configTabs(B);
    return shared::tabSteps<shared::tabStepCount(tabs, T)>(tabs, T);
}();

}  // namespace dtm::items::analog_input
