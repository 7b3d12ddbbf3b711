// The four factory-reset procedures: each puts a reset code into the factory-reset parameter
// and writes it to the device.
#include "items/forms/forms.h"
#include "items/physical/physical_items.h"

namespace dtm::items::physical {

using namespace forms;

namespace {

// What a procedure shows or asks before it writes.
enum class Ask { Nothing, Message, MessageFromLocals, Entry };

struct ResetProcedure {
    Id method;
    Ask ask;
    std::string_view text;  // the message or the prompt
    int code;               // kEnteredCode: the value the user leaves in the parameter
};

constexpr int kEnteredCode = -1;

// clang-format off
// The profile's reset codes: 1 default parameters, 2506 warm start, 2712 bus address 126.
constexpr ResetProcedure kResets[] = {
    {Id::method_phys_factory_reset_params, Ask::Message, kFactoryResetText, 1},
    {Id::method_phys_factory_reset_warm, Ask::MessageFromLocals,
     "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente"sv, 2506},
    {Id::method_phys_factory_reset_address, Ask::Nothing, ""sv, 2712},
    {Id::method_phys_factory_reset_device_specific, Ask::Entry,
     "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"sv, kEnteredCode},
};
// clang-format on

constexpr int kTextBufferLength = 512;

void resetDevice(MethodRun& run, const MethodRow& row) {
    const ResetProcedure* p = std::begin(kResets);
    while (p->method != row.id) ++p;
    const CStrPP text(p->text);
    switch (p->ask) {
    case Ask::Nothing: break;
    case Ask::Message: run.displayMessage(text); break;
    case Ask::MessageFromLocals:
        run.displayMessage(text, {{"sz", CDDCommonVariant(text)}, {"iLen", CDDCommonVariant(kTextBufferLength)}});
        break;
    // The text buffer is handed over as the empty text: nothing ever fills it.
    case Ask::Entry: run.editVariableValue(text, Id::phys_factory_reset, {{"sz", CDDCommonVariant("")}}); break;
    }
    if (p->code != kEnteredCode) run.putInt(Id::phys_factory_reset, p->code);
    run.sendWrite(Id::write_phys_factory_reset);
    run.saveValues();
    run.saveValues();
}

// clang-format off
constexpr MethodRow kProcedures[] = {
    {.id = Id::method_phys_factory_reset_params, .label = kFactoryResetText, .access = ddAccessTypeOnline,
     .body = resetDevice},
    {.id = Id::method_phys_factory_reset_warm,
     .label = "Warm start  |de|Warmstart  |fr|Démarrage à chaud  |it|Avvio a caldo  |es|Arranque en caliente"sv,
     .access = ddAccessTypeOnline, .body = resetDevice},
    {.id = Id::method_phys_factory_reset_address,
     .label = "Reset Address to '126'  |de|Rücksetzen der Adresse auf '126'  |fr|Remise de l'adresse à '126'  |it|Riportare l'indirizzo su '126'  |es|Reponer dirección a '126'"sv,
     .access = ddAccessTypeOnline, .body = resetDevice},
    {.id = Id::method_phys_factory_reset_device_specific,
     .label = "Reset (device specific)  |de|Rücksetzen (Gerätespezifisch)  |fr|Remise à zéro (spécifique à l'appareil)  |it|Reset (specifico per il tipo di dispositivo)  |es|Reset (específ. aparato)"sv,
     .access = ddAccessTypeOnline, .body = resetDevice},
};
// clang-format on

static_assert(std::size(kProcedures) == std::size(kResets));

}  // namespace

std::vector<ItemBinding> factoryReset() { return bindMethods(kProcedures); }

}  // namespace dtm::items::physical
