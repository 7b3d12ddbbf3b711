// Float value synchronisation, named by the post-edit actions of transducer parameters.
// Only the zero-point pair is copied; the other procedures are empty, or read and keep nothing.
#include "items/forms/forms.h"
#include "items/host/host_items.h"

namespace dtm::items {

using namespace forms;

namespace {

// Reads the source and saves, writing nothing.
constexpr ProcStep kReadCutoffAndSave[] = {readFloat(Id::trans1_on_value_low_flow_cutoff), save()};

// clang-format off
constexpr MethodRow kFloatSyncProcedures[] = {
    {.id = Id::method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor},
    {.id = Id::method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff,
     .steps = kReadCutoffAndSave},
    {.id = Id::method_float_sync__trans1_zero_point_qxv_WITH_trans1_zero_point,
     .steps = kCopyFloat<Id::trans1_zero_point_qxv, Id::trans1_zero_point>},
    {.id = Id::method_float_sync__trans1_low_flow_cutoff_WITH_trans1_on_value_low_flow_cutoff},
    {.id = Id::method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive},
    {.id = Id::method_float_sync__trans1_zero_point_WITH_trans1_zero_point_qxv,
     .steps = kCopyFloat<Id::trans1_zero_point, Id::trans1_zero_point_qxv>},
    {.id = Id::method_float_sync__trans1_k_factor_WITH_trans1_calibration_factor},
    {.id = Id::method_float_sync_trans1_zero_point_qxv_WITH_trans1_zero_point,
     .steps = kCopyFloat<Id::trans1_zero_point_qxv, Id::trans1_zero_point>},
    {.id = Id::method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor},
};
// clang-format on

}  // namespace

void addFloatSyncProcedures(std::vector<ItemBinding>& out) { append(out, bindMethods(kFloatSyncProcedures)); }

}  // namespace dtm::items
