// Titles of the transducer block's configuration tabs, and the density tab's entries: the
// offline tabs and their online twins share them.
#pragma once

#include <array>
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

inline constexpr auto kDensityTabEntries = std::to_array<forms::Step>(
    {forms::entry(Id::trans1_density_units), forms::entry(Id::trans1_density_hi_limit),
     forms::entry(Id::trans1_density_lo_limit)});

}  // namespace dtm::items::transducer
