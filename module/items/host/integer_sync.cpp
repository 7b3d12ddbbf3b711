// Integer value synchronisation: each procedure copies one enumerated variable into another
// and keeps the result. The totalizer channel selectors copy into their twins, the
// transducer's adjustment actions into their local working copies.
#include "items/forms/forms.h"
#include "items/host/host_items.h"

namespace dtm::items {

using namespace forms;

namespace {

// clang-format off
constexpr MethodRow kIntegerSyncProcedures[] = {
    // Run from the channel selector's action list: the action value is the selector's value.
    {.id = Id::method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new,
     .steps = kCopyActionInt<Id::func2_TOT_channel_new>},
    {.id = Id::method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new,
     .steps = kCopyActionInt<Id::func3_TOT_channel_new>},
    {.id = Id::method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new,
     .steps = kCopyActionInt<Id::func4_TOT_channel_new>},
    {.id = Id::method_integer_sync_fx__func2_TOT_channel_WITH_func2_TOT_channel_new,
     .steps = kCopyLong<Id::func2_TOT_channel, Id::func2_TOT_channel_new>},
    {.id = Id::method_integer_sync_fx__func3_TOT_channel_WITH_func3_TOT_channel_new,
     .steps = kCopyLong<Id::func3_TOT_channel, Id::func3_TOT_channel_new>},
    // Unlike its two siblings, the third totalizer's twin copies with the int operations.
    {.id = Id::method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new,
     .steps = kCopyInt<Id::func4_TOT_channel, Id::func4_TOT_channel_new>},
    {.id = Id::method_integer_sync__trans1_zero_point_adjust_WITH_local_trans1_zero_point_adjust,
     .steps = kCopyInt<Id::trans1_zero_point_adjust, Id::local_trans1_zero_point_adjust>},
    {.id = Id::method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction,
     .steps = kCopyInt<Id::trans1_install_direction_sensor, Id::trans1_flow_direction>},
    {.id = Id::method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor,
     .steps = kCopyInt<Id::trans1_flow_direction, Id::trans1_install_direction_sensor>},
    {.id = Id::method_integer_sync__trans1_service_testpoint_assign_WITH_local_trans1_service_testpoint_assign,
     .steps = kCopyInt<Id::trans1_service_testpoint_assign,
     Id::local_trans1_service_testpoint_assign>},
    {.id = Id::method_integer_sync__trans1_service_testpoint_2_assign_WITH_local_trans1_service_testpoint_2_assign,
     .steps = kCopyInt<Id::trans1_service_testpoint_2_assign,
     Id::local_trans1_service_testpoint_2_assign>},
    {.id = Id::method_integer_sync__trans1_density_adjust_assign_WITH_local_trans1_density_adjust_assign,
     .steps = kCopyInt<Id::trans1_density_adjust_assign,
     Id::local_trans1_density_adjust_assign>},
    {.id = Id::method_integer_sync__trans1_restore_origin_WITH_local_trans1_restore_origin,
     .steps = kCopyInt<Id::trans1_restore_origin, Id::local_trans1_restore_origin>},
};
// clang-format on

}  // namespace

void addIntegerSyncProcedures(std::vector<ItemBinding>& out) { append(out, bindMethods(kIntegerSyncProcedures)); }

}  // namespace dtm::items
