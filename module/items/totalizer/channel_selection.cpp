// A totalizer's channel selection: the variable the configuration pages show for the block's
// channel, its diagnostic copy as the device last reported it, and the module-local stores and
// procedures that keep a unit per measured quantity while the channel changes.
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

// Corrected volume flow: always on the first totalizer, on the others only on the Veredo 83.
template <const Totalizer& T>
constexpr auto correctedVolumeFlow() {
    if constexpr (T.channelByVariant)
        return std::to_array<Step>({If(kVariant83), enumerator(398, kCorrVolumeFlowText), EndIf()});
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
constexpr std::array<Step, 5> localValue(Id id, int size, int start) {
    return {item(id), labelEmpty(), cls(kLocal), unsignedType(size), defaultValue(v(start))};
}

template <const Totalizer& T>
constexpr auto unitStores() {
    const TotalizerIds& id = T.id;
    return join(localValue(id.local_volflow_flag, 1, 0), localValue(id.local_ref_volflow_flag, 1, 0),
                localValue(id.local_massflow_flag, 1, 0), localValue(id.local_channel_new, 2, 1),
                localValue(id.local_unit_massflow, 2, 1092), localValue(id.local_unit_volflow, 2, 1034),
                localValue(id.local_unit_ref_volflow, 2, 1521));
}

template <const Totalizer& T>
constexpr auto kChannelSteps = join(channelSelection<T>(), unitStores<T>());

// ---- Keeping a unit per quantity ----
// Every value is read first, in the order below, and compared as read.

constexpr int kVolumeFlow = 273, kMassFlow = 277, kCorrVolumeFlow = 398;

// The slots the procedures read into; the procedures show no message, so the host never sees them.
constexpr ProcLocal kReadValues[] = {{"a"sv}, {"b"sv}, {"c"sv}, {"d"sv}, {"e"sv}};
constexpr ProcCondition slotIs(int slot, int channel) { return either(test(local(slot), Cmp::Eq, k(channel))); }
constexpr ProcCondition kFirstIsVolumeFlow = slotIs(0, kVolumeFlow), kFirstIsMassFlow = slotIs(0, kMassFlow),
                        kFirstIsCorrVolumeFlow = slotIs(0, kCorrVolumeFlow), kSecondIsVolumeFlow = slotIs(1, kVolumeFlow),
                        kSecondIsMassFlow = slotIs(1, kMassFlow);
constexpr ProcCondition kChannelChanged = either(test(local(0), Cmp::Ne, local(1)));

// Before an edit of the channel selection: the unit shown goes to the store of the channel
// selected so far.
template <const Totalizer& T>
constexpr ProcStep kSave[] = {
    let(0, getLong(T.id.channel_new)), let(1, getLong(T.id.unit_tot)),
    when(kFirstIsVolumeFlow), putLong(T.id.local_unit_volflow, local(1)), endWhen(),
    when(kFirstIsMassFlow), putLong(T.id.local_unit_massflow, local(1)), endWhen(),
    when(kFirstIsCorrVolumeFlow), putLong(T.id.local_unit_ref_volflow, local(1)), endWhen(),
    save(),
};

// The unit stored for the channel now selected becomes the totalizer's unit.
template <const Totalizer& T>
constexpr ProcStep kRestore[] = {
    let(0, getLong(T.id.channel_new)), let(1, getLong(T.id.local_unit_volflow)),
    let(2, getLong(T.id.local_unit_massflow)), let(3, getLong(T.id.local_unit_ref_volflow)),
    when(kFirstIsVolumeFlow), putLong(T.id.unit_tot, local(1)), endWhen(),
    when(kFirstIsMassFlow), putLong(T.id.unit_tot, local(2)), endWhen(),
    when(kFirstIsCorrVolumeFlow), putLong(T.id.unit_tot, local(3)), endWhen(),
    save(),
};

// After an edit of the block's own channel (already copied into the selection): on a change of
// channel, the unit shown goes to the store of the other flow and the new flow's unit comes back.
// The store taking the unit follows the new channel alone, whatever the old one was.
template <const Totalizer& T>
constexpr ProcStep kSaveAndRestore[] = {
    let(0, getLong(T.id.local_channel_new)), let(1, getLong(T.id.channel_new)),
    let(2, getLong(T.id.local_unit_massflow)), let(3, getLong(T.id.local_unit_volflow)),
    let(4, getLong(T.id.unit_tot)),
    when(kChannelChanged),
        putLong(T.id.local_channel_new, local(1)),
        when(kSecondIsVolumeFlow),
            putLong(T.id.local_unit_massflow, local(4)), putLong(T.id.unit_tot, local(3)),
        endWhen(),
        when(kSecondIsMassFlow),
            putLong(T.id.local_unit_volflow, local(4)), putLong(T.id.unit_tot, local(2)),
        endWhen(),
    endWhen(),
    save(),
};

// The save and restore procedures serve the offline configuration, the exchange the online one.
template <const Totalizer& T>
constexpr MethodRow kUnitProcedures[] = {
    {.id = T.id.save_units, .access = ddAccessTypeOffline, .steps = kSave<T>, .locals = kReadValues},
    {.id = T.id.restore_units, .access = ddAccessTypeOffline, .steps = kRestore<T>, .locals = kReadValues},
    {.id = T.unitExchange, .access = ddAccessTypeOnline, .steps = kSaveAndRestore<T>, .locals = kReadValues},
};

// clang-format on

}  // namespace

std::vector<ItemBinding> channelSelection() {
    return bindEach([]<const Totalizer& T>() {
        static_assert(everyItemNamed(kChannelSteps<T>));
        static_assert(nameFits(facts::name(T.unitExchange), "method_save_and_restore_tot@_units"sv, T.number));
        std::vector<ItemBinding> out = bindSteps(kChannelSteps<T>);
        const std::vector<ItemBinding> procedures = bindMethods(kUnitProcedures<T>);
        out.insert(out.end(), procedures.begin(), procedures.end());
        return out;
    });
}

}  // namespace dtm::items::totalizer
