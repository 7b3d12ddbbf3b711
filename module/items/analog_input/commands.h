// The read and write commands of an analog input block, by relative index in the block.
#pragma once

#include <array>
#include <initializer_list>

#include "items/analog_input/family.h"
#include "items/forms/forms.h"

namespace dtm::items::analog_input {

// A status item shares its byte with its partner: the quality is read through the upper six bits
// (0xFC), the limit through the lower two (0x03).
inline constexpr std::int32_t kQualityMask = 0xFC;
inline constexpr std::int32_t kLimitMask = 0x03;

// Builds the block's 49 command rows in the order called below: each one() fills a row, each
// both() fills two, and n counts them.
constexpr std::array<forms::CommandRow, 49> commands(const AnalogInput& b) {
    using forms::DataItem;
    // Every id below comes from the row, so each block gets the same commands under its own ids.
    const AnalogInputIds& id = b.id;
    constexpr auto read = ddCommandOperationTypeRead;
    constexpr auto write = ddCommandOperationTypeWrite;
    std::array<forms::CommandRow, 49> out{};
    std::size_t n = 0;
    // Fills the next row with the block, relative index and operation, then copies the data items
    // into its slots from the first on.
    const auto one = [&](Id command, int index, enumDDCommandOperationType operation,
                         std::initializer_list<DataItem> items) {
        forms::CommandRow& row = out[n++];
        // Assigning the whole row resets every item slot, so slots past the given list stay
        // value-initialised.
        row = {.id = command, .block = id.block, .index = index, .operation = operation};
        std::size_t k = 0;
        for (const DataItem& d : items) row.items[k++] = d;
    };
    // A read and a write of the same parameter carry the same data items.
    const auto both = [&](Id readCommand, Id writeCommand, int index, std::initializer_list<DataItem> items) {
        one(readCommand, index, read, items);
        one(writeCommand, index, write, items);
    };
    // clang-format off
    one(id.read_blk, 0, read, {{id.blk_reserve}, {id.blk_object}, {id.blk_parent_class}, {id.blk_class}, {id.blk_dd_reference}, {id.blk_dd_rev}, {id.blk_profile}, {id.blk_profile_rev}, {id.blk_execution_time}, {id.blk_num_parameters}, {id.blk_index_view_1}, {id.blk_num_view_lists}});
    // Each row's index is the parameter's place relative to the block, and several indices, such
    // as 9 and 15, have no command here.
    one(id.read_st_rev, 1, read, {{id.st_rev}});
    both(id.read_tag_desc, id.write_tag_desc, 2, {{id.tag_desc}});
    both(id.read_strategy, id.write_strategy, 3, {{id.strategy}});
    both(id.read_alert_key, id.write_alert_key, 4, {{id.alert_key}});
    both(id.read_target_mode, id.write_target_mode, 5, {{id.target_mode}});
    one(id.read_mode, 6, read, {{id.actual_mode}, {id.permitted_mode}, {id.normal_mode}});
    one(id.read_alarm, 7, read, {{id.current_state_alarm_sum}, {id.unacknowledged_state_alarm_sum}, {id.unreported_state_alarm_sum}, {id.disabled_state_alarm_sum}});
    both(id.read_batch_information, id.write_batch_information, 8, {{id.batch_id}, {id.batch_unit}, {id.batch_operation}, {id.batch_phase}});
    // The output's status byte appears as two items after the value, each with its own mask.
    both(id.read_out, id.write_out, 10, {{id.out_value}, {id.out_status_quality, kQualityMask}, {id.out_status_limit, kLimitMask}});
    both(id.read_pv, id.write_pv, 11, {{id.pv_upper_range_value}, {id.pv_lower_range_value}});
    // Index 12 is read twice: this read takes the two range values, with dummies in the last two
    // places.
    one(id.read_out_scale, 12, read, {{id.out_upper_range_value}, {id.out_lower_range_value}, {id.dummy_2bytes_value}, {id.dummy_1byte_value}});
    // The second read puts dummy floats where the range values lie, so it takes only the unit and
    // the decimal point.
    one(id.read_out_scale_2, 12, read, {{id.dummy_float_value}, {id.dummy_float_value}, {id.out_unit}, {id.out_decimal_point}});
    // The one write of index 12 carries all four real fields.
    one(id.write_out_scale, 12, write, {{id.out_upper_range_value}, {id.out_lower_range_value}, {id.out_unit}, {id.out_decimal_point}});
    both(id.read_lin_type, id.write_lin_type, 13, {{id.lin_type}});
    both(id.read_channel, id.write_channel, 14, {{id.channel}});
    both(id.read_pv_ftime, id.write_pv_ftime, 16, {{id.pv_ftime}});
    both(id.read_FSafeType, id.write_FSafeType, 17, {{id.FSafeType}});
    both(id.read_FSafeValue, id.write_FSafeValue, 18, {{id.FSafeValue}});
    both(id.read_alarm_hys, id.write_alarm_hys, 19, {{id.alarm_hys}});
    both(id.read_hi_hi_lim, id.write_hi_hi_lim, 21, {{id.hi_hi_lim}});
    both(id.read_hi_lim, id.write_hi_lim, 23, {{id.hi_lim}});
    both(id.read_lo_lim, id.write_lo_lim, 25, {{id.lo_lim}});
    both(id.read_lo_lo_lim, id.write_lo_lo_lim, 27, {{id.lo_lo_lim}});
    one(id.read_hi_hi_alm, 30, read, {{id.hi_hi_alm_unacknowledged}, {id.hi_hi_alm_state}, {id.hi_hi_alm_time_stamp}, {id.hi_hi_alm_subcode}, {id.hi_hi_alm_value}});
    one(id.read_hi_alm, 31, read, {{id.hi_alm_unacknowledged}, {id.hi_alm_state}, {id.hi_alm_time_stamp}, {id.hi_alm_subcode}, {id.hi_alm_value}});
    one(id.read_lo_alm, 32, read, {{id.lo_alm_unacknowledged}, {id.lo_alm_state}, {id.lo_alm_time_stamp}, {id.lo_alm_subcode}, {id.lo_alm_value}});
    one(id.read_lo_lo_alm, 33, read, {{id.lo_lo_alm_unacknowledged}, {id.lo_lo_alm_state}, {id.lo_lo_alm_time_stamp}, {id.lo_lo_alm_subcode}, {id.lo_lo_alm_value}});
    // Simulation splits its status byte with the same two masks as the output.
    both(id.read_simulate, id.write_simulate, 34, {{id.simulate_status_quality, kQualityMask}, {id.simulate_status_limit, kLimitMask}, {id.simulate_value}, {id.simulation_enabled}});
    both(id.read_out_unit_text, id.write_out_unit_text, 35, {{id.out_unit_text}});
    // clang-format on
    if (n != out.size()) throw "every command of the block has its row";
    return out;
}

}  // namespace dtm::items::analog_input
