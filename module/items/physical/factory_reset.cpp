// The four factory-reset procedures: each puts a reset code into the factory-reset parameter
// and writes it to the device.
#include "items/forms/forms.h"
#include "items/physical/physical_items.h"

namespace dtm::items::physical {

using namespace forms;

namespace {

// The profile's reset codes: 1 default parameters, 2506 warm start, 2712 bus address 126.
constexpr auto kWarmStartText =
    "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente"sv;
constexpr auto kResetPrompt = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"sv;

// The message text in a buffer of 512 characters with its length.
constexpr ProcLocal kTextLocals[] = {{"sz"sv, LocalKind::Text, 511}, {"iLen"sv}};
// The text buffer is handed over as the empty text: nothing ever fills it.
constexpr ProcLocal kEntryLocals[] = {{"sz"sv, LocalKind::Text, 511}};
enum : int { kText, kTextLength };

// The reset code goes to the device, then the values are kept (twice).
template <int Code>
constexpr auto kSendCode = std::to_array<ProcStep>({put(Id::phys_factory_reset, k(Code)),
                                                    sendWrite(Id::write_phys_factory_reset), save(), save()});

constexpr auto kResetParameters = chain(std::array{message(kFactoryResetText)}, kSendCode<1>);
constexpr auto kWarmStart = chain(
    std::array{let(kText, text(kWarmStartText)), let(kTextLength, k(512)), message(kWarmStartText)}, kSendCode<2506>);
// The code is the one the user leaves in the parameter.
constexpr ProcStep kResetDeviceSpecific[] = {editValue(kResetPrompt, Id::phys_factory_reset),
                                             sendWrite(Id::write_phys_factory_reset), save(), save()};

// clang-format off
constexpr MethodRow kProcedures[] = {
    {.id = Id::method_phys_factory_reset_params, .label = kFactoryResetText, .access = ddAccessTypeOnline,
     .steps = kResetParameters},
    {.id = Id::method_phys_factory_reset_warm,
     .label = "Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en caliente"sv,
     .access = ddAccessTypeOnline, .steps = kWarmStart, .locals = kTextLocals},
    {.id = Id::method_phys_factory_reset_address,
     .label = "Reset Address to '126'  |de|Rücksetzen der Adresse auf '126'  |fr|Remise de l'adresse à '126'  |it|Riportare l'indirizzo su '126'  |es|Reponer dirección a '126'"sv,
     .access = ddAccessTypeOnline, .steps = kSendCode<2712>},
    {.id = Id::method_phys_factory_reset_device_specific,
     .label = "Reset (device specific)  |de|Rücksetzen (Gerätespezifisch)  |fr|Remise à zéro (spécifique à l'appareil)  |it|Reset (specifico per il tipo di dispositivo)  |es|Reset (específ. aparato)"sv,
     .access = ddAccessTypeOnline, .steps = kResetDeviceSpecific, .locals = kEntryLocals},
};
// clang-format on

}  // namespace

std::vector<ItemBinding> factoryReset() { return bindMethods(kProcedures); }

}  // namespace dtm::items::physical
