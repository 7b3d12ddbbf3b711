// The shortcut placeholders, the online and offline root menus and the user role. The
// shortcuts point the user to the online menu (or say the value is not offered over
// PROFIBUS); nothing in the module names them.
#include "items/forms/forms.h"
#include "items/menus/menu_items.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"

namespace dtm::items::menus {

using namespace forms;
using namespace shared;

namespace {

// clang-format off
constexpr std::string_view kSeeOnlineMenu = "see Online Menu"sv;

// Help for the contained zero-point shortcut only, in the same multilingual form as the labels:
// English first, then each translation after its language marker.
constexpr std::string_view kZeroPointAdjustHelp = "Initiates an adjustment cycle that determines the true zero point   offset value during no-flow process conditions.  |de|Startet einen Abgleichzyklus, der bei Nulldurchfluss den tatsächlichen Nullpunkt-Offset ermittelt.  |fr|Lance un cycle d'ajustage qui détermine la valeur réelle du décalage du point zéro en l'absence de débit.  |it|Avvia un ciclo di regolazione che determina il valore reale dell'offset del punto zero in assenza di portata.  |es|Inicia un ciclo de ajuste que determina el valor real del offset del punto cero en condiciones sin caudal."sv;

// A shortcut: one read-only value whose text says where to look.
constexpr auto shortcut(Id id, int classBit, std::string_view labelText, std::string_view helpText,
                        std::string_view entryText) {
    // The value is an enumeration whose single enumerator, numbered 1, carries entryText, and it
    // is handled for reading only. The host therefore shows that text rather than a device value.
    // classBit is kLocal or kContained in each use in kShortcuts.
    return std::to_array<Step>({item(id), label(labelText), help(helpText), cls(classBit), enumType(1, 1),
                                enumerator(1, entryText), handling(Read)});
}
// Without a help text no help call is made at all.
constexpr auto shortcutWithoutHelp(Id id, int classBit, std::string_view labelText, std::string_view entryText) {
    // Same steps as shortcut minus the help step; the five shortcuts in kShortcuts that pass no
    // help text use it.
    return std::to_array<Step>({item(id), label(labelText), cls(classBit), enumType(1, 1), enumerator(1, entryText),
                                handling(Read)});
}
// The label names the first of two values on the Veredo 83 only.
constexpr auto shortcutLabelledByVariant(Id id, std::string_view veredo80Label, std::string_view otherLabel,
                                         std::string_view helpText) {
    // The label is chosen by the If on phys_measid. When it equals 4 the first label, which
    // carries no number, is used; otherwise the second label, numbered 1. The class is always
    // kContained and the entry text always kSeeOnlineMenu, so only the label and help differ
    // between its two uses.
    return std::to_array<Step>({item(id), cls(kContained), labelEmpty(),
                                If(Id::phys_measid, Cmp::Eq, 4), label(veredo80Label), Else(), label(otherLabel), EndIf(),
                                help(helpText), enumType(1, 1), enumerator(1, kSeeOnlineMenu), handling(Read)});
}

// Most shortcuts point the user to the online menu. Four of them show kNotAvailableOverProfibus
// instead: the density adjust mode, the second reference density, the second measuring point and
// the test display.
constexpr auto kShortcuts = join(
    shortcut(Id::shortcut_System_reset, kLocal,
             "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"sv, "System reset"sv, kSeeOnlineMenu),
    shortcut(Id::shortcut_adjustment_zeropoint, kLocal,
             "Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero"sv, "Zero point"sv, kSeeOnlineMenu),
    shortcut(Id::shortcut_phys_ident_number, kLocal, "Selection GSD  |de|Selection GSD"sv, shared::kIdentNumberHelp, kSeeOnlineMenu),
    shortcutWithoutHelp(Id::shortcut_phys_pa_set_unit_to_bus, kLocal,
             "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus"sv, kSeeOnlineMenu),
    shortcut(Id::shortcut_trans1_zero_point_adjust, kContained,
             "Zero Point Adjust  |de|Nullpunkteinstellung  |fr|Réglage du point zéro  |it|Impostazione del punto zero  |es|Ajuste punto cero"sv,
             kZeroPointAdjustHelp, kSeeOnlineMenu),
    shortcutLabelledByVariant(Id::shortcut_trans1_density_ref_value,
             "Ref.value density  |de|Sollwert Dichte"sv, "Ref.value density 1  |de|Sollwert Dichte 1"sv,
             " trans_density_ref_value_help"sv),
    shortcutWithoutHelp(Id::shortcut_trans1_mode_dens_adjust, kContained,
             shared::kDensityAdjustModeText, shared::kNotAvailableOverProfibus),
    shortcutLabelledByVariant(Id::shortcut_trans1_service_testpoint_assign,
             "Analyzing.Meas.point  |de|Messst.ausmessen"sv, "Analyzing.Meas.point 1  |de|Messst.ausmessen 1"sv,
             " trans_service_testpoint_assign_help"sv),
    shortcut(Id::shortcut_trans1_density_adjust_assign, kContained,
             "Density adjust  |de|Dichteabgleich"sv, " trans_density_adjust_assign_help"sv, kSeeOnlineMenu),
    shortcut(Id::shortcut_trans1_restore_origin, kContained, "Restore original  |de|Orig.Wiederherst"sv,
             "Restore the Factory calibration for density  |de|Werkseinstellungen für die Dichte wiederherstellen"sv, kSeeOnlineMenu),
    shortcut(Id::shortcut_trans1_density_ref_2_value, kContained,
             "Ref.value density 2  |de|Sollwert Dichte 2"sv, " trans_density_ref_value_help"sv, shared::kNotAvailableOverProfibus),
    shortcut(Id::shortcut_trans1_service_testpoint_2_assign, kContained,
             "Analyzing.Meas.point 2  |de|Messst.ausmessen 2"sv, " trans_service_testpoint_assign_help"sv, shared::kNotAvailableOverProfibus),
    shortcut(Id::shortcut_trans1_block_selection, kContained,
             "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection"sv, "Block selection"sv, kSeeOnlineMenu),
    shortcutWithoutHelp(Id::shortcut_phys_pa_input_value, kContained, "Out value"sv, kSeeOnlineMenu),
    shortcutWithoutHelp(Id::shortcut_trans1_out_value, kContained,
             "Display value  |de|Display value  |fr|Display value  |it|Display value"sv, kSeeOnlineMenu),
    shortcut(Id::shortcut_trans1_access_code, kLocal,
             "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"sv, "Access Code"sv, kSeeOnlineMenu),
    shortcut(Id::shortcut_define_private_code, kLocal,
             "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato"sv, "Define private code"sv, kSeeOnlineMenu),
    shortcut(Id::shortcut_trans1_status_access, kLocal,
             "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso"sv, "Status access"sv, kSeeOnlineMenu),
    shortcutWithoutHelp(Id::shortcut_std_Test_Anzeige, kLocal, "Test display  |de|Test Anzeige"sv, shared::kNotAvailableOverProfibus));

// The two values of the user-role item, neither with a help text; value 0, Maintenance, is the
// default set in kRoots.
constexpr EnumRow kUserRoles[] = {
    {0, "Maintenance"sv, ""sv},
    {1, "Specialist"sv, ""sv},
};

constexpr Step kRoots[] = {
    item(Id::DTM_offline_root_menu),
        label("Offline"sv), access(ddAccessTypeOffline), menuItems(),
        entry(Id::menudummy),
    item(Id::DTM_online_root_menu),
        label("Online"sv), access(ddAccessTypeOnline), menuItems(),
        entry(Id::Tab_s_QXV_Std_Matrix_ONLINE),
        entry(Id::Tab_s_QXV_Std_Matrix_ONLINE_Profile_Mode),
        entry(Id::Tab_s_PA_Profil_ONLINE),
        entry(Id::Tab_s_PA_Profil_ONLINE_Profile_Mode),
    item(Id::_FDT_UserRole),
        labelEmpty(), cls(kLocal), enumType(1, 1), enumerators(kUserRoles), defaultValue(v(0)),
        handling(Read, Write),
};
// clang-format on

}  // namespace

// Shortcuts first, then the two root menus and the user role.
std::vector<ItemBinding> shortcutsAndRoots() { return concat({bindSteps(kShortcuts), bindSteps(kRoots)}); }

}  // namespace dtm::items::menus
