// The transducer block's standard parameter ids.
#pragma once

#include "items/shared/standard_block.h"

namespace dtm::items::transducer {

// clang-format off
inline constexpr shared::StandardBlockIds kIds = {
    .blk_reserve = Id::trans1_blk_reserve, .blk_object = Id::trans1_blk_object,
    .blk_parent_class = Id::trans1_blk_parent_class, .blk_class = Id::trans1_blk_class,
    .blk_dd_reference = Id::trans1_blk_dd_reference, .blk_dd_rev = Id::trans1_blk_dd_rev,
    .blk_profile = Id::trans1_blk_profile, .blk_profile_rev = Id::trans1_blk_profile_rev,
    .blk_execution_time = Id::trans1_blk_execution_time, .blk_num_parameters = Id::trans1_blk_highest_rel_offset,
    .blk_index_view_1 = Id::trans1_blk_index_view_1, .blk_num_view_lists = Id::trans1_blk_num_view_lists,
    .st_rev = Id::trans1_st_rev, .tag_desc = Id::trans1_tag_desc, .strategy = Id::trans1_strategy,
    .alert_key = Id::trans1_alert_key, .target_mode = Id::trans1_target_mode, .actual_mode = Id::trans1_actual_mode,
    .permitted_mode = Id::trans1_permitted_mode, .normal_mode = Id::trans1_normal_mode,
    .current_state_alarm_sum = Id::trans1_current_state_alarm_sum,
    .unacknowledged_state_alarm_sum = Id::trans1_unacknowledged_state_alarm_sum,
    .unreported_state_alarm_sum = Id::trans1_unreported_state_alarm_sum,
    .disabled_state_alarm_sum = Id::trans1_disabled_state_alarm_sum,
};
// clang-format on
static_assert(shared::standardIdsFit(kIds, "trans1_"));

}  // namespace dtm::items::transducer
