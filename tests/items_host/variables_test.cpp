// Attributes of the host standard variables: texts byte for byte (ISO 8859-1), types,
// enumerators in order, the kinds of defaults and what is left unset.
#include <optional>

#include "host_items_fixture.h"

namespace hostitems {
namespace {

using testsupport::names;
using Enumerators = std::vector<std::pair<DDLong, std::string>>;

// One row per host variable, holding the attributes that calculation must produce for it. The
// optional fields say whether an attribute must be present at all: for help, unit and
// defaultValue, nullopt means the item leaves it unset. For size and maxEnumIndex, nullopt is
// compared directly with the optional the type returns. An empty help string is not the same as no
// help; the choice rows expect "" while the others expect nullopt.
struct VariableCase {
    const char* title;
    Id id;
    std::string label;
    std::optional<std::string> help;
    // Compared with the whole class mask, so any class bit beyond those listed makes the case
    // fail.
    std::uint32_t classMask;
    enumDDVariableType type;
    std::optional<int> size;
    std::optional<DDLong> maxEnumIndex;
    Enumerators enumerators;
    std::optional<CDDCommonVariant> defaultValue;  // compared with its kind
    std::optional<std::string> unit;
    // Only whether readOnly is set matters to the test, not the bool it holds.
    std::optional<bool> readOnly;  // nullopt: no handling call
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a parameter in
// failure messages. It prints only the title, not every field.
void PrintTo(const VariableCase& c, std::ostream* os) { *os << c.title; }

// Shared by the four CommError choice rows. A literal is split right after a hex escape because
// C++ would otherwise read the following hex letters (f, e, c) into the same escape.
const Enumerators kIgnoreCheck = {{0, "Ignore  |de|Ignorieren  |fr|Ignorer  |it|Ignora  |es|Ignorar"},
                                  {1, "Check  |de|Pr\xFC" "fen  |fr|Contr\xF4ler  |it|Verifica  |es|Comprobar"}};
// Shared by CommErrorSetting and its saved copy. The values run 0 to 3, which is why both rows
// expect 3 as maxEnumIndex.
const Enumerators kSettings = {
    {0, "Ignore all Errors  |de|Alle Fehler ignorieren  |fr|Ignorer toutes les erreurs  |it|Ignora tutti gli errori  |es|Ignorar todos los errores"},
    {1, "Check all Errors  |de|Alle Fehler pr\xFC" "fen  |fr|V\xE9rifier toutes les erreurs  |it|Controlla tutti gli errori  |es|Comprobar todos los errores"},
    {2, "Default Handling  |de|Standardbehandlung  |fr|Traitement standard  |it|Trattamento standard  |es|Tratamiento est\xE1ndar"},
    {3, "user specific  |de|benutzerspezifisch  |fr|Sp\xE9" "cifique \xE0 l'utilisateur  |it|Personalizzato  |es|Personalizado"},
};
// Bits 12 and 14, that is 4096 and 16384; each row carries exactly one of them.
constexpr std::uint32_t kLocal = 1u << 12, kContained = 1u << 14;

// clang-format off
const VariableCase kCases[] = {
    {"SoftwareRevText", Id::__TRV__phys_software_rev, "", std::nullopt, kContained, ddVariableTypeString, 16,
     std::nullopt, {}, std::nullopt, std::nullopt, true},
    {"SoftwareRevKeepsTrailingBlanks", Id::__TRV__software_rev, "", std::nullopt, kLocal, ddVariableTypeEnumerated, 1, 0,
     {{0, "10100 PBUS      "}}, std::nullopt, std::nullopt, std::nullopt},
    {"Dummy16", Id::__TRV__dummy__16bit, "", std::nullopt, kContained, ddVariableTypeUnsigned, 2, std::nullopt, {},
     std::nullopt, std::nullopt, std::nullopt},
    {"IdentNumber", Id::__TRV__ident_number, "Profibus Ident Number", std::nullopt, kLocal, ddVariableTypeEnumerated, 2,
     5418, {{5418, "Manufacturer Specific"}}, std::nullopt, std::nullopt, std::nullopt},
    {"PhysIdentNumber", Id::__TRV__phys_ident_number, "Profibus Ident Number", std::nullopt, kContained,
     ddVariableTypeInteger, 2, std::nullopt, {}, std::nullopt, std::nullopt, true},
    {"FirstChoice", Id::CommError_0000_009F,
     "Error Reserved  |fr|Error Reserved (erreur r\xE9serv\xE9" "e)  |it|Error Reserved (Riservato per errori)  |es|Error Reserved (Error reservado)",
     "", kLocal, ddVariableTypeEnumerated, 1, 1, kIgnoreCheck, std::nullopt, std::nullopt, std::nullopt},
    {"ChoiceWithColon", Id::CommError_00A9_00A9,
     "Feature Not Supported  |fr|Fonction non support\xE9" "e  |it|Feature Not Supported (Funzione non supportata)  |es|Funci\xF3n no asistida:",
     "", kLocal, ddVariableTypeEnumerated, 1, 1, kIgnoreCheck, std::nullopt, std::nullopt, std::nullopt},
    {"ChoiceWithLeadingAccent", Id::CommError_00B4_00B4,
     "Invalid Area  |fr|Zone invalide  |it|Area non valida  |es|\xC1rea no v\xE1lida",
     "", kLocal, ddVariableTypeEnumerated, 1, 1, kIgnoreCheck, std::nullopt, std::nullopt, std::nullopt},
    {"LastChoice", Id::CommError_00D0_00FF,
     "User Specific  |fr|Sp\xE9" "cifique \xE0 l'utilisateur  |it|User Specific (Personalizzato)  |es|Personalizado",
     "", kLocal, ddVariableTypeEnumerated, 1, 1, kIgnoreCheck, std::nullopt, std::nullopt, std::nullopt},
    {"ShowIgnoredFlag", Id::CommError_ShowIgnoredErrors,
     "Ignored Errors  |de|Ignorierte Fehler  |fr|Erreurs ignor\xE9" "es  |it|Errori ignorati  |es|Errores ignorados",
     "Parameter defines whether ignored errors are displayed.  |de|Parameter bestimmt, ob ignorierte Fehler angezeigt "
     "werden.  |fr|Le param\xE8tre d\xE9" "finit l'affichage de l'erreur ignor\xE9" "e.  |it|Questo parametro stabilisce "
     "se gli errori ignorati vengono visualizzati.  |es|El par\xE1metro determina si se visualizar\xE1n los errores ignorados ",
     kLocal, ddVariableTypeEnumerated, 1, 0,
     {{0, "don't show  |de|nicht anzeigen  |fr|Ne pas afficher  |it|Non visualizzare  |es|no visualizar"},
      {1, "show  |de|anzeigen  |fr|Afficher  |it|Visualizza  |es|visualizar"}},
     CDDCommonVariant(1), std::nullopt, std::nullopt},
    {"DelayRead", Id::CommError_Delay_Read,
     "Delay Read  |de|Lese-Verz\xF6gerung  |fr|Retard de lecture  |it|Delay Read (Ritardo di lettura)  |es|Retardo de lectura",
     "Delay after every Read Command  |de|Verz\xF6gerung nach jedem Lesebefehl.  |fr|Retard apr\xE8s chaque commande de "
     "lecture.  |it|Delay after every Read Command (Ritardo dopo ogni ordine di lettura).  |es|Retardo tras cada comando de lectura.",
     kLocal, ddVariableTypeUnsigned, 4, std::nullopt, {}, CDDCommonVariant(0), "ms", std::nullopt},
    {"DelayWriteWithoutFullStop", Id::CommError_Delay_Write,
     "Delay Write  |de|Schreib-Verz\xF6gerung  |fr|Retard d'\xE9" "criture  |it|Delay Write (Ritardo di scrittura)  |es|Retardo de escritura",
     "Delay after every Write Command  |de|Verz\xF6gerung nach jedem Schreibbefehl.  |fr|Retard apr\xE8s chaque commande "
     "d'\xE9" "criture.  |it|Delay after every Write Command (Ritardo dopo ogni ordine di scrittura).  |es|Retardo tras cada comando de escritura",
     kLocal, ddVariableTypeUnsigned, 4, std::nullopt, {}, CDDCommonVariant(0), "ms", std::nullopt},
    {"Setting", Id::CommErrorSetting,
     "Error Handling  |de|Fehlerbehandlung  |fr|Traitement des erreurs  |it|Trattamento errore  |es|Tratamiento de errores",
     std::nullopt, kLocal, ddVariableTypeEnumerated, 1, 3, kSettings, std::nullopt, std::nullopt, std::nullopt},
    {"SavedSetting", Id::CommErrorSettingSav, "", std::nullopt, kLocal, ddVariableTypeEnumerated, 1, 3, kSettings,
     std::nullopt, std::nullopt, std::nullopt},
};
// clang-format on

class VariableAttributes : public HostItemsTest, public ::testing::WithParamInterface<VariableCase> {};

TEST_P(VariableAttributes, MatchTheItem) {
    const VariableCase& c = GetParam();
    // Built straight from the definition rather than through calc, so that the handling can be
    // preset before the first calculation.
    CDDVariable var(def(c.id));
    // Handling the host's object already carries, to see whether the item touches it.
    var.putHandling(ddVariableHandlingTypeWrite, true);
    // The variable is calculated only once here, so every check below sees the result of a single
    // pass.
    ac().calculateAttributes(0, &var);

    // Assertions stop the case here because the checks after them read attributes that are only
    // meaningful once they have been calculated.
    ASSERT_TRUE(var.getAttributesAvailable());
    ASSERT_TRUE(var.label().has_value());
    EXPECT_EQ(var.label()->str(), c.label);
    // Presence is compared first so that a missing or extra help fails on its own. The texts are
    // compared only when both sides have one, which avoids dereferencing an empty optional.
    EXPECT_EQ(var.help().has_value(), c.help.has_value());
    if (c.help && var.help()) {
        EXPECT_EQ(var.help()->str(), *c.help);
    }
    EXPECT_EQ(var.classBits().mask(), c.classMask);

    // Asserted, because t is dereferenced on every following line.
    const CDDType* t = var.getTypeInfo();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getCode(), c.type);
    // Both sides are optionals. For example, SoftwareRevText expects 16 and Dummy16 expects 2.
    EXPECT_EQ(t->size(), c.size);
    EXPECT_EQ(t->maxEnumIndex(), c.maxEnumIndex);
    Enumerators enumerators;
    for (const CDDEnumerator& e : t->enumerators().items()) {
        enumerators.emplace_back(e.getValue(), e.getDescription().str());
        EXPECT_EQ(e.getHelp().str(), "");
    }
    // Vector equality checks count, order, values and texts together. For example, IdentNumber
    // must yield exactly {5418, "Manufacturer Specific"}.
    EXPECT_EQ(enumerators, c.enumerators);

    // The default is checked in three steps: presence, then kind, then value. For ShowIgnoredFlag
    // the expected value is the integer 1, and the Delay rows expect 0.
    EXPECT_EQ(t->defaultValue().has_value(), c.defaultValue.has_value());
    if (c.defaultValue && t->defaultValue()) {
        EXPECT_EQ(t->defaultValue()->kind(), c.defaultValue->kind());  // an integer literal stays an integer
        EXPECT_EQ(t->defaultValue()->getLong(), c.defaultValue->getLong());
    }
    // Only the two Delay rows expect a unit, "ms".
    EXPECT_EQ(var.constantUnit().has_value(), c.unit.has_value());
    if (c.unit && var.constantUnit()) {
        EXPECT_EQ(var.constantUnit()->str(), *c.unit);
    }

    // For a read-only item, calculation must replace the preset write handling with false and set
    // read to true. Otherwise write must keep the preset true and read must stay unset, which
    // shows the item never touches handling.
    if (c.readOnly) {
        EXPECT_EQ(var.handling(ddVariableHandlingTypeRead), true);
        EXPECT_EQ(var.handling(ddVariableHandlingTypeWrite), false);
    } else {
        EXPECT_EQ(var.handling(ddVariableHandlingTypeWrite), true);
        EXPECT_FALSE(var.handling(ddVariableHandlingTypeRead).has_value());
    }
    // None of them depends on another variable.
    EXPECT_TRUE(host().transcript.empty());
}

// The name generator turns each title into the test name suffix. GoogleTest requires these to be
// unique and made only of letters, digits and underscores, which the titles satisfy.
INSTANTIATE_TEST_SUITE_P(HostStandard, VariableAttributes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.title); });

// An 8-bit and a 32-bit unsigned variable both get the "%u" formats and a scaling factor of 1.0.
// maxRangeNo -1 goes together with empty min and max lists.
TEST_F(HostItemsTest, NumberTypesCarryTheirDefaultFormatsAndNoRange) {
    for (Id id : {Id::__TRV__dummy__8bit, Id::CommError_Delay_Read}) {
        const auto var = calc<CDDVariable>(id);
        const CDDType* t = var->getTypeInfo();
        EXPECT_EQ(t->scalingFactor(), 1.0);
        EXPECT_EQ(t->displayFormat()->str(), "%u");
        EXPECT_EQ(t->editFormat()->str(), "%u");
        EXPECT_EQ(t->maxRangeNo(), -1);
        EXPECT_TRUE(t->minValues().empty());
        EXPECT_TRUE(t->maxValues().empty());
    }
}

// Unlike the unsigned variables above, the enumerated types leave these number attributes unset
// (nullopt) rather than filling in defaults.
TEST_F(HostItemsTest, ChoicesAndSettingSetNoNumberAttributes) {
    for (Id id : {Id::CommError_00B0_00B0, Id::CommErrorSetting}) {
        const auto var = calc<CDDVariable>(id);
        const CDDType* t = var->getTypeInfo();
        EXPECT_FALSE(t->scalingFactor().has_value());
        EXPECT_FALSE(t->displayFormat().has_value());
        EXPECT_FALSE(t->maxRangeNo().has_value());
    }
}

// Only the live setting names edit methods, exactly one each for pre-edit and post-edit. The read
// and write action lists stay null, and the saved copy has no edit actions at all.
TEST_F(HostItemsTest, SettingNamesItsEditProceduresAndNoOtherActions) {
    const auto setting = calc<CDDVariable>(Id::CommErrorSetting);
    ASSERT_NE(setting->actions(CDDVariable::PreEdit), nullptr);
    ASSERT_NE(setting->actions(CDDVariable::PostEdit), nullptr);
    EXPECT_EQ(names(setting->actions(CDDVariable::PreEdit)->items()),
              std::vector<std::string>{"pre_edit_CommErrorSetting"});
    EXPECT_EQ(names(setting->actions(CDDVariable::PostEdit)->items()),
              std::vector<std::string>{"post_edit_CommErrorSetting"});
    for (auto kind : {CDDVariable::PostRead, CDDVariable::PreWrite, CDDVariable::PostWrite})
        EXPECT_EQ(setting->actions(kind), nullptr);

    const auto saved = calc<CDDVariable>(Id::CommErrorSettingSav);
    for (auto kind : {CDDVariable::PreEdit, CDDVariable::PostEdit}) EXPECT_EQ(saved->actions(kind), nullptr);
}

// Each id is calculated twice on the same object. The enumerator count must not grow, so a
// recalculation replaces the list instead of appending to it; for example, CommErrorSetting stays
// at 4 and does not become 8. nameOf(id) labels the failing id.
TEST_F(HostItemsTest, CalculatingTwiceKeepsEachEnumeratorOnce) {
    for (Id id : {Id::CommError_00C3_00C3, Id::CommError_ShowIgnoredErrors, Id::CommErrorSetting,
                  Id::CommErrorSettingSav}) {
        CDDVariable var(def(id));
        ac().calculateAttributes(0, &var);
        const std::size_t once = var.getTypeInfo()->enumerators().items().size();
        ac().calculateAttributes(0, &var);
        EXPECT_EQ(var.getTypeInfo()->enumerators().items().size(), once) << nameOf(id);
    }
}

}  // namespace
}  // namespace hostitems
