// The communication-error settings: the 26 choices, the show-ignored flag and the two delays.
// All are local: the host keeps and uses them; no command transfers them.
#include <array>

#include "items/forms/forms.h"
#include "items/host/comm_error.h"
#include "items/host/host_items.h"

namespace dtm::items {

using namespace forms;

namespace {

// The two enumerators every choice shares, their values matching the 0 and 1 of
// CommErrorChoice::defaultHandling; the third field is left empty in both.
constexpr EnumRow kIgnoreOrCheck[] = {
    {0, "Ignore  |de|Ignorieren  |fr|Ignorer  |it|Ignora  |es|Ignorar"sv, ""sv},
    {1, "Check  |de|Prüfen  |fr|Contrôler  |it|Verifica  |es|Comprobar"sv, ""sv},
};

// Every choice is the same variable under its own label; its help is set, and empty.
constexpr auto kChoiceVariables = [] {
    // Must equal the number of steps in the brace list below. A longer list writes past the array
    // and fails constant evaluation. A shorter one leaves default Steps at the end.
    constexpr std::size_t kStepsPerChoice = 6;
    // Sized at compile time: 26 choices times 6 steps gives 156 steps, all filled by the loop.
    std::array<Step, std::size(kCommErrorChoices) * kStepsPerChoice> steps{};
    std::size_t k = 0;
    // Rows are taken in table order, so the choice variables are bound in id order, each with the
    // same class, enum type and enumerators.
    for (const CommErrorChoice& c : kCommErrorChoices)
        for (const Step& s : {item(c.id), label(c.label), help(""sv), cls(ddVariableClassTypeLocal), enumType(1, 1),
                              enumerators(kIgnoreOrCheck)})
            steps[k++] = s;
    return steps;
}();

// clang-format off
constexpr Step kGeneralSettings[] = {
    item(Id::CommError_ShowIgnoredErrors),
        label("Ignored Errors  |de|Ignorierte Fehler  |fr|Erreurs ignorées  |it|Errori ignorati  |es|Errores ignorados"sv),
        help("Parameter defines whether ignored errors are displayed.  |de|Parameter bestimmt, ob ignorierte Fehler angezeigt werden.  |fr|Le paramètre définit l'affichage de l'erreur ignorée.  |it|Questo parametro stabilisce se gli errori ignorati vengono visualizzati.  |es|El parámetro determina si se visualizarán los errores ignorados "sv),
        cls(ddVariableClassTypeLocal),
        enumType(1, 0),  // 0 although the enumerators run to 1
        defaultValue(v(1)),
        enumerator(0, "don't show  |de|nicht anzeigen  |fr|Ne pas afficher  |it|Non visualizzare  |es|no visualizar"sv),
        enumerator(1, "show  |de|anzeigen  |fr|Afficher  |it|Visualizza  |es|visualizar"sv),
    item(Id::CommError_Delay_Read),
        label("Delay Read  |de|Lese-Verzögerung  |fr|Retard de lecture  |it|Delay Read (Ritardo di lettura)  |es|Retardo de lectura"sv),
        help("Delay after every Read Command  |de|Verzögerung nach jedem Lesebefehl.  |fr|Retard après chaque commande de lecture.  |it|Delay after every Read Command (Ritardo dopo ogni ordine di lettura).  |es|Retardo tras cada comando de lectura."sv),
        cls(ddVariableClassTypeLocal), unsignedType(4), defaultValue(v(0)), constantUnit("ms"sv),
    item(Id::CommError_Delay_Write),
        label("Delay Write  |de|Schreib-Verzögerung  |fr|Retard d'écriture  |it|Delay Write (Ritardo di scrittura)  |es|Retardo de escritura"sv),
        help("Delay after every Write Command  |de|Verzögerung nach jedem Schreibbefehl.  |fr|Retard après chaque commande d'écriture.  |it|Delay after every Write Command (Ritardo dopo ogni ordine di scrittura).  |es|Retardo tras cada comando de escritura"sv),
        cls(ddVariableClassTypeLocal), unsignedType(4), defaultValue(v(0)), constantUnit("ms"sv),
};
// clang-format on

}  // namespace

// Binds the 156 choice steps first, then the three general settings, appending each bindSteps
// result to out in that order.
void addCommErrorCodeSettings(std::vector<ItemBinding>& out) {
    append(out, bindSteps(kChoiceVariables));
    append(out, bindSteps(kGeneralSettings));
}

}  // namespace dtm::items
