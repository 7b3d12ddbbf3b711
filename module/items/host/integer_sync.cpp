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
     .body = copyActionIntToTarget, .target = Id::func2_TOT_channel_new},
    {.id = Id::method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new,
     .body = copyActionIntToTarget, .target = Id::func3_TOT_channel_new},
    {.id = Id::method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new,
     .body = copyActionIntToTarget, .target = Id::func4_TOT_channel_new},
    {.id = Id::method_integer_sync_fx__func2_TOT_channel_WITH_func2_TOT_channel_new,
     .body = copyLongSourceToTarget, .source = Id::func2_TOT_channel, .target = Id::func2_TOT_channel_new},
    {.id = Id::method_integer_sync_fx__func3_TOT_channel_WITH_func3_TOT_channel_new,
     .body = copyLongSourceToTarget, .source = Id::func3_TOT_channel, .target = Id::func3_TOT_channel_new},
    // Unlike its two siblings, the third totalizer's twin copies with the int operations.
    {.id = Id::method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new,
     .body = copyIntSourceToTarget, .source = Id::func4_TOT_channel, .target = Id::func4_TOT_channel_new},
    {.id = Id::method_integer_sync__trans1_zero_point_adjust_WITH_local_trans1_zero_point_adjust,
     .body = copyIntSourceToTarget, .source = Id::trans1_zero_point_adjust, .target = Id::local_trans1_zero_point_adjust},
    {.id = Id::method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction,
     .body = copyIntSourceToTarget, .source = Id::trans1_install_direction_sensor, .target = Id::trans1_flow_direction},
    {.id = Id::method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor,
     .body = copyIntSourceToTarget, .source = Id::trans1_flow_direction, .target = Id::trans1_install_direction_sensor},
    {.id = Id::method_integer_sync__trans1_service_testpoint_assign_WITH_local_trans1_service_testpoint_assign,
     .body = copyIntSourceToTarget, .source = Id::trans1_service_testpoint_assign,
     .target = Id::local_trans1_service_testpoint_assign},
    {.id = Id::method_integer_sync__trans1_service_testpoint_2_assign_WITH_local_trans1_service_testpoint_2_assign,
     .body = copyIntSourceToTarget, .source = Id::trans1_service_testpoint_2_assign,
     .target = Id::local_trans1_service_testpoint_2_assign},
    {.id = Id::method_integer_sync__trans1_density_adjust_assign_WITH_local_trans1_density_adjust_assign,
     .body = copyIntSourceToTarget, .source = Id::trans1_density_adjust_assign,
     .target = Id::local_trans1_density_adjust_assign},
    {.id = Id::method_integer_sync__trans1_restore_origin_WITH_local_trans1_restore_origin,
     .body = copyIntSourceToTarget, .source = Id::trans1_restore_origin, .target = Id::local_trans1_restore_origin},
};
// clang-format on

}  // namespace

void addIntegerSyncProcedures(std::vector<ItemBinding>& out) { append(out, bindMethods(kIntegerSyncProcedures)); }

}  // namespace dtm::items
