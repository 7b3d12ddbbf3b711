// A totalizer block's reset and preset: the control is sent once with the command and once more
// with Totalize, so that the block counts again. After a new channel is chosen, the totalizer
// unit becomes the first unit the new quantity offers.
#include "items/forms/forms.h"
#include "items/forms/procedure.h"
#include "items/totalizer/lists.h"
#include "items/totalizer/totalizer.h"

namespace dtm::items::totalizer {

using namespace forms;

namespace {

constexpr int kTotalize = 0;

// The procedure's locals as the host sees them: the message buffer and its nominal length.
constexpr ProcLocal kMessageLocals[] = {{"sz"sv, LocalKind::Text, 255}, {"iLen"sv}};
enum : int { kMessage, kMessageLength };

// The message shows the buffer, which holds either text whole.
static_assert(kResetMessage.size() < 256 && kPresetMessage.size() < 256);

template <const Totalizer& T, int Command, const std::string_view& Message>
constexpr ProcStep kSendControl[] = {
    let(kMessage, text(Message)), let(kMessageLength, k(250)), message(Message),
    put(T.id.set_tot, k(Command)), sendWrite(T.id.write_set_tot), delay(Message),
    put(T.id.set_tot, k(kTotalize)), sendWrite(T.id.write_set_tot), save(),
};

template <const Totalizer& T>
constexpr MethodRow kProcedures[] = {
    {.id = T.id.reset_totalizer, .label = kResetLabel, .access = ddAccessTypeOnline,
     .steps = kSendControl<T, 1, kResetMessage>, .locals = kMessageLocals},
    {.id = T.id.preset_totalizer, .label = kPresetLabel, .access = ddAccessTypeOnline,
     .steps = kSendControl<T, 2, kPresetMessage>, .locals = kMessageLocals},
};

// ---- The unit of a newly chosen channel ----

constexpr int kChannel = 0;  // the procedure's local: the channel chosen
constexpr ProcLocal kChannelLocal[] = {{"channel"sv}};
constexpr ProcCondition kMassFlow = either(test(local(kChannel), Cmp::Eq, k(277)));
constexpr ProcCondition kVolumeFlow = either(test(local(kChannel), Cmp::Eq, k(273)));
constexpr ProcCondition kCorrVolumeFlow = either(test(local(kChannel), Cmp::Eq, k(398)));

// g, cm³ and Nl head the lists of the three quantities; off (0) keeps the unit.
template <const Totalizer& T>
constexpr auto kUnitOfChannel = std::to_array<ProcStep>({
    let(kChannel, actionLong()),
    when(kMassFlow), put(T.id.unit_tot, k(1089)), endWhen(),
    when(kVolumeFlow), put(T.id.unit_tot, k(1036)), endWhen(),
    when(kCorrVolumeFlow), put(T.id.unit_tot, k(1531)), endWhen(),
    save(),
});

template <const Totalizer& T>
constexpr auto kUnitByChannelSteps = [] {
    if constexpr (T.channelNewWrite == Id{}) return kUnitOfChannel<T>;
    else return chain(kUnitOfChannel<T>, std::array{sendWrite(T.channelNewWrite), sendRead(T.id.read_unit_tot),
                                                     sendWrite(T.id.write_unit_tot)});
}();

// A write of the channel selection runs a procedure without statements, where the block has one.
template <const Totalizer& T>
constexpr MethodRow kUnitProcedures[] = {
    {.id = T.id.unit_for_channel, .steps = kUnitByChannelSteps<T>, .locals = kChannelLocal},
    {.id = T.channelNewPostWrite},
};

// Those the block has, as a constant of its own: clang takes a member call on a local span
// inside a checked row list for no constant.
template <const Totalizer& T>
constexpr std::span<const MethodRow> kUnitProceduresOfBlock =
    std::span<const MethodRow>(kUnitProcedures<T>).first(T.channelNewPostWrite == Id{} ? 1 : 2);

}  // namespace

std::vector<ItemBinding> procedures() {
    return bindEach([]<const Totalizer& T>() {
        std::vector<ItemBinding> out = bindMethods(kProcedures<T>);
        for (auto&& b : bindMethods(kUnitProceduresOfBlock<T>)) out.push_back(b);
        return out;
    });
}

}  // namespace dtm::items::totalizer
