// Titles of the transducer block's configuration tabs, and the density tab's entries: the
// offline tabs and their online twins share them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "items/forms/steps.h"

namespace dtm::items::transducer {

using namespace std::string_view_literals;

inline constexpr auto kOperationParameterTitle =
    "Operation Parameter  |de|Betriebsparameter  |fr|Parametr.Base  |it|Param.operativo  |es|Parám.operativos"sv;
inline constexpr auto kMeasuringLimitsTitle =
    "Measuring Limits  |de|Meßgrenzen  |fr|Etendue de mesure  |it|Limiti di misura  |es|Límites de medida"sv;
inline constexpr auto kTemperatureTitle =
    "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"sv;
inline constexpr auto kDensityTitle = "Density  |de|Dichte  |fr|Densité  |it|Densità  |es|Densidad"sv;

// The offline tabs show the calibration factor, the nominal size and the mass flow and
// temperature limits read only (`fixed`); online they are writable.
constexpr std::array<forms::Step, 5> operationParameterEntries(std::uint8_t fixed) {
    using namespace forms;
    return {entry(Id::trans1_calibration_factor, fixed), entry(Id::trans1_zero_point_units), entry(Id::trans1_zero_point),
            entry(Id::trans1_nominal_size, fixed), entry(Id::trans1_nominal_size_units)};
}
constexpr std::array<forms::Step, 3> measuringLimitsEntries(std::uint8_t fixed) {
    using namespace forms;
    return {entry(Id::trans1_mass_flow_units), entry(Id::trans1_mass_flow_hi_limit, fixed),
            entry(Id::trans1_mass_flow_lo_limit, fixed)};
}
constexpr std::array<forms::Step, 3> temperatureEntries(std::uint8_t fixed) {
    using namespace forms;
    return {entry(Id::trans1_temperature_units), entry(Id::trans1_temperature_hi_limit, fixed),
            entry(Id::trans1_temperature_lo_limit, fixed)};
}

inline constexpr auto kDensityTabEntries = std::to_array<forms::Step>(
    {forms::entry(Id::trans1_density_units), forms::entry(Id::trans1_density_hi_limit),
     forms::entry(Id::trans1_density_lo_limit)});

}  // namespace dtm::items::transducer
