// Lists of the analog input blocks, written once for all of them.
#pragma once

#include "catalogue/items.h"
#include "items/analog_input/texts.h"
#include "items/forms/steps.h"
#include "items/shared/lists.h"

namespace dtm::items::analog_input {

using forms::EnumRow;

// The mode in which the output may be set by hand.
inline constexpr int kModeManual = 16;

// Runs after every edit of a block's status variables (its body names block 6's, see the body).
inline constexpr Id kStatusLimitProcedure = Id::method_set_status_limit_1;

// clang-format off

inline constexpr EnumRow kFailSafeModes[] = {
    {0, kFailSafeDefault, ""sv},
    {1, kFailSafeLast, ""sv},
    {2, kFailSafeWrong, ""sv},
};

inline constexpr EnumRow kSimulationSwitch[] = {
    {0, kDisabled, ""sv},
    {1, kEnabled, ""sv},
};

// The reference density block's own unit, listed after the text unit.
inline constexpr EnumRow kStandardDensityUnits[] = {
    {34405, "kg/Nl"sv, ""sv},
};

// clang-format on

}  // namespace dtm::items::analog_input
