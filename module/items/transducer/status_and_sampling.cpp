// The volume flow's status, and the sampling frequency's value, status and unit.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr std::array kSampling = {
    item(Id::trans1_sampling_freq_value),
        label("Sampling frequency  |de|Abtastfrequenz"sv), help("Indicates the field frequency of the sensor."sv),
        cls(kDynamic, kContained), floatType(-1), defaultValue(v(0.0)),
        handling(Read),
};
// The only enumerator is 1077 ("Hz"), which is also the default. So although the unit item is
// readable and writable, Hz is the one value it offers.
constexpr std::array kSamplingUnit = {
    item(Id::trans1_sampling_freq_units),
        label("Sampling frequency  |de|Sampling Frequenz"sv),
        help("Selected unit code for Sampling frequency  |de|Einheit der Sampling Frequenz"sv),
        cls(kContained), enumType(2, 0), defaultValue(v(1077)),
        enumerator(1077, "Hz"sv, "Hertz; 1 Hz = 1 s-1"sv), handling(Read, Write),
};

// join lays the step arrays end to end in the order given. The volume flow's quality and limit
// items come first, then the sampling frequency value, its quality and limit, and last its unit.
constexpr auto kStatusAndSampling = join(
    statusQuality(Id::trans1_volume_flow_status_quality), statusLimit(Id::trans1_volume_flow_status_limit),
    kSampling,
    statusQuality(Id::trans1_sampling_freq_status_quality), statusLimit(Id::trans1_sampling_freq_status_limit),
    kSamplingUnit);
// clang-format on

}  // namespace

// Binds the one joined sequence. Moving a part inside kStatusAndSampling changes the order of the
// resulting bindings.
std::vector<ItemBinding> statusAndSampling() { return bindSteps(kStatusAndSampling); }

}  // namespace dtm::items::transducer
