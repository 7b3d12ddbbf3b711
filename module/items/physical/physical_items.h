// The physical block: block item, standard parameters, identification, diagnosis, pages,
// reset procedures and software revision digits (its commands stand in the command table).
#pragma once

#include <vector>

#include "frame/bindings.h"
#include "items/shared/standard_block.h"

namespace dtm::items::physical {

using namespace std::string_view_literals;

// clang-format off
inline constexpr shared::StandardBlockIds kIds = {
    .blk_reserve = Id::phys_blk_reserve, .blk_object = Id::phys_blk_object,
    .blk_parent_class = Id::phys_blk_parent_class, .blk_class = Id::phys_blk_class,
    .blk_dd_reference = Id::phys_blk_dd_reference, .blk_dd_rev = Id::phys_blk_dd_rev,
    .blk_profile = Id::phys_blk_profile, .blk_profile_rev = Id::phys_blk_profile_rev,
    .blk_execution_time = Id::phys_blk_execution_time, .blk_num_parameters = Id::phys_blk_num_parameters,
    .blk_index_view_1 = Id::phys_blk_index_view_1, .blk_num_view_lists = Id::phys_blk_num_view_lists,
    .st_rev = Id::phys_st_rev, .tag_desc = Id::phys_tag_desc, .strategy = Id::phys_strategy,
    .alert_key = Id::phys_alert_key, .target_mode = Id::phys_target_mode, .actual_mode = Id::phys_actual_mode,
    .permitted_mode = Id::phys_permitted_mode, .normal_mode = Id::phys_normal_mode,
    .current_state_alarm_sum = Id::phys_current_state_alarm_sum,
    .unacknowledged_state_alarm_sum = Id::phys_unacknowledged_state_alarm_sum,
    .unreported_state_alarm_sum = Id::phys_unreported_state_alarm_sum,
    .disabled_state_alarm_sum = Id::phys_disabled_state_alarm_sum,
};
// clang-format on
static_assert(shared::standardIdsFit(kIds, "phys_"));

// The block's name: the block-object enumerator and the diagnosis page's label.
inline constexpr auto kPhysicalBlockText =
    "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico"sv;
// The factory-reset parameter's label, the reset procedure's label and its message.
inline constexpr auto kFactoryResetText =
    "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset allo stato d fornitura  |es|Reposición al estado original de suministro"sv;
// The software revision parameter, whole and as its digits.
inline constexpr auto kSoftwareRevisionLabel =
    "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  |es|Revisión de software"sv;

std::vector<ItemBinding> blockParameters();
std::vector<ItemBinding> identification();
std::vector<ItemBinding> diagnosis();
std::vector<ItemBinding> menus();
std::vector<ItemBinding> factoryReset();
std::vector<ItemBinding> softwareRevision();

}  // namespace dtm::items::physical
