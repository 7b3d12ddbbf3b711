// The totalizer family: one description of a totalizer block's items, written as functions of
// an instance row that lists the block's ids and says where a block differs.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <string_view>
#include <vector>

#include "catalogue/item_facts.h"
#include "frame/bindings.h"
#include "items/forms/steps.h"

namespace dtm::items::totalizer {

using namespace std::string_view_literals;

// Every item of one totalizer block, in the order of the first block's ids, then the items of
// other groups that the block's items name.
struct TotalizerIds {
    // Every field is an Id, and the order is binding: idsFit reads the struct as an array and
    // pairs field i with kIdPatterns[i], and kRefreshField is found by offset. A field that is
    // added, removed or moved needs the same change at the same position in kIdPatterns. Otherwise
    // the pattern-count assert or idsFit fails for the instance rows.
    Id collection, collection_short, collection_blank, Val_out_display, Page_diagnosis, OnlineWindow_S_alarm,
       Page_alarm_hi_hi_alm, Page_alarm_hi_alm, Page_alarm_lo_alm, Page_alarm_lo_lo_alm, Page_alarm_sum, Page_reset,
       reset_totalizer, preset_totalizer, Page_display, Group_display, Val_display, Group_display_out,
       Group_display_in, OnlineDialog_simulation, Page_simulation_output, Group_simulate_output, Tab_s,
       Tab_s_tot_batch_info, Tab_s_tot_limits, blk_reserve, blk_object, blk_parent_class, blk_class,
       blk_dd_reference, blk_dd_rev, blk_profile, blk_profile_rev, blk_execution_time, blk_num_parameters,
       blk_index_view_1, blk_num_view_lists, st_rev, tag_desc, strategy, alert_key, target_mode, actual_mode,
       permitted_mode, normal_mode, current_state_alarm_sum, unacknowledged_state_alarm_sum,
       unreported_state_alarm_sum, disabled_state_alarm_sum, batch_id, batch_unit, batch_operation, batch_phase,
       total_value, total_status_quality, total_status_limit, unit_tot, set_tot, mode_tot, fail_tot, preset_tot,
       hi_hi_alm_unacknowledged, hi_hi_alm_state, hi_hi_alm_time_stamp, hi_hi_alm_subcode, hi_hi_alm_value,
       hi_alm_unacknowledged, hi_alm_state, hi_alm_time_stamp, hi_alm_subcode, hi_alm_value, lo_alm_unacknowledged,
       lo_alm_state, lo_alm_time_stamp, lo_alm_subcode, lo_alm_value, lo_lo_alm_unacknowledged, lo_lo_alm_state,
       lo_lo_alm_time_stamp, lo_lo_alm_subcode, lo_lo_alm_value, OnlineDialog_simulation_TOT,
       Page_simulation_output_TOT, Group_simulate_output_TOT, unit_relation, read_blk, read_st_rev, read_tag_desc,
       write_tag_desc, read_strategy, write_strategy, read_alert_key, write_alert_key, read_target_mode,
       write_target_mode, read_mode, read_alarm, read_batch_information, write_batch_information, read_total,
       write_total, read_unit_tot, write_unit_tot, read_channel, write_channel, read_set_tot, write_set_tot,
       read_mode_tot, write_mode_tot, read_fail_tot, write_fail_tot, read_preset_tot, write_preset_tot,
       read_alarm_hys, write_alarm_hys, read_hi_hi_lim, write_hi_hi_lim, read_hi_lim, write_hi_lim, read_lo_lim,
       write_lo_lim, read_lo_lo_lim, write_lo_lo_lim, read_hi_hi_alm, read_hi_alm, read_lo_alm, read_lo_lo_alm,
       refresh, block, channel, lo_lo_lim, lo_lim, hi_lim, hi_hi_lim, alarm_hys, channel_new, Page_alarm_overview;
};

// The number of ids, taken from the size because the struct holds only Id members. It sizes the
// bit_cast target in idsFit and is compared with the length of kIdPatterns.
inline constexpr std::size_t kIdCount = sizeof(TotalizerIds) / sizeof(Id);
// Holds only when the struct's size is an exact multiple of sizeof(Id), which the integer division
// above would otherwise hide. std::bit_cast in idsFit also needs the struct and the array to have
// equal size.
static_assert(sizeof(TotalizerIds) == kIdCount * sizeof(Id));

// An instance row, one per totalizer block. It is passed as a const Totalizer& template argument
// to the step lists, so each block's items are built as constants of their own.
struct Totalizer {
    // idsFit limits it to 2..9 because nameFits puts a single character, '0' + number, where a
    // pattern has '#'. For 2 that is '2'; for 10 it would be ':', which no item name carries.
    int number;  // the block's tag in item names (func2, Tot2, function_block_2)
    // Every field is checked by idsFit against the pattern at the same position in kIdPatterns.
    TotalizerIds id;
    // kTotalizer2 has number 2 but the title "Totalizer 1", so the two differ by one in that row.
    // The title labels the observe page and the online tab.
    std::string_view title;            // ordinal as the user counts the totalizers
    // Given as the label of the total_value variable in parameters.cpp; kTotalizer2's reads
    // "Totalizer 1 Output Value".
    std::string_view totalValueLabel;  // the one variable text that holds the ordinal
    // unitAndControls appends it, with kUsTonSymbol, as the last mass unit of unit_tot's list.
    // kTotalizer2 uses 34048.
    int usTonCode;                     // the US ton's unit code is not the same in every block
    // parameters() binds kBlockItem only when this is not 0. kTotalizer2 keeps the default, so
    // parameters() skips it for that row.
    int blockNumber = 0;               // the block item's number where the family builds it; 0: built elsewhere
};

// ---- Checks that keep an instance row honest ----

// Field by field: the kind of item and its name, "#" standing for the block's number.
struct IdPattern {
    // The kind that facts::kind must report for the field's id.
    ItemKind kind;
    // The expected item name with one '#' for the digit. Its length must equal the item name's
    // length exactly, because nameFits compares sizes first.
    std::string_view name;
};

// clang-format off
inline constexpr IdPattern kIdPatterns[] = {
    {ItemKind::Collection, "func#"sv},
    {ItemKind::Collection, "func#_short"sv},
    {ItemKind::Collection, "func#_blank"sv},
    {ItemKind::Menu, "Val_func#_out_display"sv},
    {ItemKind::Menu, "Page_diagnosis_func#"sv},
    {ItemKind::Menu, "OnlineWindow_S_alarm_func#"sv},
    {ItemKind::Menu, "Page_alarm_hi_hi_alm_func#"sv},
    {ItemKind::Menu, "Page_alarm_hi_alm_func#"sv},
    {ItemKind::Menu, "Page_alarm_lo_alm_func#"sv},
    {ItemKind::Menu, "Page_alarm_lo_lo_alm_func#"sv},
    {ItemKind::Menu, "Page_alarm_sum_func#"sv},
    {ItemKind::Menu, "Page_reset_func#"sv},
    {ItemKind::Method, "func#_reset_totalizer"sv},
    {ItemKind::Method, "func#_preset_totalizer"sv},
    {ItemKind::Menu, "Page_display_func#"sv},
    {ItemKind::Menu, "Group_display_func#"sv},
    {ItemKind::Menu, "Val_display_func#"sv},
    {ItemKind::Menu, "Group_display_func#_out"sv},
    {ItemKind::Menu, "Group_display_func#_in"sv},
    {ItemKind::Menu, "OnlineDialog_simulation_func#"sv},
    {ItemKind::Menu, "Page_simulation_output_func#"sv},
    {ItemKind::Menu, "Group_simulate_output_func#"sv},
    {ItemKind::Menu, "Tab_s_func#"sv},
    {ItemKind::Menu, "Tab_s_func#_tot_batch_info"sv},
    {ItemKind::Menu, "Tab_s_func#_tot_limits"sv},
    {ItemKind::Variable, "func#_TOT_blk_reserve"sv},
    {ItemKind::Variable, "func#_TOT_blk_object"sv},
    {ItemKind::Variable, "func#_TOT_blk_parent_class"sv},
    {ItemKind::Variable, "func#_TOT_blk_class"sv},
    {ItemKind::Variable, "func#_TOT_blk_dd_reference"sv},
    {ItemKind::Variable, "func#_TOT_blk_dd_rev"sv},
    {ItemKind::Variable, "func#_TOT_blk_profile"sv},
    {ItemKind::Variable, "func#_TOT_blk_profile_rev"sv},
    {ItemKind::Variable, "func#_TOT_blk_execution_time"sv},
    {ItemKind::Variable, "func#_TOT_blk_num_parameters"sv},
    {ItemKind::Variable, "func#_TOT_blk_index_view_1"sv},
    {ItemKind::Variable, "func#_TOT_blk_num_view_lists"sv},
    {ItemKind::Variable, "func#_TOT_st_rev"sv},
    {ItemKind::Variable, "func#_TOT_tag_desc"sv},
    {ItemKind::Variable, "func#_TOT_strategy"sv},
    {ItemKind::Variable, "func#_TOT_alert_key"sv},
    {ItemKind::Variable, "func#_TOT_target_mode"sv},
    {ItemKind::Variable, "func#_TOT_actual_mode"sv},
    {ItemKind::Variable, "func#_TOT_permitted_mode"sv},
    {ItemKind::Variable, "func#_TOT_normal_mode"sv},
    {ItemKind::Variable, "func#_TOT_current_state_alarm_sum"sv},
    {ItemKind::Variable, "func#_TOT_unacknowledged_state_alarm_sum"sv},
    {ItemKind::Variable, "func#_TOT_unreported_state_alarm_sum"sv},
    {ItemKind::Variable, "func#_TOT_disabled_state_alarm_sum"sv},
    {ItemKind::Variable, "func#_TOT_batch_id"sv},
    {ItemKind::Variable, "func#_TOT_batch_unit"sv},
    {ItemKind::Variable, "func#_TOT_batch_operation"sv},
    {ItemKind::Variable, "func#_TOT_batch_phase"sv},
    {ItemKind::Variable, "func#_TOT_total_value"sv},
    {ItemKind::Variable, "func#_TOT_total_status_quality"sv},
    {ItemKind::Variable, "func#_TOT_total_status_limit"sv},
    {ItemKind::Variable, "func#_TOT_unit_tot"sv},
    {ItemKind::Variable, "func#_TOT_set_tot"sv},
    {ItemKind::Variable, "func#_TOT_mode_tot"sv},
    {ItemKind::Variable, "func#_TOT_fail_tot"sv},
    {ItemKind::Variable, "func#_TOT_preset_tot"sv},
    {ItemKind::Variable, "func#_TOT_hi_hi_alm_unacknowledged"sv},
    {ItemKind::Variable, "func#_TOT_hi_hi_alm_state"sv},
    {ItemKind::Variable, "func#_TOT_hi_hi_alm_time_stamp"sv},
    {ItemKind::Variable, "func#_TOT_hi_hi_alm_subcode"sv},
    {ItemKind::Variable, "func#_TOT_hi_hi_alm_value"sv},
    {ItemKind::Variable, "func#_TOT_hi_alm_unacknowledged"sv},
    {ItemKind::Variable, "func#_TOT_hi_alm_state"sv},
    {ItemKind::Variable, "func#_TOT_hi_alm_time_stamp"sv},
    {ItemKind::Variable, "func#_TOT_hi_alm_subcode"sv},
    {ItemKind::Variable, "func#_TOT_hi_alm_value"sv},
    {ItemKind::Variable, "func#_TOT_lo_alm_unacknowledged"sv},
    {ItemKind::Variable, "func#_TOT_lo_alm_state"sv},
    {ItemKind::Variable, "func#_TOT_lo_alm_time_stamp"sv},
    {ItemKind::Variable, "func#_TOT_lo_alm_subcode"sv},
    {ItemKind::Variable, "func#_TOT_lo_alm_value"sv},
    {ItemKind::Variable, "func#_TOT_lo_lo_alm_unacknowledged"sv},
    {ItemKind::Variable, "func#_TOT_lo_lo_alm_state"sv},
    {ItemKind::Variable, "func#_TOT_lo_lo_alm_time_stamp"sv},
    {ItemKind::Variable, "func#_TOT_lo_lo_alm_subcode"sv},
    {ItemKind::Variable, "func#_TOT_lo_lo_alm_value"sv},
    {ItemKind::Menu, "OnlineDialog_simulation_func#_TOT"sv},
    {ItemKind::Menu, "Page_simulation_output_func#_TOT"sv},
    {ItemKind::Menu, "Group_simulate_output_func#_TOT"sv},
    {ItemKind::Unit, "func#_tot_unit_relation"sv},
    {ItemKind::Command, "read_func#_TOT_blk"sv},
    {ItemKind::Command, "read_func#_TOT_st_rev"sv},
    {ItemKind::Command, "read_func#_TOT_tag_desc"sv},
    {ItemKind::Command, "write_func#_TOT_tag_desc"sv},
    {ItemKind::Command, "read_func#_TOT_strategy"sv},
    {ItemKind::Command, "write_func#_TOT_strategy"sv},
    {ItemKind::Command, "read_func#_TOT_alert_key"sv},
    {ItemKind::Command, "write_func#_TOT_alert_key"sv},
    {ItemKind::Command, "read_func#_TOT_target_mode"sv},
    {ItemKind::Command, "write_func#_TOT_target_mode"sv},
    {ItemKind::Command, "read_func#_TOT_mode"sv},
    {ItemKind::Command, "read_func#_TOT_alarm"sv},
    {ItemKind::Command, "read_func#_TOT_batch_information"sv},
    {ItemKind::Command, "write_func#_TOT_batch_information"sv},
    {ItemKind::Command, "read_func#_TOT_total"sv},
    {ItemKind::Command, "write_func#_TOT_total"sv},
    {ItemKind::Command, "read_func#_TOT_unit_tot"sv},
    {ItemKind::Command, "write_func#_TOT_unit_tot"sv},
    {ItemKind::Command, "read_func#_TOT_channel"sv},
    {ItemKind::Command, "write_func#_TOT_channel"sv},
    {ItemKind::Command, "read_func#_TOT_set_tot"sv},
    {ItemKind::Command, "write_func#_TOT_set_tot"sv},
    {ItemKind::Command, "read_func#_TOT_mode_tot"sv},
    {ItemKind::Command, "write_func#_TOT_mode_tot"sv},
    {ItemKind::Command, "read_func#_TOT_fail_tot"sv},
    {ItemKind::Command, "write_func#_TOT_fail_tot"sv},
    {ItemKind::Command, "read_func#_TOT_preset_tot"sv},
    {ItemKind::Command, "write_func#_TOT_preset_tot"sv},
    {ItemKind::Command, "read_func#_TOT_alarm_hys"sv},
    {ItemKind::Command, "write_func#_TOT_alarm_hys"sv},
    {ItemKind::Command, "read_func#_TOT_hi_hi_lim"sv},
    {ItemKind::Command, "write_func#_TOT_hi_hi_lim"sv},
    {ItemKind::Command, "read_func#_TOT_hi_lim"sv},
    {ItemKind::Command, "write_func#_TOT_hi_lim"sv},
    {ItemKind::Command, "read_func#_TOT_lo_lim"sv},
    {ItemKind::Command, "write_func#_TOT_lo_lim"sv},
    {ItemKind::Command, "read_func#_TOT_lo_lo_lim"sv},
    {ItemKind::Command, "write_func#_TOT_lo_lo_lim"sv},
    {ItemKind::Command, "read_func#_TOT_hi_hi_alm"sv},
    {ItemKind::Command, "read_func#_TOT_hi_alm"sv},
    {ItemKind::Command, "read_func#_TOT_lo_alm"sv},
    {ItemKind::Command, "read_func#_TOT_lo_lo_alm"sv},
    {ItemKind::Refresh, "CR_1940_Tot#"sv},
    {ItemKind::Block, "function_block_#"sv},
    {ItemKind::Variable, "func#_TOT_channel"sv},
    {ItemKind::Variable, "func#_TOT_lo_lo_lim"sv},
    {ItemKind::Variable, "func#_TOT_lo_lim"sv},
    {ItemKind::Variable, "func#_TOT_hi_lim"sv},
    {ItemKind::Variable, "func#_TOT_hi_hi_lim"sv},
    {ItemKind::Variable, "func#_TOT_alarm_hys"sv},
    {ItemKind::Variable, "func#_TOT_channel_new"sv},
    {ItemKind::Menu, "Page_alarm_overview_func#"sv},
};
// clang-format on
static_assert(std::size(kIdPatterns) == kIdCount);

// Compares character by character, and '#' matches only the digit '0' + number. For example,
// "func#_TOT_st_rev" with number 2 fits "func2_TOT_st_rev" but not "func12_TOT_st_rev", which is
// one character longer.
constexpr bool nameFits(std::string_view name, std::string_view pattern, int number) {
    // Unequal lengths fail at once, which also keeps the indexing in the loop within both strings.
    if (name.size() != pattern.size()) return false;
    // At each position the name is compared either with the block's digit or with the literal
    // pattern character; the first mismatch returns false.
    for (std::size_t i = 0; i < name.size(); ++i)
        if (pattern[i] == '#' ? name[i] != '0' + number : name[i] != pattern[i]) return false;
    // Reached when every position matched, including the case where both strings are empty.
    return true;
}

// Each listed id names an item of the field's kind whose name carries the block's number; only a
// block without a refresh relation leaves that field empty.
inline constexpr std::size_t kRefreshField = offsetof(TotalizerIds, refresh) / sizeof(Id);

// Evaluated by static_assert for each instance row, so a wrong id or number in a row stops
// compilation.
constexpr bool idsFit(const Totalizer& t) {
    // Views the fields as an array in declaration order, which is why the field order of
    // TotalizerIds must follow kIdPatterns.
    const auto ids = std::bit_cast<std::array<Id, kIdCount>>(t.id);
    for (std::size_t i = 0; i < kIdCount; ++i) {
        // kRefreshField is the refresh field's index (its offset divided by sizeof(Id)). Only that
        // field may hold Id{} and skip the test; an empty id in any other field goes through the
        // kind and name test like the rest.
        if (ids[i] == Id{} && i == kRefreshField) continue;
        // Both the kind and the name must fit. A single field that fails makes the whole row fail.
        if (facts::kind(ids[i]) != kIdPatterns[i].kind || !nameFits(facts::name(ids[i]), kIdPatterns[i].name, t.number))
            return false;
    }
    // Returning this last means the row passes only when every field fits and the number lies in
    // 2..9, which keeps '0' + number a digit.
    return t.number >= 2 && t.number <= 9;
}

// ---- The instances ----

// clang-format off
inline constexpr Totalizer kTotalizer2 = {
    .number = 2,
    .id = {
        .collection = Id::func2,
        .collection_short = Id::func2_short,
        .collection_blank = Id::func2_blank,
        .Val_out_display = Id::Val_func2_out_display,
        .Page_diagnosis = Id::Page_diagnosis_func2,
        .OnlineWindow_S_alarm = Id::OnlineWindow_S_alarm_func2,
        .Page_alarm_hi_hi_alm = Id::Page_alarm_hi_hi_alm_func2,
        .Page_alarm_hi_alm = Id::Page_alarm_hi_alm_func2,
        .Page_alarm_lo_alm = Id::Page_alarm_lo_alm_func2,
        .Page_alarm_lo_lo_alm = Id::Page_alarm_lo_lo_alm_func2,
        .Page_alarm_sum = Id::Page_alarm_sum_func2,
        .Page_reset = Id::Page_reset_func2,
        .reset_totalizer = Id::func2_reset_totalizer,
        .preset_totalizer = Id::func2_preset_totalizer,
        .Page_display = Id::Page_display_func2,
        .Group_display = Id::Group_display_func2,
        .Val_display = Id::Val_display_func2,
        .Group_display_out = Id::Group_display_func2_out,
        .Group_display_in = Id::Group_display_func2_in,
        .OnlineDialog_simulation = Id::OnlineDialog_simulation_func2,
        .Page_simulation_output = Id::Page_simulation_output_func2,
        .Group_simulate_output = Id::Group_simulate_output_func2,
        .Tab_s = Id::Tab_s_func2,
        .Tab_s_tot_batch_info = Id::Tab_s_func2_tot_batch_info,
        .Tab_s_tot_limits = Id::Tab_s_func2_tot_limits,
        .blk_reserve = Id::func2_TOT_blk_reserve,
        .blk_object = Id::func2_TOT_blk_object,
        .blk_parent_class = Id::func2_TOT_blk_parent_class,
        .blk_class = Id::func2_TOT_blk_class,
        .blk_dd_reference = Id::func2_TOT_blk_dd_reference,
        .blk_dd_rev = Id::func2_TOT_blk_dd_rev,
        .blk_profile = Id::func2_TOT_blk_profile,
        .blk_profile_rev = Id::func2_TOT_blk_profile_rev,
        .blk_execution_time = Id::func2_TOT_blk_execution_time,
        .blk_num_parameters = Id::func2_TOT_blk_num_parameters,
        .blk_index_view_1 = Id::func2_TOT_blk_index_view_1,
        .blk_num_view_lists = Id::func2_TOT_blk_num_view_lists,
        .st_rev = Id::func2_TOT_st_rev,
        .tag_desc = Id::func2_TOT_tag_desc,
        .strategy = Id::func2_TOT_strategy,
        .alert_key = Id::func2_TOT_alert_key,
        .target_mode = Id::func2_TOT_target_mode,
        .actual_mode = Id::func2_TOT_actual_mode,
        .permitted_mode = Id::func2_TOT_permitted_mode,
        .normal_mode = Id::func2_TOT_normal_mode,
        .current_state_alarm_sum = Id::func2_TOT_current_state_alarm_sum,
        .unacknowledged_state_alarm_sum = Id::func2_TOT_unacknowledged_state_alarm_sum,
        .unreported_state_alarm_sum = Id::func2_TOT_unreported_state_alarm_sum,
        .disabled_state_alarm_sum = Id::func2_TOT_disabled_state_alarm_sum,
        .batch_id = Id::func2_TOT_batch_id,
        .batch_unit = Id::func2_TOT_batch_unit,
        .batch_operation = Id::func2_TOT_batch_operation,
        .batch_phase = Id::func2_TOT_batch_phase,
        .total_value = Id::func2_TOT_total_value,
        .total_status_quality = Id::func2_TOT_total_status_quality,
        .total_status_limit = Id::func2_TOT_total_status_limit,
        .unit_tot = Id::func2_TOT_unit_tot,
        .set_tot = Id::func2_TOT_set_tot,
        .mode_tot = Id::func2_TOT_mode_tot,
        .fail_tot = Id::func2_TOT_fail_tot,
        .preset_tot = Id::func2_TOT_preset_tot,
        .hi_hi_alm_unacknowledged = Id::func2_TOT_hi_hi_alm_unacknowledged,
        .hi_hi_alm_state = Id::func2_TOT_hi_hi_alm_state,
        .hi_hi_alm_time_stamp = Id::func2_TOT_hi_hi_alm_time_stamp,
        .hi_hi_alm_subcode = Id::func2_TOT_hi_hi_alm_subcode,
        .hi_hi_alm_value = Id::func2_TOT_hi_hi_alm_value,
        .hi_alm_unacknowledged = Id::func2_TOT_hi_alm_unacknowledged,
        .hi_alm_state = Id::func2_TOT_hi_alm_state,
        .hi_alm_time_stamp = Id::func2_TOT_hi_alm_time_stamp,
        .hi_alm_subcode = Id::func2_TOT_hi_alm_subcode,
        .hi_alm_value = Id::func2_TOT_hi_alm_value,
        .lo_alm_unacknowledged = Id::func2_TOT_lo_alm_unacknowledged,
        .lo_alm_state = Id::func2_TOT_lo_alm_state,
        .lo_alm_time_stamp = Id::func2_TOT_lo_alm_time_stamp,
        .lo_alm_subcode = Id::func2_TOT_lo_alm_subcode,
        .lo_alm_value = Id::func2_TOT_lo_alm_value,
        .lo_lo_alm_unacknowledged = Id::func2_TOT_lo_lo_alm_unacknowledged,
        .lo_lo_alm_state = Id::func2_TOT_lo_lo_alm_state,
        .lo_lo_alm_time_stamp = Id::func2_TOT_lo_lo_alm_time_stamp,
        .lo_lo_alm_subcode = Id::func2_TOT_lo_lo_alm_subcode,
        .lo_lo_alm_value = Id::func2_TOT_lo_lo_alm_value,
        .OnlineDialog_simulation_TOT = Id::OnlineDialog_simulation_func2_TOT,
        .Page_simulation_output_TOT = Id::Page_simulation_output_func2_TOT,
        .Group_simulate_output_TOT = Id::Group_simulate_output_func2_TOT,
        .unit_relation = Id::func2_tot_unit_relation,
        .read_blk = Id::read_func2_TOT_blk,
        .read_st_rev = Id::read_func2_TOT_st_rev,
        .read_tag_desc = Id::read_func2_TOT_tag_desc,
        .write_tag_desc = Id::write_func2_TOT_tag_desc,
        .read_strategy = Id::read_func2_TOT_strategy,
        .write_strategy = Id::write_func2_TOT_strategy,
        .read_alert_key = Id::read_func2_TOT_alert_key,
        .write_alert_key = Id::write_func2_TOT_alert_key,
        .read_target_mode = Id::read_func2_TOT_target_mode,
        .write_target_mode = Id::write_func2_TOT_target_mode,
        .read_mode = Id::read_func2_TOT_mode,
        .read_alarm = Id::read_func2_TOT_alarm,
        .read_batch_information = Id::read_func2_TOT_batch_information,
        .write_batch_information = Id::write_func2_TOT_batch_information,
        .read_total = Id::read_func2_TOT_total,
        .write_total = Id::write_func2_TOT_total,
        .read_unit_tot = Id::read_func2_TOT_unit_tot,
        .write_unit_tot = Id::write_func2_TOT_unit_tot,
        .read_channel = Id::read_func2_TOT_channel,
        .write_channel = Id::write_func2_TOT_channel,
        .read_set_tot = Id::read_func2_TOT_set_tot,
        .write_set_tot = Id::write_func2_TOT_set_tot,
        .read_mode_tot = Id::read_func2_TOT_mode_tot,
        .write_mode_tot = Id::write_func2_TOT_mode_tot,
        .read_fail_tot = Id::read_func2_TOT_fail_tot,
        .write_fail_tot = Id::write_func2_TOT_fail_tot,
        .read_preset_tot = Id::read_func2_TOT_preset_tot,
        .write_preset_tot = Id::write_func2_TOT_preset_tot,
        .read_alarm_hys = Id::read_func2_TOT_alarm_hys,
        .write_alarm_hys = Id::write_func2_TOT_alarm_hys,
        .read_hi_hi_lim = Id::read_func2_TOT_hi_hi_lim,
        .write_hi_hi_lim = Id::write_func2_TOT_hi_hi_lim,
        .read_hi_lim = Id::read_func2_TOT_hi_lim,
        .write_hi_lim = Id::write_func2_TOT_hi_lim,
        .read_lo_lim = Id::read_func2_TOT_lo_lim,
        .write_lo_lim = Id::write_func2_TOT_lo_lim,
        .read_lo_lo_lim = Id::read_func2_TOT_lo_lo_lim,
        .write_lo_lo_lim = Id::write_func2_TOT_lo_lo_lim,
        .read_hi_hi_alm = Id::read_func2_TOT_hi_hi_alm,
        .read_hi_alm = Id::read_func2_TOT_hi_alm,
        .read_lo_alm = Id::read_func2_TOT_lo_alm,
        .read_lo_lo_alm = Id::read_func2_TOT_lo_lo_alm,
        .refresh = Id::CR_1940_Tot2,
        .block = Id::function_block_2,
        .channel = Id::func2_TOT_channel,
        .lo_lo_lim = Id::func2_TOT_lo_lo_lim,
        .lo_lim = Id::func2_TOT_lo_lim,
        .hi_lim = Id::func2_TOT_hi_lim,
        .hi_hi_lim = Id::func2_TOT_hi_hi_lim,
        .alarm_hys = Id::func2_TOT_alarm_hys,
        .channel_new = Id::func2_TOT_channel_new,
        .Page_alarm_overview = Id::Page_alarm_overview_func2,
    },
    .title = "Totalizer 1  |de|Summenzähler 1"sv,
    .totalValueLabel = "Totalizer 1 Output Value|de|Summenzähler 1 Ausgangswert"sv,
    .usTonCode = 34048,
};
// clang-format on
static_assert(idsFit(kTotalizer2));

// A fragment of fixed size that was given fewer steps than it holds leaves items without an id.
constexpr bool everyItemNamed(std::span<const forms::Step> steps) {
    // Only Item steps are inspected. An Item whose id is the default Id{} makes the list fail, and
    // an empty list passes.
    for (const forms::Step& s : steps)
        if (s.op == forms::Op::Item && s.id == Id{}) return false;
    return true;
}

// The bindings of every instance: `bind` is called once per instance row.
template <class Bind>
std::vector<ItemBinding> bindEach(Bind bind) {
    // Filled in row order; each row's bindings follow those of the rows before it.
    std::vector<ItemBinding> out;
    // The braced list holds one call per instance row, here only kTotalizer2; a new row is added
    // as another call in this list. Passing the row as a template argument gives each row its own
    // instantiation of the lambda, so the step lists stay compile-time constants.
    for (auto&& part : {bind.template operator()<kTotalizer2>()}) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// One part of the family each.
std::vector<ItemBinding> parameters();
// parameters() and procedures() gather their bindings through bindEach, once per instance row.
std::vector<ItemBinding> views();
std::vector<ItemBinding> procedures();

}  // namespace dtm::items::totalizer
