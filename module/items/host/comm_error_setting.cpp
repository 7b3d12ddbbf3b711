// The overall communication-error setting and the procedures that tie it to the choices:
// before an edit the setting is derived from the choices, after it the choices follow it.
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
constexpr int choiceValue(Setting setting, const CommErrorChoice& choice) {
    return setting == kDefaultHandling ? choice.defaultHandling : setting;
}

constexpr std::size_t kChoices = std::size(kCommErrorChoices);
constexpr Setting kDerivable[] = {kIgnoreAll, kCheckAll, kDefaultHandling};

// The pre-edit procedure's working values: whether the choices read so far follow the setting
// tried, and the setting found.
constexpr ProcLocal kDeriveLocals[] = {{"follows"sv}, {"setting"sv}};
enum : int { kFollows, kFound };

constexpr ProcCondition kNotUserSpecific = either(test(get(Id::CommErrorSetting), Cmp::Ne, k(kUserSpecific)));
constexpr ProcCondition kAllFollow = either(test(local(kFollows), Cmp::Eq, k(1)));
constexpr ProcCondition kNoneFound = either(test(local(kFound), Cmp::Eq, k(kUserSpecific)));
// Per setting tried and choice: the choices followed so far, but this one does not.
constexpr auto kStrays = [] {
    std::array<std::array<ProcCondition, kChoices>, std::size(kDerivable)> out{};
    for (std::size_t s = 0; s < out.size(); ++s)
        for (std::size_t c = 0; c < kChoices; ++c) {
            const CommErrorChoice& choice = kCommErrorChoices[c];
            out[s][c] = both(test(local(kFollows), Cmp::Eq, k(1)),
                             test(get(choice.id), Cmp::Ne, k(choiceValue(kDerivable[s], choice))));
        }
    return out;
}();

// The first setting all choices follow, read in id order up to the first that does not;
// user specific when none does. A setting is tried only while none is found.
constexpr auto kDeriveSetting = [] {
    constexpr std::size_t kPerSetting = 2 + 3 * kChoices + 4;
    std::array<ProcStep, 1 + kPerSetting * std::size(kDerivable)> out{};
    std::size_t at = 0;
    out[at++] = let(kFound, k(kUserSpecific));
    for (std::size_t s = 0; s < std::size(kDerivable); ++s) {
        out[at++] = when(kNoneFound);
        out[at++] = let(kFollows, k(1));
        for (std::size_t c = 0; c < kChoices; ++c) {
            out[at++] = when(kStrays[s][c]);
            out[at++] = let(kFollows, k(0));
            out[at++] = endWhen();
        }
        out[at++] = when(kAllFollow);
        out[at++] = let(kFound, k(kDerivable[s]));
        out[at++] = endWhen();
        out[at++] = endWhen();
    }
    return out;
}();

// The setting as it stands is kept for the post-edit procedure. A user-specific setting stays
// as it is; any other is derived anew from the choices.
constexpr auto kKeepAndDerive = chain(
    std::array{put(Id::CommErrorSettingSav, get(Id::CommErrorSetting)), when(kNotUserSpecific)},
    kDeriveSetting,
    std::array{put(Id::CommErrorSetting, local(kFound)), endWhen(), save()});

// The post-edit procedure's message, built in a text of 512 characters, and the setting.
constexpr ProcLocal kApplyLocals[] = {{"message"sv, LocalKind::Text, 511}, {"setting"sv}};
enum : int { kMessageText, kSetting };

// Plain constants, not a variable template: the sanitizing build checks the address of a
// template's instance only at run time, and a stream refers to its conditions by address.
constexpr ProcCondition settingIs(Setting s) { return either(test(local(kSetting), Cmp::Eq, k(s))); }
constexpr ProcCondition kSettingIsIgnoreAll = settingIs(kIgnoreAll);
constexpr ProcCondition kSettingIsCheckAll = settingIs(kCheckAll);
constexpr ProcCondition kSettingIsDefaultHandling = settingIs(kDefaultHandling);
constexpr ProcCondition kSettingChanged =
    either(test(get(Id::CommErrorSetting), Cmp::Ne, get(Id::CommErrorSettingSav)));

template <Setting S>
constexpr auto kWriteChoices = [] {
    std::array<ProcStep, kChoices> out{};
    for (std::size_t c = 0; c < kChoices; ++c)
        out[c] = put(kCommErrorChoices[c].id, k(choiceValue(S, kCommErrorChoices[c])));
    return out;
}();

// clang-format off
// The choices follow the new setting; user specific leaves them as the user set them. A new
// default handling also brings the general settings back to their defaults.
constexpr auto kApplySetting = chain(
    std::array{
        let(kMessageText, text("CommErrorSetting = "sv)),
        let(kMessageText, local(kMessageText), Arith::Plus, valueTextOf(Id::CommErrorSetting)),
        let(kMessageText, local(kMessageText), Arith::Plus, text(" "sv)),
        let(kSetting, get(Id::CommErrorSetting)),
        when(kSettingIsIgnoreAll),
            when(kSettingChanged), putLong(Id::CommError_ShowIgnoredErrors, k(1)), endWhen()},
            kWriteChoices<kIgnoreAll>,
    std::array{endWhen(),
        when(kSettingIsCheckAll)},
            kWriteChoices<kCheckAll>,
    std::array{endWhen(),
        when(kSettingIsDefaultHandling),
            when(kSettingChanged),
                putLong(Id::CommError_ShowIgnoredErrors, k(1)),
                putLong(Id::CommError_Delay_Read, k(0)),
                putLong(Id::CommError_Delay_Write, k(0)),
            endWhen()},
            kWriteChoices<kDefaultHandling>,
    std::array{endWhen(),
        messageNoWait(local(kMessageText)),
        save()});
// clang-format on

// clang-format off
constexpr MethodRow kSettingProcedures[] = {
    {.id = Id::pre_edit_CommErrorSetting,  .label = "pre_edit_CommErrorSetting"sv,  .steps = kKeepAndDerive, .locals = kDeriveLocals},
    {.id = Id::post_edit_CommErrorSetting, .label = "post_edit_CommErrorSetting"sv, .steps = kApplySetting,   .locals = kApplyLocals},
};
// clang-format on

}  // namespace

void addCommErrorSetting(std::vector<ItemBinding>& out) {
    append(out, bindSteps(kSettingVariables));
    append(out, bindMethods(kSettingProcedures));
}

}  // namespace dtm::items
