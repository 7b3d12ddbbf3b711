// The physical block's read and write commands: one parameter each, by relative index.
#include "items/forms/forms.h"
#include "items/physical/physical_items.h"

namespace dtm::items::physical {

using namespace forms;

namespace {

// Shorthands for the two operation types. A read row and a write row share an index wherever the
// parameter is writable, and both list the same single item.
constexpr auto kRead = ddCommandOperationTypeRead;
// With kBlock, these keep each row to one line of fields: id, block, relative index, operation and
// the items the command carries.
constexpr auto kWrite = ddCommandOperationTypeWrite;
// Every row names this block, so each index is relative to the physical block, from 0 for the
// header record to 25 for hardware write protection. A row may carry several items: the header
// read at index 0 lists twelve, from phys_blk_reserve to phys_blk_num_view_lists. Index 6 lists
// the actual, permitted and normal mode, and index 7 the four alarm sums. Index 8 has two reads:
// one into the whole software revision, the other into six single items and a rest.
constexpr Id kBlock = Id::physical_block;

// clang-format off
constexpr CommandRow kCommands[] = {
    {.id = Id::read_phys_software_rev_numeric, .block = kBlock, .index = 8, .operation = kRead,
     .items = {{Id::phys_software_rev_000}, {Id::phys_software_rev_001}, {Id::phys_software_rev_002},
               {Id::phys_software_rev_003}, {Id::phys_software_rev_004}, {Id::phys_software_rev_005},
               {Id::phys_software_rev_rest}}},
    {.id = Id::read_phys_blk, .block = kBlock, .index = 0, .operation = kRead,
     .items = {{Id::phys_blk_reserve}, {Id::phys_blk_object}, {Id::phys_blk_parent_class}, {Id::phys_blk_class},
               {Id::phys_blk_dd_reference}, {Id::phys_blk_dd_rev}, {Id::phys_blk_profile}, {Id::phys_blk_profile_rev},
               {Id::phys_blk_execution_time}, {Id::phys_blk_num_parameters}, {Id::phys_blk_index_view_1},
               {Id::phys_blk_num_view_lists}}},
    {.id = Id::read_phys_st_rev, .block = kBlock, .index = 1, .operation = kRead, .items = {{Id::phys_st_rev}}},
    {.id = Id::read_phys_tag_desc, .block = kBlock, .index = 2, .operation = kRead, .items = {{Id::phys_tag_desc}}},
    {.id = Id::write_phys_tag_desc, .block = kBlock, .index = 2, .operation = kWrite, .items = {{Id::phys_tag_desc}}},
    {.id = Id::read_phys_strategy, .block = kBlock, .index = 3, .operation = kRead, .items = {{Id::phys_strategy}}},
    {.id = Id::write_phys_strategy, .block = kBlock, .index = 3, .operation = kWrite, .items = {{Id::phys_strategy}}},
    {.id = Id::read_phys_alert_key, .block = kBlock, .index = 4, .operation = kRead, .items = {{Id::phys_alert_key}}},
    {.id = Id::write_phys_alert_key, .block = kBlock, .index = 4, .operation = kWrite, .items = {{Id::phys_alert_key}}},
    {.id = Id::read_phys_target_mode, .block = kBlock, .index = 5, .operation = kRead, .items = {{Id::phys_target_mode}}},
    {.id = Id::write_phys_target_mode, .block = kBlock, .index = 5, .operation = kWrite, .items = {{Id::phys_target_mode}}},
    {.id = Id::read_phys_mode, .block = kBlock, .index = 6, .operation = kRead,
     .items = {{Id::phys_actual_mode}, {Id::phys_permitted_mode}, {Id::phys_normal_mode}}},
    {.id = Id::read_phys_alarm, .block = kBlock, .index = 7, .operation = kRead,
     .items = {{Id::phys_current_state_alarm_sum}, {Id::phys_unacknowledged_state_alarm_sum},
               {Id::phys_unreported_state_alarm_sum}, {Id::phys_disabled_state_alarm_sum}}},
    {.id = Id::read_phys_software_rev, .block = kBlock, .index = 8, .operation = kRead, .items = {{Id::phys_software_rev}}},
    {.id = Id::read_phys_hardware_rev, .block = kBlock, .index = 9, .operation = kRead, .items = {{Id::phys_hardware_rev}}},
    {.id = Id::read_phys_device_man_id, .block = kBlock, .index = 10, .operation = kRead, .items = {{Id::phys_device_man_id}}},
    {.id = Id::read_phys_device_id, .block = kBlock, .index = 11, .operation = kRead, .items = {{Id::phys_device_id}}},
    {.id = Id::read_phys_device_ser_num, .block = kBlock, .index = 12, .operation = kRead, .items = {{Id::phys_device_ser_num}}},
    // By index: diagnosis, its extension, then the two masks.
    {.id = Id::read_phys_diagnosis, .block = kBlock, .index = 13, .operation = kRead, .items = {{Id::phys_diagnosis}}},
    {.id = Id::read_phys_diagnosis_extension, .block = kBlock, .index = 14, .operation = kRead,
     .items = {{Id::phys_diagnosis_extension}}},
    {.id = Id::read_phys_diagnosis_mask, .block = kBlock, .index = 15, .operation = kRead, .items = {{Id::phys_diagnosis_mask}}},
    {.id = Id::read_phys_diagnosis_extension_mask, .block = kBlock, .index = 16, .operation = kRead,
     .items = {{Id::phys_diagnosis_extension_mask}}},
    {.id = Id::read_phys_device_certification, .block = kBlock, .index = 17, .operation = kRead,
     .items = {{Id::phys_device_certification}}},
    {.id = Id::read_phys_write_locking, .block = kBlock, .index = 18, .operation = kRead, .items = {{Id::phys_write_locking}}},
    {.id = Id::write_phys_write_locking, .block = kBlock, .index = 18, .operation = kWrite, .items = {{Id::phys_write_locking}}},
    {.id = Id::read_phys_factory_reset, .block = kBlock, .index = 19, .operation = kRead, .items = {{Id::phys_factory_reset}}},
    {.id = Id::write_phys_factory_reset, .block = kBlock, .index = 19, .operation = kWrite, .items = {{Id::phys_factory_reset}}},
    {.id = Id::read_phys_descriptor, .block = kBlock, .index = 20, .operation = kRead, .items = {{Id::phys_descriptor}}},
    {.id = Id::write_phys_descriptor, .block = kBlock, .index = 20, .operation = kWrite, .items = {{Id::phys_descriptor}}},
    {.id = Id::read_phys_message, .block = kBlock, .index = 21, .operation = kRead, .items = {{Id::phys_message}}},
    {.id = Id::write_phys_message, .block = kBlock, .index = 21, .operation = kWrite, .items = {{Id::phys_message}}},
    {.id = Id::read_phys_install_date, .block = kBlock, .index = 22, .operation = kRead, .items = {{Id::phys_install_date}}},
    {.id = Id::write_phys_install_date, .block = kBlock, .index = 22, .operation = kWrite, .items = {{Id::phys_install_date}}},
    // Index 23 has no command.
    {.id = Id::read_phys_ident_number, .block = kBlock, .index = 24, .operation = kRead, .items = {{Id::phys_ident_number}}},
    {.id = Id::write_phys_ident_number, .block = kBlock, .index = 24, .operation = kWrite, .items = {{Id::phys_ident_number}}},
    {.id = Id::read_phys_hw_write_protection, .block = kBlock, .index = 25, .operation = kRead,
     .items = {{Id::phys_hw_write_protection}}},
};
// clang-format on

}  // namespace

// Writes exist only at indices 2 to 5, 18 to 22 and 24. The header, modes, alarms, revisions,
// identification, diagnosis, certification and hardware write protection have read commands alone.
// The write at 24 changes phys_ident_number, which the unit transfer tests against 0 to decide
// whether blocks 12, 13 and 15 take part.
std::vector<ItemBinding> commands() { return bindCommands(kCommands); }

}  // namespace dtm::items::physical
