// The host's File, Help and Options menus and its commands. A host command is only a method
// item with a label for the menus: its procedure is empty and what it does is the host's.
#include "items/forms/forms.h"
#include "items/host/host_items.h"

namespace dtm::items {

using namespace forms;

namespace {

// One label for all three Options menus, so their texts cannot drift apart. Menu_S_Options and
// Menu_M_Options take it as they stand; the maintenance menu gets the label and no entries.
constexpr std::string_view kOptions = "&Options  |de|&Extras  |fr|&Outils  |it|&Strumenti  |es|&Herramientas"sv;

// clang-format off
constexpr Step kHostMenus[] = {
    item(Id::Menu_File),
        access(ddAccessTypeOffline), label("&File  |de|&Datei  |fr|&Fichier  |it|&File  |es|&Archivo"sv), menuItems(),
        entry(Id::std_Save),
        entry(Id::std_Eigenschaften),
        entry(Id::std_Comparison),
        entry(Id::std_Print),
        entry(Id::std_PrintPreview),
        entry(Id::std_PrintSetup),
        entry(Id::std_PageSetup),
        entry(Id::std_Schriftfelder),
        entry(Id::std_Exit),
    item(Id::Menu_Help),
        access(ddAccessTypeOffline), label("&Help  |de|&Hilfe  |fr|&?  |it|&?  |es|Ay&uda"sv), menuItems(),
        entry(Id::std_Hilfethemen),
        entry(Id::std_HilfeKontext),
        entry(Id::std_HilfeGeraet),
        entry(Id::std_Hilfebenutzen),
        entry(Id::std_Info),
    item(Id::Menu_Options),
        access(ddAccessTypeOffline), label(kOptions), menuItems(),
        entry(Id::std_Einstellungen),
        entry(Id::std_Untereintraege),
    item(Id::Menu_S_Options),
        access(ddAccessTypeOffline), label(kOptions), menuItems(),
        entry(Id::std_Einstellungen),
        entry(Id::std_Untereintraege),
    // The maintenance role gets the menu without commands.
    item(Id::Menu_M_Options),
        access(ddAccessTypeOffline), label(kOptions), menuItems(),
};

// The command items the menus name. Each row sets only an id and a label, so its procedure has no
// steps. Every id entered in kHostMenus has a row here, and a new menu entry needs a row with the
// same id. The order of the rows does not set the menu order; each menu's entry list does. For
// example, Help lists std_Hilfethemen before std_HilfeGeraet, although this table has the row for
// std_HilfeGeraet first. SEPARATOR takes a one-blank label, as the communication-error lists do.
constexpr MethodRow kHostCommands[] = {
    {.id = Id::std_Save, .label = "&Save \tCtrl+S  |de|&Speichern\tStrg+S  |fr|&Enregistrer\tCtrl+S  |it|Sal&va\tCtrl+S  |es|&Guardar\tCtrl+S"sv},
    {.id = Id::SEPARATOR, .label = " "sv},
    {.id = Id::std_Eigenschaften, .label = "&Properties...  |de|&Eigenschaften...  |fr|&Propriétés...  |it|&Proprietà...  |es|&Propiedades..."sv},
    {.id = Id::std_Comparison, .label = "&Value comparison...  |de|&Wertevergleich...  |fr|&Comparaison de valeurs...  |it|Co&nfronta valori...  |es|&Comparar valores..."sv},
    {.id = Id::std_Print, .label = "&Print...\tCtrl+P  |de|&Drucken...\tStrg+P  |fr|&Imprimer...\tCtrl+P  |it|&Stampa...\tCtrl+P  |es|&Imprimir...\tCtrl+P"sv},
    {.id = Id::std_PrintPreview, .label = "Print Pre&view  |de|Sei&tenansicht  |fr|Aperçu a&vant impression  |it|Antepri&ma di stampa  |es|&Presentación preliminar"sv},
    {.id = Id::std_PrintSetup, .label = "Pr&int Setup...  |de|Drucker einri&chten...  |fr|C&onfiguration de l'imprimante...  |it|Imposta s&tampante...  |es|Con&figurar impresora..."sv},
    {.id = Id::std_PageSetup, .label = "Pa&ge Setup...  |de|Seite ein&richten...  |fr|&Mise en page...  |it|Imp&osta pagina...  |es|Pr&eparar página..."sv},
    {.id = Id::std_Schriftfelder, .label = "&Labels...  |de|Schr&iftfelder...  |fr|En-têtes et &bas de page...  |it|Campi di scritt&ura...  |es|Encabe&zado/Pie de página..."sv},
    {.id = Id::std_Exit, .label = "E&xit  |de|&Beenden  |fr|&Quitter  |it|&Esci  |es|&Salir"sv},
    {.id = Id::std_HilfeGeraet, .label = "Device &Parameter Help ...  |de|Hilfe zu Geräte&parameter ...  |fr|Aide a&ppareil...  |it|Guida al &dispositivo ...  |es|Ayuda del a&parato ..."sv},
    {.id = Id::std_Hilfethemen, .label = "&Help Topics  |de|&Hilfethemen...  |fr|&Rubriques d'aide...  |it|&Argomenti della Guida...  |es|Temas de &Ayuda..."sv},
    {.id = Id::std_HilfeKontext, .label = "Conte&xt Help\tF1  |de|Hilfe zum &Kontext\tF1  |fr|Aide conte&xtuelle\tF1  |it|&Guida al contesto\tF1  |es|Ayuda conte&xtual\tF1"sv},
    {.id = Id::std_HilfeEinfuehrung, .label = "&Introduction  |de|&Einführung  |fr|&Introduction  |it|&Introduzione  |es|&Introducción"sv},
    {.id = Id::std_HilfeErsteSchritte, .label = "&Getting Started  |de|Erste &Schritte  |fr|&Mise en route  |it|&Primi passi  |es|&Primeros pasos"sv},
    {.id = Id::std_Hilfebenutzen, .label = "&Using Help  |de|Hilfe &benutzen  |fr|&Utiliser l'aide  |it|&Uso della Guida  |es|&Uso de la Ayuda"sv},
    {.id = Id::std_Info, .label = "&About...  |de|Inf&o...  |fr|&A propos de...  |it|Inf&ormazioni su...  |es|&Acerca de..."sv},
    {.id = Id::std_Einstellungen, .label = "Customi&ze...  |de|&Einstellungen...  |fr|&Paramètres...  |it|&Impostazioni...  |es|&Preferencias..."sv},
    {.id = Id::std_Untereintraege, .label = "&Subitems  |de|&Untereinträge anzeigen  |fr|Afficher les &sous-entrées  |it|&Contenuto cartelle  |es|&Visualizar subentradas"sv},
};
// clang-format on

}  // namespace

// Binds the menus first and the commands second; every entry in the menus names a command id that
// the second call binds.
void addHostMenusAndCommands(std::vector<ItemBinding>& out) {
    append(out, bindSteps(kHostMenus));
    append(out, bindMethods(kHostCommands));
}

}  // namespace dtm::items
