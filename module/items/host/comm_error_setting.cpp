// The overall communication-error setting and the procedures that tie it to the choices:
// before an edit the setting is derived from the choices, after it the choices follow it.
#include <string>

#include "items/forms/forms.h"
#include "items/host/comm_error.h"
#include "items/host/host_items.h"

namespace dtm::items {

using namespace forms;

namespace {

// Values of CommErrorSetting.
enum Setting : int { kIgnoreAll = 0, kCheckAll = 1, kDefaultHandling = 2, kUserSpecific = 3 };

constexpr EnumRow kSettings[] = {
    {kIgnoreAll, "Ignore all Errors  |de|Alle Fehler ignorieren  |fr|Ignorer toutes les erreurs  |it|Ignora tutti gli errori  |es|Ignorar todos los errores"sv, ""sv},
    {kCheckAll, "Check all Errors  |de|Alle Fehler prüfen  |fr|Vérifier toutes les erreurs  |it|Controlla tutti gli errori  |es|Comprobar todos los errores"sv, ""sv},
    {kDefaultHandling, "Default Handling  |de|Standardbehandlung  |fr|Traitement standard  |it|Trattamento standard  |es|Tratamiento estándar"sv, ""sv},
    {kUserSpecific, "user specific  |de|benutzerspezifisch  |fr|Spécifique à l'utilisateur  |it|Personalizzato  |es|Personalizado"sv, ""sv},
};

constexpr Id kPreEdit[] = {Id::pre_edit_CommErrorSetting};
constexpr Id kPostEdit[] = {Id::post_edit_CommErrorSetting};

// clang-format off
constexpr Step kSettingVariables[] = {
    item(Id::CommErrorSetting),
        label("Error Handling  |de|Fehlerbehandlung  |fr|Traitement des erreurs  |it|Trattamento errore  |es|Tratamiento de errores"sv),
        enumType(1, kUserSpecific), enumerators(kSettings),
        cls(ddVariableClassTypeLocal),
        actions(Actions::PreEdit, kPreEdit),
        actions(Actions::PostEdit, kPostEdit),
    // The setting as it stood before the pre-edit procedure, for the post-edit procedure.
    item(Id::CommErrorSettingSav),
        labelEmpty(), enumType(1, kUserSpecific), enumerators(kSettings), cls(ddVariableClassTypeLocal),
};
// clang-format on

// The value a choice takes under a setting other than user specific.
int choiceValue(Setting setting, const CommErrorChoice& choice) {
    return setting == kDefaultHandling ? choice.defaultHandling : setting;
}

// Reads the choices in id order and stops at the first that does not follow the setting.
bool choicesFollow(MethodRun& run, Setting setting) {
    for (const CommErrorChoice& c : kCommErrorChoices)
        if (run.intValue(c.id) != choiceValue(setting, c)) return false;
    return true;
}

void writeChoices(MethodRun& run, Setting setting) {
    for (const CommErrorChoice& c : kCommErrorChoices) run.putInt(c.id, choiceValue(setting, c));
}

Setting settingOfChoices(MethodRun& run) {
    for (Setting s : {kIgnoreAll, kCheckAll, kDefaultHandling})
        if (choicesFollow(run, s)) return s;
    return kUserSpecific;
}

void preEditCommErrorSetting(MethodRun& run, const MethodRow&) {
    const int stored = run.intValue(Id::CommErrorSetting);
    run.putInt(Id::CommErrorSettingSav, stored);
    // A user-specific setting stays as it is; any other is derived anew from the choices.
    if (run.intValue(Id::CommErrorSetting) != kUserSpecific) run.putInt(Id::CommErrorSetting, settingOfChoices(run));
    run.saveValues();
}

bool settingChanged(MethodRun& run) {
    const int now = run.intValue(Id::CommErrorSetting);
    const int before = run.intValue(Id::CommErrorSettingSav);
    return now != before;
}

// The message is built in a text of 512 characters: what does not fit is dropped.
constexpr std::size_t kMessageRoom = 511;

void appendWithinRoom(std::string& text, const char* more) {
    for (; *more && text.size() < kMessageRoom; ++more) text += *more;
}

void postEditCommErrorSetting(MethodRun& run, const MethodRow&) {
    std::string message;
    appendWithinRoom(message, "CommErrorSetting = ");
    const int shown = run.intValue(Id::CommErrorSetting);
    appendWithinRoom(message, run.valueText(shown).ptr());
    appendWithinRoom(message, " ");

    switch (run.intValue(Id::CommErrorSetting)) {
    case kIgnoreAll:
        if (settingChanged(run)) run.putLong(Id::CommError_ShowIgnoredErrors, 1);
        writeChoices(run, kIgnoreAll);
        break;
    case kCheckAll: writeChoices(run, kCheckAll); break;
    case kDefaultHandling:
        // A new default handling also brings the general settings back to their defaults.
        if (settingChanged(run)) {
            run.putLong(Id::CommError_ShowIgnoredErrors, 1);
            run.putLong(Id::CommError_Delay_Read, 0);
            run.putLong(Id::CommError_Delay_Write, 0);
        }
        writeChoices(run, kDefaultHandling);
        break;
    default: break;  // user specific: the choices stay as the user set them
    }

    run.displayMessageNoWait(CStrPP(message));
    run.saveValues();
}

// clang-format off
constexpr MethodRow kSettingProcedures[] = {
    {.id = Id::pre_edit_CommErrorSetting, .label = "pre_edit_CommErrorSetting"sv, .body = preEditCommErrorSetting},
    {.id = Id::post_edit_CommErrorSetting, .label = "post_edit_CommErrorSetting"sv, .body = postEditCommErrorSetting},
};
// clang-format on

}  // namespace

void addCommErrorSetting(std::vector<ItemBinding>& out) {
    append(out, bindSteps(kSettingVariables));
    append(out, bindMethods(kSettingProcedures));
}

}  // namespace dtm::items
