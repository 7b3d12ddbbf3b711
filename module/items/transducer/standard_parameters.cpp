// The transducer block's standard parameters after the header: static revision, tag,
// strategy, alert key, the modes and the four alarm sums.
#include "items/forms/forms.h"
#include "items/transducer/block_ids.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// Automatic or manual as the target, automatic alone as the normal mode; the alarm sums
// declare the parameter modification bit alone.
constexpr StandardParameterForm kForm = {
    .targetModes = kModeAutoMan,
    .normalModes = kModeAuto, .normalModeMaxIndex = 8,
    .alarmSumMaxBitIndex = 32768,
};
constexpr auto kParameters = standardParameters<standardParameterSteps(kForm)>(kIds, kForm);

}  // namespace

std::vector<ItemBinding> standardParameters() { return bindSteps(kParameters); }

}  // namespace dtm::items::transducer
