// Texts and factors of the arbitrary mass, volume and density units: label variables without
// help and without enumerator.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::transducer {

using namespace shared;

namespace {

// clang-format off
constexpr LabelVariable kRows[] = {
    {Id::mass5_text_unit_mass,         "text arb. mass  |de|Text Masseeinh."sv},
    {Id::mass5_factor_unit_mass,       "fctor. arb. mass  |de|Faktor Masseeinh."sv},
    {Id::volume1_text_unit_volume,     "text arb. volume  |de|Text Vol.einh."sv},
    {Id::volume1_factor_unit_volume,   "fctor. arb. volume  |de|Faktor Vol.einh."sv},
    {Id::density4_text_unit_density,   "text arb. density  |de|Text Dichteeinh."sv},
    {Id::density4_factor_unit_density, "fctor. arb. density  |de|Faktor Dichteeht"sv},
};

constexpr auto kSteps = labelVariables<labelVariableSteps(kRows)>(kRows);
// clang-format on

}  // namespace

std::vector<ItemBinding> arbitraryUnits() { return forms::bindSteps(kSteps); }

}  // namespace dtm::items::transducer
