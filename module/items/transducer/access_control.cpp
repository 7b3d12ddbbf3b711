// Access control: the access-code and private-code entries with their procedures, the access
// level that many write permissions follow, and the system reset selector.
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// The device leaves the factory with a private code of its variant's number.
constexpr int kFactoryPrivateCodeVeredo80 = 80;
constexpr int kFactoryPrivateCodeVeredo83 = 83;
// Opens the service level on every device, unless the private code equals it.
constexpr int kServiceCode = 8017;

// clang-format off
constexpr auto kAccessCodeLabel = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"sv;
constexpr auto kAccessCodeHelp = "Access Code"sv;
constexpr auto kPrivateCodeLabel = "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato"sv;
constexpr auto kPrivateCodeHelp = "Define private code"sv;
constexpr auto kStatusAccessLabel = "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso"sv;
constexpr auto kStatusAccessHelp = "Status access"sv;
constexpr auto kSystemResetLabel = "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"sv;
constexpr auto kSystemResetHelp = "System reset"sv;

constexpr EnumRow kAccessLevels[] = {
    {kAccessLocked,   "Locked  |de|Verriegelt  |fr|Verrouillé  |it|Bloccato"sv, ""sv},
    {kAccessCustomer, "Access customer  |de|Zugriff Kunde  |fr|Accès client  |it|Accesso cliente"sv, ""sv},
    {kAccessService,  "Access service  |de|Zugriff Service  |fr|Accès service  |it|Accesso servizio"sv, ""sv},
};
// The restore choices exist only at the service level.
constexpr EnumRow kResets[] = {
    {0, "No reset  |de|Kein Reset  |fr|No reset  |it|No reset"sv, ""sv},
    {1, "Restart System  |de|Neustart  |fr|Démarrage à chaud  |it|Partenza a caldo"sv, ""sv},
};
constexpr EnumRow kServiceResets[] = {
    {2, "Restore original sensor data  |de|Original Aufnehmerdaten"sv, ""sv},
    {3, "Restore original transmitter data  |de|Original Umformerdaten"sv, ""sv},
};

constexpr Id kEnterAccessCode[] = {Id::enter_access_code};
constexpr Id kEnterPrivateCode[] = {Id::enter_private_code};
constexpr Id kSystemResetPostEdit[] = {Id::trans1_system_reset_post_edit};

constexpr auto accessLevel(Id id) {
    return std::array{item(id), label(kStatusAccessLabel), help(kStatusAccessHelp), cls(kLocal), enumType(1, 0),
            initialValue(v(kAccessLocked)), enumerators(kAccessLevels)};
}

constexpr auto systemReset(Id id) {
    return std::array{item(id), label(kSystemResetLabel), help(kSystemResetHelp), cls(kLocal), enumType(1, 0),
            defaultValue(v(0)), enumerators(kResets),
            If(Id::trans1_status_access, Cmp::Eq, kAccessService), enumerators(kServiceResets), EndIf(),
            handling(Read, Write)};
}

constexpr std::array kCodes = {
    item(Id::trans1_access_code),
        label(kAccessCodeLabel), help(kAccessCodeHelp), cls(kContained), integerType(2), defaultValue(v(0)),
        handling(Read, Write),
    item(Id::local_access_code),
        label(kAccessCodeLabel), help(kAccessCodeHelp), cls(kLocal), integerType(2), defaultValue(v(0)),
        handling(Read, Write), actions(Actions::PostEdit, kEnterAccessCode),
    item(Id::trans1_define_private_code),
        label(kPrivateCodeLabel), help(kPrivateCodeHelp), cls(kContained), integerType(2),
        If(Id::phys_measid, Cmp::Eq, 4), defaultValue(v(kFactoryPrivateCodeVeredo80)),
        Else(),                          defaultValue(v(kFactoryPrivateCodeVeredo83)),
        EndIf(),
        handling(Read, Write),
    item(Id::local_define_private_code),
        label(kPrivateCodeLabel), help(kPrivateCodeHelp), cls(kLocal), integerType(2), defaultValue(v(0)),
};

constexpr auto kVariables = join(kCodes, writableWhen(kAtCustomerOrServiceLevel),
                                 std::array{actions(Actions::PostEdit, kEnterPrivateCode)}, accessLevel(Id::trans1_status_access), std::array{handling(Read)},
                                 accessLevel(Id::trans1_status_access_BACKUP), std::array{handling(Read)},
                                 systemReset(Id::trans1_system_reset), std::array{actions(Actions::PostEdit, kSystemResetPostEdit)},
                                 systemReset(Id::trans1_system_reset_device));
// clang-format on

// ---- Procedures ----

// The entered code becomes the access code; the level follows from comparing it with the
// device's private code (read first) and with the service code.
constexpr ProcLocal kCodeLocal[] = {{"code"sv}};
constexpr ProcLocal kChoiceLocal[] = {{"choice"sv}};
constexpr ProcCondition kIsPrivateCode = both(test(local(0), Cmp::Eq, get(Id::trans1_define_private_code)));
constexpr ProcCondition kIsServiceCode = both(test(local(0), Cmp::Eq, k(kServiceCode)));
constexpr ProcCondition kResetChosen = both(test(local(0), Cmp::Ne, k(0)));
// clang-format off
constexpr ProcStep kSetAccessCode[] = {
    sendRead(Id::read_trans1_define_private_code),
    put(Id::trans1_access_code, get(Id::local_access_code)),
    put(Id::local_access_code, k(0)),
    let(0, get(Id::trans1_access_code)),
    when(kIsPrivateCode), put(Id::trans1_status_access, k(kAccessCustomer)),
    otherwise(), when(kIsServiceCode), put(Id::trans1_status_access, k(kAccessService)),
                 otherwise(), put(Id::trans1_status_access, k(kAccessLocked)), endWhen(),
    endWhen(),
    save(),
};
// The new private code is also the access code from now on; the level stays as it is.
constexpr ProcStep kSetPrivateCode[] = {
    let(0, get(Id::local_define_private_code)),
    put(Id::trans1_define_private_code, local(0)),
    put(Id::trans1_access_code, local(0)),
    sendWrite(Id::write_trans1_define_private_code),
    put(Id::local_define_private_code, k(0)),
    save(),
};
// The selector is a one-shot: the choice goes to the device-side variable and the device,
// the selector returns to "No reset".
constexpr ProcStep kSendSystemReset[] = {
    let(0, get(Id::trans1_system_reset)),
    when(kResetChosen),
        put(Id::trans1_system_reset_device, local(0)), save(),
        put(Id::trans1_system_reset, k(0)), save(),
        sendWrite(Id::write_trans1_system_reset),
    endWhen(),
};
// clang-format on

// clang-format off
constexpr MethodRow kProcedures[] = {
    {.id = Id::trans1_system_reset_post_edit, .access = ddAccessTypeOnline, .steps = kSendSystemReset, .locals = kChoiceLocal},
    {.id = Id::enter_access_code,  .label = "Set Access Code"sv,  .access = ddAccessTypeOnline, .steps = kSetAccessCode, .locals = kCodeLocal},
    {.id = Id::enter_private_code, .label = "Set Private Code"sv, .access = ddAccessTypeOnline, .steps = kSetPrivateCode, .locals = kCodeLocal},
    // Refreshes the access level from the device.
    {.id = Id::meth_pre_read_status_access, .access = ddAccessTypeOnline, .steps = kSendRead<Id::read_trans1_status_access>},
};
// clang-format on

}  // namespace

std::vector<ItemBinding> accessControl() { return concat({bindSteps(kVariables), bindMethods(kProcedures)}); }

}  // namespace dtm::items::transducer
