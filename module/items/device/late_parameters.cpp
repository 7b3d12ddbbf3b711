// Device parameters added late to the blocks: the transducer's overvoltage time.
#include "items/device/device_items.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"

namespace dtm::items::device {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr std::array kItems = {
    item(Id::trans1_shot_time),
        label("Overvolt.time  |de|Übersp.Zeit Feld  |fr|Temps surtension champ  |it|Tempo pulizia"sv),
        help("Overvoltage time"sv), cls(kContained), floatType(0), defaultValue(v(1)),
        minValue(v(0.0)), maxValue(v(100.0)), constantUnit("ms"sv), handling(Read, Write),
};
// clang-format on

}  // namespace

std::vector<ItemBinding> lateParameters() { return bindSteps(kItems); }

}  // namespace dtm::items::device
