// The unit relations of the transducer's process parameters: each unit variable and the
// variables the host rereads when it changes.
#include "items/forms/forms.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::transducer {

using namespace forms;

namespace {

// clang-format off
constexpr Id kNominalSizeMembers[] = {Id::trans1_nominal_size, Id::trans1_actual_diameter};
constexpr Id kZeroPointMembers[] = {Id::trans1_zero_point};
constexpr Id kSamplingFreqMembers[] = {Id::trans1_sampling_freq_value};
constexpr Id kPressureMembers[] = {Id::trans1_pressure, Id::trans1_service_pressure};

constexpr UnitRow kRelations[] = {
    {.id = Id::TB_NOMINAL_SIZE_UNITS,  .unit = Id::trans1_nominal_size_units,  .reread = kNominalSizeMembers},
    {.id = Id::TB_ZERO_POINT_UNIT,     .unit = Id::trans1_zero_point_units,    .reread = kZeroPointMembers},
    {.id = Id::TB_SAMPLING_FREQ_UNITS, .unit = Id::trans1_sampling_freq_units, .reread = kSamplingFreqMembers},
    {.id = Id::TB_PRESSURE_UNIT,       .unit = Id::trans1_pressure_unit,       .reread = kPressureMembers},
};
// clang-format on

}  // namespace

std::vector<ItemBinding> unitRelations() { return bindUnits(kRelations); }

}  // namespace dtm::items::transducer
