// How many reference points the density adjustment uses. The selector has no default and no
// handling of its own: the host reads it from the device before it offers the second point.
#include "items/device/offline_pages.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"

namespace dtm::items {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr EnumRow kPoints[] = {
    {0, "Off|de|Aus"sv, ""sv},
    {1, "1-Point|de|1-Punkt"sv, ""sv},
    {2, "2-Point|de|2-Punkt"sv, ""sv},
};

constexpr auto kMode = std::to_array<Step>({
    item(Id::trans1_mode_dens_adjust),
        label(kDensityAdjustModeText), cls(kContained), enumType(1, 2), enumerators(kPoints),
});
// clang-format on

}  // namespace

std::vector<ItemBinding> densityAdjustMode() { return bindSteps(kMode); }

}  // namespace dtm::items
