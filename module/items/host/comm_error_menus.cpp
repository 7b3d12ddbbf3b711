// The offline menus of the communication-error settings: two plain lists and the
// error-handling dialog with its pages, the choices grouped by the class of their codes.
#include <array>

#include "items/forms/forms.h"
#include "items/host/comm_error.h"
#include "items/host/host_items.h"

namespace dtm::items {

using namespace forms;

namespace {

// All choices, in id order, under a one-blank label.
constexpr auto kChoiceList = [] {
    // Four header steps (item, access, label, menuItems) plus one entry per choice: 4 + 26 = 30
    // steps. The two loops fill exactly that many, so no default Step is left.
    std::array<Step, 4 + std::size(kCommErrorChoices)> steps{};
    std::size_t k = 0;
    // The same order as the hand-written menus below: item, access and label, then menuItems()
    // ahead of the entries.
    for (const Step& s : {item(Id::Menu_CommError), access(ddAccessTypeOffline), label(" "sv), menuItems()})
        steps[k++] = s;
    // Entries follow table order, so this list shows all choices in id order. The dialog pages
    // below split them by the code class instead, with 0x00 to 0x9F and 0xD0 to 0xFF together on
    // Other.
    for (const CommErrorChoice& c : kCommErrorChoices) steps[k++] = entry(c.id);
    return steps;
}();

// clang-format off
constexpr Step kCommErrorMenus[] = {
    item(Id::Menu_CommError_Delay),
        access(ddAccessTypeOffline), label(" "sv), menuItems(),
        entry(Id::CommError_Delay_Read),
        entry(Id::CommError_Delay_Write),
    item(Id::OfflineDialog_CommErrorHandling),
        access(ddAccessTypeOffline),
        label("Error Handling  |de|Fehlerbehandlung  |fr|Traitement des erreurs  |it|Trattamento errore  |es|Tratamiento de errores"sv),
        menuItems(),
        entry(Id::Page_CommError_General),
        entry(Id::Page_CommError_Application),
        entry(Id::Page_CommError_Access),
        entry(Id::Page_CommError_Resource),
        entry(Id::Page_CommError_Other),
    item(Id::Page_CommError_General),
        access(ddAccessTypeOffline), label("General  |de|Allgemein  |fr|Général  |it|Generale  |es|General"sv), menuItems(),
        entry(Id::CommErrorSetting),
        entry(Id::CommError_Delay_Read),
        entry(Id::CommError_Delay_Write),
        entry(Id::CommError_ShowIgnoredErrors),
    // Codes 0xA0 to 0xAF.
    item(Id::Page_CommError_Application),
        access(ddAccessTypeOffline), label("Application  |de|Anwendung  |fr|Application  |it|Applicazione  |es|Aplicación"sv),
        menuItems(),
        entry(Id::CommError_00A0_00A0),
        entry(Id::CommError_00A1_00A1),
        entry(Id::CommError_00A2_00A2),
        entry(Id::CommError_00A3_00A7),
        entry(Id::CommError_00A8_00A8),
        entry(Id::CommError_00A9_00A9),
        entry(Id::CommError_00AA_00AF),
    // Codes 0xB0 to 0xBF.
    item(Id::Page_CommError_Access),
        access(ddAccessTypeOffline), label("Access  |de|Zugriff  |fr|Accès  |it|Accesso  |es|Acceso"sv), menuItems(),
        entry(Id::CommError_00B0_00B0),
        entry(Id::CommError_00B1_00B1),
        entry(Id::CommError_00B2_00B2),
        entry(Id::CommError_00B3_00B3),
        entry(Id::CommError_00B4_00B4),
        entry(Id::CommError_00B5_00B5),
        entry(Id::CommError_00B6_00B6),
        entry(Id::CommError_00B7_00B7),
        entry(Id::CommError_00B8_00B8),
        entry(Id::CommError_00B9_00B9),
        entry(Id::CommError_00BA_00BF),
    // Codes 0xC0 to 0xCF.
    item(Id::Page_CommError_Resource),
        access(ddAccessTypeOffline), label("Resource  |de|Ressource  |fr|Ressources  |it|Risorsa  |es|Recurso"sv), menuItems(),
        entry(Id::CommError_00C0_00C0),
        entry(Id::CommError_00C1_00C1),
        entry(Id::CommError_00C2_00C2),
        entry(Id::CommError_00C3_00C3),
        entry(Id::CommError_00C4_00C7),
        entry(Id::CommError_00C8_00CF),
    // Codes 0x00 to 0x9F and 0xD0 to 0xFF.
    item(Id::Page_CommError_Other),
        access(ddAccessTypeOffline), label("Other  |de|Sonstige  |fr|Divers  |it|Altre  |es|Otros"sv), menuItems(),
        entry(Id::CommError_0000_009F),
        entry(Id::CommError_00D0_00FF),
};
// clang-format on

}  // namespace

// Binds the list of all choices, then the delay list, the dialog and its five pages, in that
// order.
void addCommErrorMenus(std::vector<ItemBinding>& out) {
    append(out, bindSteps(kChoiceList));
    // These entries name choices and settings that hostStandardItems binds only after this
    // function, through addCommErrorCodeSettings and addCommErrorSetting.
    append(out, bindSteps(kCommErrorMenus));
}

}  // namespace dtm::items
