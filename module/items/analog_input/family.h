// The analog input block family: one template of items written as functions of an instance
// row. A row lists the block's item ids explicitly (they follow no single stride, and some
// items do not carry the block's prefix) and everything the block does differently.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/items.h"
#include "items/analog_input/online_ids.h"
#include "items/forms/steps.h"

namespace dtm::items::analog_input {

using namespace std::string_view_literals;

// Every item of one block, by the field name it has in every instance row (the template's
// name without the block's prefix), with the kind it must have. The block item and the alarm
// overview page are built elsewhere but belong to the block.
// clang-format off
#define DTM_ANALOG_INPUT_IDS(X) \
    X(Collection, view) \
    X(Collection, view_short) \
    X(Collection, view_blank) \
    X(Menu, Val_out_display) \
    X(Menu, BarVal_out_display) \
    X(Menu, Page_diagnosis) \
    X(Menu, OnlineWindow_S_alarm) \
    X(Menu, Page_alarm_hi_hi_alm) \
    X(Menu, Page_alarm_hi_alm) \
    X(Menu, Page_alarm_lo_alm) \
    X(Menu, Page_alarm_lo_lo_alm) \
    X(Menu, Page_alarm_sum) \
    X(Menu, Page_display) \
    X(Menu, Group_display) \
    X(Menu, Group_display_out) \
    X(Menu, Group_display_in) \
    X(Menu, OnlineDialog_simulation) \
    X(Menu, Page_simulation_input) \
    X(Menu, Group_simulate_input) \
    X(Menu, Page_simulation_output) \
    X(Menu, Group_simulate_output) \
    X(Menu, Tab_s) \
    X(Menu, Tab_s_batch) \
    X(Menu, Tab_s_pv_range) \
    X(Menu, Tab_s_outscale) \
    X(Menu, Tab_s_FSafe) \
    X(Menu, Tab_s_limits) \
    X(Menu, Tab_s_interface) \
    X(Variable, blk_reserve) \
    X(Variable, blk_object) \
    X(Variable, blk_parent_class) \
    X(Variable, blk_class) \
    X(Variable, blk_dd_reference) \
    X(Variable, blk_dd_rev) \
    X(Variable, blk_profile) \
    X(Variable, blk_profile_rev) \
    X(Variable, blk_execution_time) \
    X(Variable, blk_num_parameters) \
    X(Variable, blk_index_view_1) \
    X(Variable, blk_num_view_lists) \
    X(Variable, st_rev) \
    X(Variable, tag_desc) \
    X(Variable, strategy) \
    X(Variable, alert_key) \
    X(Method, method_check_alarm_hys) \
    X(Variable, alarm_hys) \
    X(Variable, hi_hi_lim) \
    X(Variable, hi_lim) \
    X(Variable, lo_lim) \
    X(Variable, lo_lo_lim) \
    X(Command, read_pv_ftime) \
    X(Command, write_pv_ftime) \
    X(Variable, pv_ftime) \
    X(Command, read_channel) \
    X(Command, write_channel) \
    X(Variable, channel) \
    X(Variable, target_mode) \
    X(Variable, actual_mode) \
    X(Variable, permitted_mode) \
    X(Variable, normal_mode) \
    X(Variable, current_state_alarm_sum) \
    X(Variable, unacknowledged_state_alarm_sum) \
    X(Variable, unreported_state_alarm_sum) \
    X(Variable, disabled_state_alarm_sum) \
    X(Variable, batch_id) \
    X(Variable, batch_unit) \
    X(Variable, batch_operation) \
    X(Variable, batch_phase) \
    X(Variable, out_value) \
    X(Variable, out_status_quality) \
    X(Variable, out_status_limit) \
    X(Variable, pv_upper_range_value) \
    X(Variable, pv_lower_range_value) \
    X(Variable, out_upper_range_value) \
    X(Variable, out_lower_range_value) \
    X(Variable, out_unit) \
    X(Unit, out_scale_unit) \
    X(Variable, out_decimal_point) \
    X(Variable, lin_type) \
    X(Variable, FSafeType) \
    X(Variable, FSafeValue) \
    X(Variable, hi_hi_alm_unacknowledged) \
    X(Variable, hi_hi_alm_state) \
    X(Variable, hi_hi_alm_time_stamp) \
    X(Variable, hi_hi_alm_subcode) \
    X(Variable, hi_hi_alm_value) \
    X(Variable, hi_alm_unacknowledged) \
    X(Variable, hi_alm_state) \
    X(Variable, hi_alm_time_stamp) \
    X(Variable, hi_alm_subcode) \
    X(Variable, hi_alm_value) \
    X(Variable, lo_alm_unacknowledged) \
    X(Variable, lo_alm_state) \
    X(Variable, lo_alm_time_stamp) \
    X(Variable, lo_alm_subcode) \
    X(Variable, lo_alm_value) \
    X(Variable, lo_lo_alm_unacknowledged) \
    X(Variable, lo_lo_alm_state) \
    X(Variable, lo_lo_alm_time_stamp) \
    X(Variable, lo_lo_alm_subcode) \
    X(Variable, lo_lo_alm_value) \
    X(Variable, simulate_value) \
    X(Variable, simulate_status_quality) \
    X(Variable, simulate_status_limit) \
    X(Variable, simulation_enabled) \
    X(Variable, out_unit_text) \
    X(Command, read_blk) \
    X(Command, read_st_rev) \
    X(Command, read_tag_desc) \
    X(Command, write_tag_desc) \
    X(Command, read_strategy) \
    X(Command, write_strategy) \
    X(Command, read_alert_key) \
    X(Command, write_alert_key) \
    X(Command, read_target_mode) \
    X(Command, write_target_mode) \
    X(Command, read_mode) \
    X(Command, read_alarm) \
    X(Command, read_batch_information) \
    X(Command, write_batch_information) \
    X(Command, read_out) \
    X(Command, write_out) \
    X(Command, read_pv) \
    X(Command, write_pv) \
    X(Variable, dummy_2bytes_value) \
    X(Variable, dummy_1byte_value) \
    X(Command, read_out_scale) \
    X(Variable, dummy_float_value) \
    X(Command, read_out_scale_2) \
    X(Command, write_out_scale) \
    X(Command, read_lin_type) \
    X(Command, write_lin_type) \
    X(Command, read_FSafeType) \
    X(Command, write_FSafeType) \
    X(Command, read_FSafeValue) \
    X(Command, write_FSafeValue) \
    X(Command, read_alarm_hys) \
    X(Command, write_alarm_hys) \
    X(Command, read_hi_hi_lim) \
    X(Command, write_hi_hi_lim) \
    X(Command, read_hi_lim) \
    X(Command, write_hi_lim) \
    X(Command, read_lo_lim) \
    X(Command, write_lo_lim) \
    X(Command, read_lo_lo_lim) \
    X(Command, write_lo_lo_lim) \
    X(Command, read_hi_hi_alm) \
    X(Command, read_hi_alm) \
    X(Command, read_lo_alm) \
    X(Command, read_lo_lo_alm) \
    X(Command, read_simulate) \
    X(Command, write_simulate) \
    X(Command, read_out_unit_text) \
    X(Command, write_out_unit_text) \
    X(Block, block) \
    X(Menu, Page_alarm_overview)
// clang-format on

struct AnalogInputIds {
#define DTM_FIELD(kind, field) Id field{};
    DTM_ANALOG_INPUT_IDS(DTM_FIELD)
#undef DTM_FIELD
};

struct IdOfKind {
    Id id;
    ItemKind kind;
};

inline constexpr std::size_t kIdCount = [] {
    std::size_t n = 0;
#define DTM_FIELD(kind, field) ++n;
    DTM_ANALOG_INPUT_IDS(DTM_FIELD)
#undef DTM_FIELD
    return n;
}();

constexpr std::array<IdOfKind, kIdCount> idsOf(const AnalogInputIds& ids) {
    return {{
#define DTM_FIELD(kind, field) {ids.field, ItemKind::kind},
        DTM_ANALOG_INPUT_IDS(DTM_FIELD)
#undef DTM_FIELD
    }};
}

// The unit whose description is the block's own unit text.
inline constexpr DDLong kTextUnit = 1995;

// An extra unit row of a block's engineering-unit enumeration, added after `after` (0: at the
// end, before the text unit 1995; kTextUnit: after it, last).
struct UnitRows {
    DDLong after = 0;
    std::span<const forms::EnumRow> rows;
};

// Defaults of the input (pv) and output range values.
struct RangeDefaults {
    Value pvLower = v(0.0), pvUpper = v(100.0), outLower = v(0.0), outUpper = v(100.0);
};

// One analog input block: its ids and what it does differently.
struct AnalogInput {
    int number = 0;  // every listed id's name carries it, bar the listed exceptions
    AnalogInputIds id;
    std::span<const Id> unnumbered{};  // ids whose names carry no block number

    std::string_view quantity;        // the measured quantity: the block's menu titles and view descriptions
    std::string_view outValueLabel;   // label of the output value
    forms::EnumRow channel;           // the block's one channel
    DDLong unitDefault = 0;           // default of the output unit
    DDLong unitMaxEnumIndex = 1999;
    std::span<const UnitRows> unitRows{};  // rows the block adds to the shared unit table
    int filterTimeDefault = 0;
    RangeDefaults rangeDefaults{};
    bool alarmMenusOnline = false;    // the alarm window and pages set online access after their items
    // The first block's own shape: every menu offline and set first, the channel shown on the
    // input display group and the block tab, the channel a default of its one value with no
    // enumeration bound, the hysteresis unbounded with a hundredth of the output range as default.
    bool allMenusOffline = false;
    bool channelOnDisplays = false;
    bool channelDefault = false;
    bool hysteresisOfRange = false;
    // The fail-safe mode keeps the last valid value by default, with no help and no enumeration bound.
    bool failSafeKeepsLastValue = false;
    bool overviewHelp = true;         // the alarm overview page explains its columns in a help text
    // A block number that never changes; 0 where the ident-number choice numbers the block item.
    DDLong blockNumber = 0;
    OnlinePages online{};
};

// ---- Compile-time checks of a row ----

constexpr bool hasBlockNumber(std::string_view name, int number) {
    char digits[12]{};
    int n = 0;
    for (int v = number; v > 0; v /= 10) digits[n++] = static_cast<char>('0' + v % 10);
    for (std::size_t at = 0; at + n <= name.size(); ++at) {
        bool match = true;
        for (int k = 0; k < n; ++k) match = match && name[at + k] == digits[n - 1 - k];
        const bool digitBefore = at > 0 && name[at - 1] >= '0' && name[at - 1] <= '9';
        const bool digitAfter = at + n < name.size() && name[at + n] >= '0' && name[at + n] <= '9';
        if (match && !digitBefore && !digitAfter) return true;
    }
    return false;
}

// Every listed id names an item of the expected kind; no id is listed twice; each name
// carries the block number unless the row lists it as an exception.
constexpr bool idsFitBlock(const AnalogInput& b) {
    const auto ids = idsOf(b.id);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!isItemId(num(ids[i].id)) || kItems[num(ids[i].id)].kind != ids[i].kind) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (ids[j].id == ids[i].id) return false;
        bool exception = false;
        for (Id e : b.unnumbered) exception = exception || e == ids[i].id;
        if (!exception && !hasBlockNumber(kItems[num(ids[i].id)].name, b.number)) return false;
    }
    return true;
}

}  // namespace dtm::items::analog_input
