// The host menus and the communication-error menus: access, label bytes and entries in order.
#include <map>

#include "host_items_fixture.h"

namespace hostitems {
namespace {

// One parameter row: the title names the generated test, and label and entries hold the expected
// label bytes and the menu's entry ids in their listed order.
struct MenuCase {
    const char* title;
    Id id;
    std::string label;
    std::vector<Id> entries;
};

// Lets gtest show a failing row by its title instead of dumping the struct's bytes.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.title; }

// One label shared by the three options menus, so their rows cannot drift apart.
const std::string kOptions = "&Options  |de|&Extras  |fr|&Outils  |it|&Strumenti  |es|&Herramientas";

// Every numeric value from first to last inclusive, in ascending order; for example first 10 and
// last 12 give 10, 11, 12, and a last before first gives an empty list.
std::vector<Id> idRange(Id first, Id last) {
    std::vector<Id> out;
    for (DDLong i = dtm::num(first); i <= dtm::num(last); ++i) out.push_back(static_cast<Id>(i));
    return out;
}

// clang-format off
const MenuCase kCases[] = {
    {"File", Id::Menu_File, "&File  |de|&Datei  |fr|&Fichier  |it|&File  |es|&Archivo",
     {Id::std_Save, Id::std_Eigenschaften, Id::std_Comparison, Id::std_Print, Id::std_PrintPreview, Id::std_PrintSetup,
      Id::std_PageSetup, Id::std_Schriftfelder, Id::std_Exit}},
    {"HelpNotInIdOrder", Id::Menu_Help, "&Help  |de|&Hilfe  |fr|&?  |it|&?  |es|Ay&uda",
     {Id::std_Hilfethemen, Id::std_HilfeKontext, Id::std_HilfeGeraet, Id::std_Hilfebenutzen, Id::std_Info}},
    {"Options", Id::Menu_Options, kOptions, {Id::std_Einstellungen, Id::std_Untereintraege}},
    {"SpecialistOptions", Id::Menu_S_Options, kOptions, {Id::std_Einstellungen, Id::std_Untereintraege}},
    {"MaintenanceOptionsEmpty", Id::Menu_M_Options, kOptions, {}},
    {"AllChoicesUnderOneBlank", Id::Menu_CommError, " ", idRange(Id::CommError_0000_009F, Id::CommError_00D0_00FF)},
    {"Delays", Id::Menu_CommError_Delay, " ", {Id::CommError_Delay_Read, Id::CommError_Delay_Write}},
    {"Dialog", Id::OfflineDialog_CommErrorHandling,
     "Error Handling  |de|Fehlerbehandlung  |fr|Traitement des erreurs  |it|Trattamento errore  |es|Tratamiento de errores",
     idRange(Id::Page_CommError_General, Id::Page_CommError_Other)},
    {"GeneralFlagLast", Id::Page_CommError_General, "General  |de|Allgemein  |fr|G\xE9n\xE9ral  |it|Generale  |es|General",
     {Id::CommErrorSetting, Id::CommError_Delay_Read, Id::CommError_Delay_Write, Id::CommError_ShowIgnoredErrors}},
    {"Application", Id::Page_CommError_Application,
     "Application  |de|Anwendung  |fr|Application  |it|Applicazione  |es|Aplicaci\xF3n",
     idRange(Id::CommError_00A0_00A0, Id::CommError_00AA_00AF)},
    {"Access", Id::Page_CommError_Access, "Access  |de|Zugriff  |fr|Acc\xE8s  |it|Accesso  |es|Acceso",
     idRange(Id::CommError_00B0_00B0, Id::CommError_00BA_00BF)},
    {"Resource", Id::Page_CommError_Resource, "Resource  |de|Ressource  |fr|Ressources  |it|Risorsa  |es|Recurso",
     idRange(Id::CommError_00C0_00C0, Id::CommError_00C8_00CF)},
    {"Other", Id::Page_CommError_Other, "Other  |de|Sonstige  |fr|Divers  |it|Altre  |es|Otros",
     {Id::CommError_0000_009F, Id::CommError_00D0_00FF}},
};
// clang-format on

std::vector<Id> entriesOf(const CDDMenu& menu) {
    // Collects entry ids in the order items() returns them, so comparing the vector also checks
    // their order.
    std::vector<Id> out;
    for (const CDDMenuItem& item : menu.getMenuItems()->items()) {
        out.push_back(static_cast<Id>(item.definition()->getID()));
        // Every entry must carry no qualification bits and no description; these checks run
        // wherever entriesOf is used, not only in the attribute test.
        EXPECT_EQ(item.qualification().mask(), 0u);
        EXPECT_FALSE(item.description().has_value());
    }
    return out;
}

class MenuAttributes : public HostItemsTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuAttributes, MatchTheItem) {
    const MenuCase& c = GetParam();
    const auto menu = calc<CDDMenu>(c.id);
    ASSERT_TRUE(menu->getAttributesAvailable());
    EXPECT_EQ(menu->access(), ddAccessTypeOffline);
    ASSERT_TRUE(menu->label().has_value());
    // Compared byte for byte: escapes such as \xE9 are single bytes in the expected text.
    EXPECT_EQ(menu->label()->str(), c.label);
    EXPECT_FALSE(menu->help().has_value());
    ASSERT_NE(menu->getMenuItems(), nullptr);
    EXPECT_EQ(entriesOf(*menu), c.entries);
    // None of the four read and write action lists may be present.
    for (auto kind : {CDDMenu::PreRead, CDDMenu::PostRead, CDDMenu::PreWrite, CDDMenu::PostWrite})
        EXPECT_EQ(menu->actions(kind), nullptr);
    // No menu here depends on a variable, the variant or the access level.
    EXPECT_TRUE(host().transcript.empty());
}

// Test names come from the titles, so each title must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(HostStandard, MenuAttributes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.title); });

// A second calculation on the same object must replace the entry list; appending would give four
// ids here instead of two.
TEST_F(HostItemsTest, MenuCalculatedTwiceListsEachEntryOnce) {
    CDDMenu menu(def(Id::Page_CommError_Other));
    ac().calculateAttributes(0, &menu);
    ac().calculateAttributes(0, &menu);
    EXPECT_EQ(entriesOf(menu), (std::vector<Id>{Id::CommError_0000_009F, Id::CommError_00D0_00FF}));
}

TEST_F(HostItemsTest, EveryChoiceStandsOnExactlyOneClassPage) {
    // Counts how often each id is listed across the four class pages.
    std::map<Id, int> standings;
    for (Id page : {Id::Page_CommError_Application, Id::Page_CommError_Access, Id::Page_CommError_Resource,
                    Id::Page_CommError_Other})
        for (Id listed : entriesOf(*calc<CDDMenu>(page))) ++standings[listed];
    for (Id choice : idRange(Id::CommError_0000_009F, Id::CommError_00D0_00FF))
        EXPECT_EQ(standings[choice], 1) << nameOf(choice);
    // Because the [] lookup above inserts every choice of the range, the size counts the range
    // plus any listed id outside it, so an extra id on a page changes this count.
    EXPECT_EQ(standings.size(), 26u);
}

}  // namespace
}  // namespace hostitems
