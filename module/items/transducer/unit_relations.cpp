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
// The flow, density and temperature units also carry the analog input values fed by them.
constexpr Id kVolumeFlowValued[] = {Id::trans1_volume_flow_value, Id::trans1_volume_flow_lower_limit,
                                    Id::trans1_volume_flow_upper_limit, Id::func1_AI_pv_upper_range_value,
                                    Id::func1_AI_pv_lower_range_value, Id::func1_AI_simulate_value};
constexpr Id kMassFlowValued[] = {Id::trans1_calc_mass_flow, Id::trans1_mass_flow_value};
constexpr Id kCorrVolFlowValued[] = {Id::trans1_corr_vol_flow_value};
constexpr Id kReferenceDensityValued[] = {Id::trans1_ref_density_value, Id::func15_AI_out_value,
                                          Id::func15_AI_out_lower_range_value, Id::func15_AI_out_upper_range_value,
                                          Id::trans1_fix_ref_density};
constexpr Id kTemperatureValued[] = {Id::trans1_temperature_value, Id::trans1_meas_tube_temp_min,
                                     Id::trans1_meas_tube_temp_max, Id::trans1_carrier_temp_min,
                                     Id::trans1_carrier_temp_max, Id::trans1_ref_temperature};

constexpr UnitRow kRelations[] = {
    {.id = Id::TB_NOMINAL_SIZE_UNITS,  .unit = Id::trans1_nominal_size_units,  .reread = kNominalSizeMembers},
    {.id = Id::TB_ZERO_POINT_UNIT,     .unit = Id::trans1_zero_point_units,    .reread = kZeroPointMembers},
    {.id = Id::TB_SAMPLING_FREQ_UNITS, .unit = Id::trans1_sampling_freq_units, .reread = kSamplingFreqMembers},
    {.id = Id::TB_PRESSURE_UNIT,       .unit = Id::trans1_pressure_unit,       .reread = kPressureMembers},
    {.id = Id::TB_UNIT_volume_flow_unit, .unit = Id::trans1_volume_flow_units, .reread = kVolumeFlowValued},
    {.id = Id::TB_UNIT_MASSFLOW,       .unit = Id::trans1_mass_flow_units,     .reread = kMassFlowValued},
    {.id = Id::TB_UNIT_CORR_VOL_FLOW,  .unit = Id::trans1_unit_corr_vol_flow,  .reread = kCorrVolFlowValued},
    // The reference density is shown in the density unit, not in trans1_unit_ref_density.
    {.id = Id::TB_UNIT_ref_density,    .unit = Id::trans1_density_units,       .reread = kReferenceDensityValued},
    {.id = Id::TB_UNIT_temperature,    .unit = Id::trans1_temperature_units,   .reread = kTemperatureValued},
};
// clang-format on

}  // namespace

std::vector<ItemBinding> unitRelations() { return bindUnits(kRelations); }

}  // namespace dtm::items::transducer
