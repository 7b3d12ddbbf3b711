// The operator's role roots, device menu, adjustment dialogs and their transfer procedures.
#include "items/device/operator_menus.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"
#include "items/subsystems.h"

namespace dtm::items {

using namespace forms;
using shared::kTransferLabel;

namespace {

// Labels shared by several items below. Each holds the English text first, then its translations,
// each after a |de|, |fr|, |it| or |es| marker. kYt labels all three y-t items: the window, the
// page and the bar.
constexpr auto kYt = "Y t diagram  |de|Verlaufskurve  |fr|Diagramme  |it|Diagramma del tempo  |es|Curva de evolución"sv;
// An & before a letter follows the usual menu-accelerator convention, and the marked letter
// differs per language, for example M in English and H in German. kMainMenu labels both the
// specialist and the maintenance main menus, which list the same File and Help entries around
// their own Device, View and Options menus.
constexpr auto kMainMenu = "&Main Menu  |de|&Hauptmenü  |fr|Menu &principal  |it|Menu P&rincipale  |es|&Menú principal"sv;
// Labels both device menus. Menu_S_Device lists the host procedures, the reset, simulation,
// adjustment, troubleshooting and access-code entries, while Menu_M_Device lists no entries at
// all.
constexpr auto kDevice = "&Device  |de|&Gerät  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato"sv;
// Carries only English and German. It labels four zero-point items: the read-only and read-write
// dialogs, and the read-write and read-only pages. Of these, only the read-only dialog and the
// read-only page list the transfer procedure.
constexpr auto kZeropointAdjust = "Zeropoint adjust  |de|Nullpunkt abgl."sv;
// Passed as the second argument of entry() only to the device-side action variables: zero-point
// adjust, test-point assign 1 and 2, density-adjust assign and restore origin. Their local_
// counterparts listed beside them get no qualification. The cast narrows the enum value to
// std::uint8_t at compile time.
constexpr auto kQ3 = static_cast<std::uint8_t>(ddMenuItemQualificationType3);

using shared::kVariant80;
// True when trans1_status_access is 2 or 1. The Adjustment menu uses it to list the read-write
// zero-point dialog, and lists the read-only dialog instead for any other value, such as 0 or 3.
// The density dialogs switch their labels the same way on kVariant80: with it they read "Density
// adjust" and "Ref.value density", and without it they add "(1 Point)" or a trailing 1.
constexpr Condition kCustomerOrService = anyOf(eq(Id::trans1_status_access, 2), eq(Id::trans1_status_access, 1));

// clang-format off
constexpr auto kMenus = std::to_array<Step>({
    item(Id::OnlineWindow_yt), access(ddAccessTypeOffline), label(kYt), menuItems(),
        entry(Id::Page_yt_unavailable),
    item(Id::Page_yt_unavailable), access(ddAccessTypeOffline), label(kYt), menuItems(),
        entry(Id::Bar_yt_unavailable),
    item(Id::Bar_yt_unavailable), access(ddAccessTypeOffline),
        label("Y t diagram not available !  |de|Verlaufskurve nicht verfügbar !"sv), menuItems(),
        entry(Id::trans1_volume_flow_value),
    item(Id::Menu_Main_Specialist), access(ddAccessTypeOffline), label(kMainMenu), menuItems(),
        entry(Id::Menu_File), entry(Id::Menu_S_Device), entry(Id::Menu_S_View), entry(Id::Menu_Options),
        entry(Id::Menu_Help),
    item(Id::Menu_Main_Maintenance), access(ddAccessTypeOffline), label(kMainMenu), menuItems(),
        entry(Id::Menu_File), entry(Id::Menu_M_Device), entry(Id::Menu_M_View), entry(Id::Menu_M_Options),
        entry(Id::Menu_Help),
    item(Id::OnlineDialog_phys_ident_number), access(ddAccessTypeOffline), label("Selection GSD  |de|Selection GSD"sv),
        menuItems(),
        entry(Id::phys_ident_number),
    item(Id::Menu_S_Device), access(ddAccessTypeOffline), label(kDevice), menuItems(),
        entry(Id::std_NodeAddress), entry(Id::std_LoadinDevice), entry(Id::std_LoadinPC),
        entry(Id::OnlineDialog_reset), entry(Id::OnlineDialog_system_reset), entry(Id::Menu_S_reset_func),
        entry(Id::Menu_S_simulation), entry(Id::OnlineDialog_write_locking), entry(Id::Menu_MSUE_Abgleich),
        entry(Id::OnlineDialog_phys_troubleshooting), entry(Id::OnlineDialog_access_code),
        entry(Id::meth_set_unit_to_bus),
    item(Id::Menu_M_Device), access(ddAccessTypeOffline), label(kDevice), menuItems(),

    // Adjustment: zero point and density at one or two points.
    item(Id::Menu_MSUE_Abgleich), access(ddAccessTypeOffline), label("Adjustment  |de|Abgleich"sv), menuItems(),
        If(kCustomerOrService), entry(Id::OnlineDialog_Nullpunkt_abgleich_rw),
        Else(), entry(Id::OnlineDialog_Nullpunkt_abgleich_r), EndIf(),
        entry(Id::OnlineDialog_Dichte_abgleich_komplett),
    item(Id::OnlineDialog_Dichte_abgleich_komplett), labelEmpty(),
        If(kVariant80), labelText("Density adjust  |de|Dichteabgleich"sv),
        Else(), labelText("Density adjust (1 Point)  |de|Dichteabgleich (1 Punkt)"sv), EndIf(), menuItems(),
        entry(Id::OnlineDialog_Sollwert_Dichte), entry(Id::OnlineDialog_Messstoff_ausmessen),
        entry(Id::OnlineDialog_Dichte_abgleich), entry(Id::OnlineDialog_Original_wiederhestellen),
        access(ddAccessTypeOnline),
    item(Id::OnlineDialog_Dichte_abgleich_Zweipunkt), access(ddAccessTypeOffline),
        label("Density adjust (2 Point)  |de|Dichteabgleich (2 Punkt)"sv), menuItems(),
        entry(Id::OnlineDialog_Sollwert_Dichte), entry(Id::OnlineDialog_Messstoff_ausmessen),
        entry(Id::OnlineDialog_Sollwert_Dichte_2), entry(Id::OnlineDialog_Messstoff_ausmessen_2),
        entry(Id::OnlineDialog_Dichte_abgleich), entry(Id::OnlineDialog_Original_wiederhestellen),
    item(Id::OnlineDialog_Sollwert_Dichte), labelEmpty(),
        If(kVariant80), labelText("Ref.value density  |de|Sollwert Dichte"sv),
        Else(), labelText("Ref.value density 1  |de|Sollwert Dichte 1"sv), EndIf(), menuItems(),
        readOnly(Id::trans1_density), readOnly(Id::trans1_density_ref_upper_range_value),
        readOnly(Id::trans1_density_ref_lower_range_value), entry(Id::trans1_density_ref_value),
        entry(Id::method_uebertragen_ref_Dichte),
        access(ddAccessTypeOnline),
    item(Id::OnlineDialog_Sollwert_Dichte_2), access(ddAccessTypeOffline),
        label("Ref.value density 2  |de|Sollwert Dichte 2"sv), menuItems(),
        readOnly(Id::trans1_density), entry(Id::trans1_density_ref_2_value), entry(Id::method_uebertragen_ref_2_Dichte),
    item(Id::OnlineDialog_Nullpunkt_abgleich_r), label(kZeropointAdjust), menuItems(),
        entry(Id::trans1_zero_point_adjust, kQ3), entry(Id::local_trans1_zero_point_adjust),
        entry(Id::trans1_zero_point_qxv), entry(Id::method_uebertragen_trans1_zero_point_adjust),
        access(ddAccessTypeOnline),
    item(Id::OnlineDialog_Nullpunkt_abgleich_rw), label(kZeropointAdjust), menuItems(),
        entry(Id::Page_Nullpunkt_abgleich_rw), entry(Id::Page_Nullpunkt),
        access(ddAccessTypeOnline),
    item(Id::Page_Nullpunkt_abgleich_rw), label(kZeropointAdjust), menuItems(),
        entry(Id::trans1_zero_point_adjust, kQ3), entry(Id::local_trans1_zero_point_adjust),
        entry(Id::trans1_zero_point_qxv),
        access(ddAccessTypeOnline),
    item(Id::Page_Nullpunkt_abgleich_r), label(kZeropointAdjust), menuItems(),
        entry(Id::trans1_zero_point_adjust, kQ3), entry(Id::local_trans1_zero_point_adjust),
        entry(Id::trans1_zero_point_qxv), entry(Id::method_uebertragen_trans1_zero_point_adjust),
        access(ddAccessTypeOnline),
    item(Id::Page_Nullpunkt), label("Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero"sv), menuItems(),
        entry(Id::trans1_zero_point_qxv),
        access(ddAccessTypeOnline),
    item(Id::OnlineDialog_Messstoff_ausmessen), labelEmpty(),
        If(kVariant80), labelText("Analyzing.Meas.point  |de|Messst.ausmessen"sv),
        Else(), labelText("Analyzing.Meas.point 1  |de|Messst.ausmessen 1"sv), EndIf(), menuItems(),
        entry(Id::trans1_service_testpoint_assign, kQ3), entry(Id::local_trans1_service_testpoint_assign),
        entry(Id::method_uebertragen_messtoff_ausmessen),
        access(ddAccessTypeOnline),
    item(Id::OnlineDialog_Messstoff_ausmessen_2), access(ddAccessTypeOffline),
        label("Analyzing.Meas.point 2  |de|Messst.ausmessen 2"sv), menuItems(),
        entry(Id::trans1_service_testpoint_2_assign, kQ3), entry(Id::local_trans1_service_testpoint_2_assign),
        entry(Id::method_uebertragen_messtoff_ausmessen_2),
    item(Id::OnlineDialog_Dichte_abgleich), label("Density adjust  |de|Dichteabgleich"sv), menuItems(),
        entry(Id::trans1_density_adjust_assign, kQ3), entry(Id::local_trans1_density_adjust_assign),
        entry(Id::method_uebertragen_Dichte_abgleich),
        access(ddAccessTypeOnline),
    item(Id::OnlineDialog_Original_wiederhestellen), label("Restore original  |de|Orig.Wiederherst"sv), menuItems(),
        entry(Id::trans1_restore_origin, kQ3), entry(Id::local_trans1_restore_origin),
        entry(Id::method_uebertragen_original_wiederherstellen),
        access(ddAccessTypeOnline),
});
// clang-format on

// The device takes the adjustment action from the dialog's working copy.
constexpr ProcStep kCopyThenSend[] = {put(Id::trans1_density_adjust_assign, get(Id::local_trans1_density_adjust_assign)),
                                      sendWrite(Id::write_trans1_density_adjust_assign), save()};

// Each transfer row pairs a dialog's procedure with its step list. The reference value, test point
// 1, restore origin and zero point each send the write for their own variable and then save.
// Density adjust first copies the local working copy into the device variable, then sends and
// saves. Reference value 2 and test point 2 only save and send no write, and the dialogs that list
// them, OnlineDialog_Sollwert_Dichte_2 and OnlineDialog_Messstoff_ausmessen_2, are the offline
// ones. The first three rows carry no steps.
constexpr MethodRow kProcedures[] = {
    // The host's own actions: the module only opens and closes the run.
    {.id = Id::std_NodeAddress,
     .label = "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  |it|Assegna indirizzo ...  |es|&Asignar dirección..."sv},
    {.id = Id::std_LoadinDevice,
     .label = "Load to &Device  |de|Laden in &Gerät  |fr|Charger dans l'&appareil  |it|&Carica nel dispositivo  |es|Cargar en &aparato"sv},
    {.id = Id::std_LoadinPC,
     .label = "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  |es|Cargar en &PG/PC"sv},
    {.id = Id::method_uebertragen_ref_Dichte, .label = kTransferLabel, .steps = kSendWriteAndSave<Id::write_trans1_density_ref_value>},
    {.id = Id::method_uebertragen_ref_2_Dichte, .label = kTransferLabel, .steps = kSaveOnly},
    {.id = Id::method_uebertragen_Dichte_abgleich, .label = kTransferLabel, .steps = kCopyThenSend},
    {.id = Id::method_uebertragen_messtoff_ausmessen, .label = kTransferLabel, .steps = kSendWriteAndSave<Id::write_trans1_service_testpoint_assign>},
    {.id = Id::method_uebertragen_messtoff_ausmessen_2, .label = kTransferLabel, .steps = kSaveOnly},
    {.id = Id::method_uebertragen_original_wiederherstellen, .label = kTransferLabel, .steps = kSendWriteAndSave<Id::write_trans1_restore_origin>},
    {.id = Id::method_uebertragen_trans1_zero_point_adjust, .label = kTransferLabel, .steps = kSendWriteAndSave<Id::write_trans1_zero_point_adjust>},
};

}  // namespace

// Returns the menu and dialog bindings, then the procedure bindings, then operatorViews(), in that
// order.
std::vector<ItemBinding> operatorMenus() {
    auto out = bindSteps(kMenus);
    // The braced list builds both vectors before the loop starts. auto&& binds to each const
    // element of the list, and insert copies every binding into out.
    for (auto&& part : {bindMethods(kProcedures), operatorViews()}) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace dtm::items
