// A totalizer's channel selection: the variable the configuration pages show for the block's
// channel, its diagnostic copy as the device last reported it, and the module-local stores that
// keep a unit per measured quantity while the channel changes.
#include "items/analog_input/texts.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"
#include "items/totalizer/totalizer.h"

namespace dtm::items::totalizer {

using namespace forms;
using namespace shared;

namespace {

// clang-format off

// Besides the four channels the user can choose, the device may report the target and carrier
// quantities of its concentration measurement.
constexpr EnumRow kReportedChannels[] = {
    {0, kOffText, ""sv},
    {277, kMassFlowText, ""sv},
    {273, kVolumeFlowText, ""sv},
    {398, kCorrVolumeFlowText, ""sv},
    {1164, "|en|Targ.mass flow|de|Ziel Massefluss|fr|Targ.mass flow|it|Port.mass.target"sv, ""sv},
    {1167, "|en|Targ.vol.flow|de|Ziel Vol. Fluss|fr|Targ.vol.flow|it|Port.vol.target"sv, ""sv},
    {1169, "|en|Cor.targ.v.fl.|de|Ziel N. Vol. Fl.|fr|Cor.targ.v.fl.|it|Por.vol.cor.targ"sv, ""sv},
    {1170, "|en|Carr.mass flow|de|Träger Masse Fl.|fr|Carr.mass flow|it|Port.massa carr"sv, ""sv},
    {1172, "|en|Carr.vol.flow|de|Träger Vol Fluss|fr|Carr.vol.flow|it|Port.volum.carr."sv, ""sv},
    {1174, "|en|Cor.carr.v.fl|de|Träger N. Vol Fl|fr|Cor.carr.v.fl|it|Por.vol.cor.carr"sv, ""sv},
};

constexpr Condition kVeredo83 = eq(Id::phys_measid, 8);

// Corrected volume flow: always on the first totalizer, on the others only on the Veredo 83.
template <const Totalizer& T>
constexpr auto correctedVolumeFlow() {
    if constexpr (T.channelByVariant)
        return std::to_array<Step>({If(kVeredo83), enumerator(398, kCorrVolumeFlowText), EndIf()});
    else
        return std::to_array<Step>({enumerator(398, kCorrVolumeFlowText)});
}

// Before an edit the unit shown is stored under the old quantity, after it the unit follows the
// new one; a read from the device takes the block's own channel.
template <const Totalizer& T> constexpr Id kBeforeEdit[] = {T.id.save_units};
template <const Totalizer& T> constexpr Id kAfterEdit[] = {T.id.unit_for_channel};
template <const Totalizer& T> constexpr Id kAfterRead[] = {T.id.channel_new_from_channel};
template <const Totalizer& T> constexpr Id kAfterWrite[] = {T.channelNewPostWrite};

template <const Totalizer& T>
constexpr auto postWrite() {
    if constexpr (T.channelNewPostWrite != Id{})
        return std::to_array<Step>({actions(Actions::PostWrite, kAfterWrite<T>)});
    else
        return std::array<Step, 0>{};
}

template <const Totalizer& T>
constexpr auto channelSelection() {
    namespace ai = analog_input;
    return join(
        std::to_array<Step>({
            item(T.id.channel_new),
                label(ai::kChannelLabel), help(ai::kChannelHelp), cls(kContained), enumType(2, 0), defaultValue(v(273)),
                enumerator(0, kOffText), enumerator(277, kMassFlowText), enumerator(273, kVolumeFlowText),
        }),
        correctedVolumeFlow<T>(),
        std::to_array<Step>({
                handling(Read, Write),
                actions(Actions::PreEdit, kBeforeEdit<T>), actions(Actions::PostEdit, kAfterEdit<T>),
                actions(Actions::PostRead, kAfterRead<T>),
        }),
        postWrite<T>(),
        std::to_array<Step>({
            item(T.id.channel_new_DIAGNOSTIC),
                labelEmpty(), handling(Read), cls(kContained), enumType(2, 0), defaultValue(v(273)),
                enumerators(kReportedChannels),
        }));
}

// Module-local values without device access: the flags are catalogue items only, the remembered
// channel starts on no channel code so that the first comparison finds a change, and each store
// starts on the first unit of its quantity (t, m³, Nm³).
constexpr std::array<Step, 5> local(Id id, int size, int start) {
    return {item(id), labelEmpty(), cls(kLocal), unsignedType(size), defaultValue(v(start))};
}

template <const Totalizer& T>
constexpr auto unitStores() {
    const TotalizerIds& id = T.id;
    return join(local(id.local_volflow_flag, 1, 0), local(id.local_ref_volflow_flag, 1, 0),
                local(id.local_massflow_flag, 1, 0), local(id.local_channel_new, 2, 1),
                local(id.local_unit_massflow, 2, 1092), local(id.local_unit_volflow, 2, 1034),
                local(id.local_unit_ref_volflow, 2, 1521));
}

template <const Totalizer& T>
constexpr auto kChannelSteps = join(channelSelection<T>(), unitStores<T>());

// clang-format on

}  // namespace

std::vector<ItemBinding> channelSelection() {
    return bindEach([]<const Totalizer& T>() {
        static_assert(everyItemNamed(kChannelSteps<T>));
        return bindSteps(kChannelSteps<T>);
    });
}

}  // namespace dtm::items::totalizer
