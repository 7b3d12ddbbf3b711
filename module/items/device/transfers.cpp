// What the module adds to the host's transfers of the parameter set: the upload and download
// action menus, the device check before a download, the remembered ident-number choice that
// must not travel with a download, and the access-level and write-lock brackets around both.
#include <string_view>

#include "items/device/device_items.h"
#include "items/forms/forms.h"
#include "items/shared/companions.h"

namespace dtm::items::device {

using namespace forms;
using namespace shared;

namespace {

// Values of the device's write locking.
constexpr int kWriteLockingOff = 2457;
constexpr int kWriteLockingOn = 0;
// local_abort: 1 after an abort or a failed check.
constexpr int kAborted = 1;
constexpr int kNotAborted = 0;

// clang-format off
constexpr auto kAbortedText = "ABORT"sv;
constexpr auto kProcessAbortedText = "Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\nEinstellungen sind möglicherweise nicht   vollständig.   |fr|Le procédé a été arrêté,\nles réglages sont probablement incomplets.   |it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   incomplete.  |es|Procedimiento interrumpido.\nEs posible que los ajustes no estén   completos."sv;
constexpr auto kDeviceMismatchText = "Device from selected DD and detected Profibus-Device are not equal. Please check Type and GSD Sel.(manuf./profil.)  |de|Ausgewähltes Gerät entspricht nicht dem über Profibus angesprochenem Gerät. Bitte Typ und GSD Sel.(Herst./Profil.) prüfen."sv;
constexpr auto kNoAccessText = "No access!\nAccess code required!  |de|Kein Zugriff!\nCode Eingabe erforderlich!  |fr|Pas d'entrée!\nEntrée code nécessaire!  |it|Nessun accesso!\nCodice accesso necessaria!"sv;
constexpr auto kIdentNumberChangedText = "A parameter value controlling the 'Ident Number' was changed by the user.  Downloading this parameter value causes the device to abort the communication connection.   Please re-connect to the device and start the Download again.  |de|Ein Parameterwert der 'Ident Number' des Gerätes beeinflusst wurde vom Benutzer geändert.   Das Schreiben (Download) dieses Parameterwertes führt zu einem Abbruch der Kommunikationsverbindung durch das Gerät.   Bitte stellen Sie erneut eine Verbindung zum Gerät her und starten Sie nochmals den Download-Vorgang."sv;
// clang-format on

// ---- Variables and menus ----

constexpr Id kUploadPreRead[] = {Id::pre_read_download_variables, Id::pre_read_lockUnlock};
constexpr Id kUploadPostRead[] = {Id::post_read_lockUnlock, Id::method_phys_ident_number_remember};
constexpr Id kDownloadPreWrite[] = {Id::meth_pre_write_lock, Id::method_WriteToDevice_PRE_WRITE};
constexpr Id kDownloadPostWrite[] = {Id::meth_post_write_lock};

// The menu named for downloading carries the upload (read) actions and label, and the reverse.
// clang-format off
constexpr Step kTransferMenus[] = {
    item(Id::download_variables),
        label("&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Menú Cargar"sv), access(ddAccessTypeOnline),
        actions(Actions::MenuPreRead, kUploadPreRead), actions(Actions::MenuPostRead, kUploadPostRead),
        menuItems(), entry(Id::phys_tag_desc),
    item(Id::upload_variables),
        label("&Download Menu  |de|&Downloadmenü  |fr|Menu &Download  |it|Menu Scar&ica  |es|&Menú Descargar"sv), access(ddAccessTypeOnline),
        actions(Actions::MenuPreWrite, kDownloadPreWrite), actions(Actions::MenuPostWrite, kDownloadPostWrite),
        menuItems(), entry(Id::phys_tag_desc),
    item(Id::local_abort),
        cls(kLocal), label(kAbortedText), integerType(1), defaultValue(v(kNotAborted)),
};
// clang-format on

constexpr auto kCompanions =
    join(identNumberVariable(Id::phys_ident_number, kContained), identNumberVariable(Id::phys_ident_number_LOCAL, kLocal),
         identNumberVariable(Id::phys_ident_number_DIAGNOSTIC, kDiagnostic),
         writeLockingVariable(Id::phys_write_locking_BACKUP, kLocal),
         writeLockingVariable(Id::phys_write_locking_DIAGNOSTIC, kDiagnostic));

// ---- Procedures ----

constexpr ProcStep kAbort[] = {
    put(Id::local_abort, k(kAborted)), message(kProcessAbortedText), save(),
};

// The identification the rest of the catalogue depends on comes first in an upload.
constexpr ProcStep kReadIdentificationFirst[] = {
    put(Id::local_abort, k(kNotAborted)),
    sendRead(Id::read_phys_measid), sendRead(Id::read_phys_device_id), sendRead(Id::read_phys_ident_number),
    sendRead(Id::read_phys_sw_rev_amp), save(),
};

// The device check before a download; neither failed check ends the run by itself.
constexpr ProcLocal kCheckLocals[] = {
    {"ret"sv}, {"i"sv}, {"local_ident_number"sv}, {"local_measid"sv}, {"i_phys_measid"sv}, {"i_phys_ident_number"sv},
    {"i_trans1_status_access"sv},
};
constexpr int kLocalIdentNumber = 2;
constexpr int kLocalMeasid = 3;

constexpr ProcCondition kOtherDevice = either(test(local(kLocalMeasid), Cmp::Ne, get(Id::phys_measid)),
                                              test(local(kLocalIdentNumber), Cmp::Ne, get(Id::phys_ident_number)));
constexpr ProcCondition kWritingRefused = either(test(get(Id::trans1_status_access), Cmp::Eq, k(kAccessLocked)),
                                                 test(get(Id::phys_write_locking), Cmp::Eq, k(kWriteLockingOn)));

// clang-format off
constexpr ProcStep kCheckDevice[] = {
    registerAbort(Id::meth_abort),
    let(kLocalIdentNumber, get(Id::phys_ident_number)), let(kLocalMeasid, get(Id::phys_measid)),
    sendRead(Id::read_phys_software_rev), sendRead(Id::read_phys_ident_number), sendRead(Id::read_phys_measid),
    when(kOtherDevice),
        put(Id::local_abort, k(kAborted)),
        // The data set keeps its own identity; nothing is written to the device.
        put(Id::phys_measid, local(kLocalMeasid)), put(Id::phys_ident_number, local(kLocalIdentNumber)),
        save(), message(kDeviceMismatchText),
    endWhen(),
    put(Id::local_abort, k(kNotAborted)), save(),
    when(kWritingRefused),
        put(Id::local_abort, k(kAborted)), save(), message(kNoAccessText),
    endWhen(),
    save(),
};
// clang-format on

constexpr ProcStep kRememberIdentNumberChoice[] = {
    put(Id::phys_ident_number_LOCAL, get(Id::phys_ident_number)), save(),
};

constexpr ProcStep kWriteRememberedIdentNumber[] = {
    put(Id::phys_ident_number, get(Id::phys_ident_number_LOCAL)), sendWrite(Id::write_phys_ident_number),
};

// A changed choice makes the device drop the connection: the download ends, and the registered
// procedure writes the choice alone.
constexpr ProcCondition kIdentNumberChanged =
    either(test(get(Id::phys_ident_number_LOCAL), Cmp::Ne, get(Id::phys_ident_number_DIAGNOSTIC)));
constexpr ProcStep kStopDownloadOnIdentNumberChange[] = {
    when(kIdentNumberChanged),
        registerAbort(Id::method_write_phys_ident_number), abortWithMessage(kIdentNumberChangedText),
    endWhen(),
};

constexpr ProcStep kRaiseAccessLevel[] = {
    put(Id::trans1_status_access_BACKUP, get(Id::trans1_status_access)),
    put(Id::trans1_status_access, k(kAccessService)), save(),
};
constexpr ProcStep kRestoreAccessLevel[] = {
    put(Id::trans1_status_access, get(Id::trans1_status_access_BACKUP)), save(),
};

// The saved locking is the device's own report, not the data set's value.
constexpr ProcStep kUnlockForDownload[] = {
    put(Id::phys_write_locking_BACKUP, get(Id::phys_write_locking_DIAGNOSTIC)),
    put(Id::phys_write_locking, k(kWriteLockingOff)), sendWrite(Id::write_phys_write_locking), save(),
};
constexpr ProcStep kRelockAfterDownload[] = {
    put(Id::phys_write_locking, get(Id::phys_write_locking_BACKUP)), sendWrite(Id::write_phys_write_locking),
};

// Nominal-diameter codes replaced after a change of the length unit. The second test still sees
// the diameter read first.
constexpr int kInch = 1019;
// Working values only: the procedure shows no message, so they never reach the host.
constexpr ProcLocal kDiameterLocals[] = {{"diameter"sv}, {"unit"sv}};
constexpr int kDiameter = 0;
constexpr int kUnit = 1;
constexpr ProcCondition kDiameter33 = either(test(local(kDiameter), Cmp::Eq, k(33)));
constexpr ProcCondition kInchDiameter38 =
    both(test(local(kUnit), Cmp::Eq, k(kInch)), test(local(kDiameter), Cmp::Eq, k(38)));
// clang-format off
constexpr ProcStep kReplaceDiameter[] = {
    let(kDiameter, get(Id::trans1_nominal_diameter)), let(kUnit, get(Id::trans1_nominal_size_units)),
    when(kDiameter33), put(Id::trans1_nominal_diameter, k(32)), endWhen(),
    let(kUnit, get(Id::trans1_nominal_size_units)),
    when(kInchDiameter38), put(Id::trans1_nominal_diameter, k(37)), endWhen(),
    save(),
};

constexpr MethodRow kProcedures[] = {
    {.id = Id::method_set, .label = kTransferLabel, .help = "Transfer: Transfers the inputs to the field device  |de|Übertragen: Überträgt Eingaben zum Feldgerät.  |fr|Transférer : transfère les entrées à l'appareil de terrain.  |it|Trasferisci: Trasferisce dati all'apparecchio di campo.  |es|Transferir: transfiere entradas al aparato de campo."sv, .hasHelp = true},
    {.id = Id::method_Diameter_replace, .label = "method_Diameter_replace"sv,
     .steps = kReplaceDiameter, .locals = kDiameterLocals},
    {.id = Id::meth_abort, .access = ddAccessTypeOnline, .steps = kAbort},
    {.id = Id::pre_read_download_variables, .classBit = ddMethodClass2, .access = ddAccessTypeOnline,
     .steps = kReadIdentificationFirst},
    {.id = Id::pre_write_upload_variables, .classBit = ddMethodClass2, .access = ddAccessTypeOnline,
     .steps = kCheckDevice, .locals = kCheckLocals},
    {.id = Id::method_phys_ident_number_remember, .steps = kRememberIdentNumberChoice},
    {.id = Id::method_write_phys_ident_number, .access = ddAccessTypeOnline, .steps = kWriteRememberedIdentNumber},
    {.id = Id::method_WriteToDevice_PRE_WRITE, .access = ddAccessTypeOnline, .steps = kStopDownloadOnIdentNumberChange},
    {.id = Id::pre_read_lockUnlock, .classBit = ddMethodClass2, .access = ddAccessTypeOnline, .steps = kRaiseAccessLevel},
    {.id = Id::post_read_lockUnlock, .classBit = ddMethodClass2, .access = ddAccessTypeOnline, .steps = kRestoreAccessLevel},
    {.id = Id::meth_pre_write_lock, .access = ddAccessTypeOnline, .steps = kUnlockForDownload},
    {.id = Id::meth_post_write_lock, .access = ddAccessTypeOnline, .steps = kRelockAfterDownload},
};
// clang-format on

}  // namespace

std::vector<ItemBinding> transfers() {
    return concat({bindSteps(kTransferMenus), bindSteps(kCompanions), bindMethods(kProcedures)});
}

}  // namespace dtm::items::device
