// The operator menus: entries, access, labels under the values their conditions read, and a walk
// of every menu of the module checking that each entry names an item that exists.
#include <algorithm>
#include <map>

#include "built_module.h"

namespace {

using dtm::Id;
using testsupport::Calls;
using testsupport::readsOf;

// The fixture's show helper builds one menu and flattens it into the comparable Shown record.
class OperatorMenus : public testsupport::SharedModuleTest<> {
protected:
    // A snapshot of a built menu that tests compare field by field.
    struct Shown {
        std::vector<std::string> entries;  // name, with "/RO" or "/Q3" where qualified
        // Holds "(none)" when the menu has no label, which keeps it distinct from a label that is
        // an empty string.
        std::string label;
        // Empty when the menu reports no access type, as Menu_S_Alarm does.
        std::optional<enumDDAccessType> access;
    };
    // Clears the host transcript first, so afterwards it holds only the calls made by this build.
    // Every menu shown this way must also have attributes and no help.
    static Shown show(Id id) {
        host().transcript.clear();
        const auto menu = calc<CDDMenu>(id);
        EXPECT_TRUE(menu->getAttributesAvailable());
        EXPECT_FALSE(menu->help().has_value());
        // Aggregate order matches the fields: entries start empty and are filled below, then
        // label, then access.
        Shown out{{}, menu->label() ? menu->label()->str() : "(none)", menu->access()};
        for (const CDDMenuItem& e : menu->getMenuItems()->items()) {
            std::string n = e.definition()->getName().str();
            // The whole mask is compared with a single bit, so an entry with both qualifications,
            // or any other bit, gets no suffix at all.
            if (e.qualification().mask() == 1u << ddMenuItemQualificationTypeReadOnly) n += "/RO";
            if (e.qualification().mask() == 1u << ddMenuItemQualificationType3) n += "/Q3";
            out.entries.push_back(n);
        }
        return out;
    }
};

using V = std::vector<std::string>;

// These menus give fixed entries and labels without reading any value from the host.
TEST_F(OperatorMenus, RootsDeviceMenusAndPlaceholdersAskNothing) {
    struct Case {
        Id id;
        std::string label;
        V entries;
    };
    // Labels are compared as full multi-language strings, so each text is written out once and
    // shared by several rows.
    const std::string yt = "Y t diagram  |de|Verlaufskurve  |fr|Diagramme  |it|Diagramma del tempo  |es|Curva de evoluci\xF3n";
    const std::string main = "&Main Menu  |de|&Hauptmen\xFC  |fr|Menu &principal  |it|Menu P&rincipale  |es|&Men\xFA principal";
    const std::string device = "&Device  |de|&Ger\xE4t  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato";
    // Menu_M_Device expects no entries at all, under the same label as Menu_S_Device.
    const Case cases[] = {
        {Id::OnlineWindow_yt, yt, {"Page_yt_unavailable"}},
        {Id::Page_yt_unavailable, yt, {"Bar_yt_unavailable"}},
        {Id::Bar_yt_unavailable, "Y t diagram not available !  |de|Verlaufskurve nicht verf\xFC" "gbar !", {"trans1_volume_flow_value"}},
        {Id::Menu_Main_Specialist, main, {"Menu_File", "Menu_S_Device", "Menu_S_View", "Menu_Options", "Menu_Help"}},
        {Id::Menu_Main_Maintenance, main, {"Menu_File", "Menu_M_Device", "Menu_M_View", "Menu_M_Options", "Menu_Help"}},
        {Id::OnlineDialog_phys_ident_number, "Selection GSD  |de|Selection GSD", {"phys_ident_number"}},
        {Id::Menu_S_Device, device,
         {"std_NodeAddress", "std_LoadinDevice", "std_LoadinPC", "OnlineDialog_reset", "OnlineDialog_system_reset",
          "Menu_S_reset_func", "Menu_S_simulation", "OnlineDialog_write_locking", "Menu_MSUE_Abgleich",
          "OnlineDialog_phys_troubleshooting", "OnlineDialog_access_code", "meth_set_unit_to_bus"}},
        {Id::Menu_M_Device, device, {}},
    };
    // Every row must report offline access and leave the transcript empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.id));
        const Shown s = show(c.id);
        EXPECT_EQ(s.label, c.label);
        EXPECT_EQ(s.access, ddAccessTypeOffline);
        EXPECT_EQ(s.entries, c.entries);
        EXPECT_TRUE(host().transcript.empty());
    }
}

// The zero-point entry of the adjustment menu depends on the access status, and so does the number
// of times the status is read.
TEST_F(OperatorMenus, AdjustmentMenuByAccessStatus) {
    // The access value to set, how many times trans1_status_access must be read, and the
    // zero-point dialog expected first.
    struct Case {
        int access;
        int reads;
        std::string zeroPoint;
    };
    // Access 2 is read once and gives the _rw dialog. Access 1 is read twice and also gives _rw.
    // Access 0 and 7 are read twice and give the _r dialog. So only 1 and 2 unlock writing, and 2
    // is the one settled on the first read.
    for (const Case& c : {Case{2, 1, "OnlineDialog_Nullpunkt_abgleich_rw"}, Case{1, 2, "OnlineDialog_Nullpunkt_abgleich_rw"},
                          Case{0, 2, "OnlineDialog_Nullpunkt_abgleich_r"}, Case{7, 2, "OnlineDialog_Nullpunkt_abgleich_r"}}) {
        SCOPED_TRACE(c.access);
        set(Id::trans1_status_access, CDDCommonVariant(DDLong{c.access}));
        const Shown s = show(Id::Menu_MSUE_Abgleich);
        // The second entry is the same full density adjustment at every access value.
        EXPECT_EQ(s.entries, (V{c.zeroPoint, "OnlineDialog_Dichte_abgleich_komplett"}));
        EXPECT_EQ(s.label, "Adjustment  |de|Abgleich");
        EXPECT_EQ(s.access, ddAccessTypeOffline);
        // Builds the expected transcript from c.reads copies of the same read; for access 1 that
        // is two reads of trans1_status_access.
        EXPECT_EQ(host().transcript, readsOf(std::vector<Id>(c.reads, Id::trans1_status_access)));
    }
}

// Each adjustment dialog is built at three measid values. A label that depends on the variant must
// read phys_measid, and the others must read nothing.
TEST_F(OperatorMenus, AdjustmentDialogs) {
    struct Case {
        Id id;
        enumDDAccessType access;
        // An empty label83 marks a dialog whose label ignores the variant.
        std::string label80, label83;  // the same where the label does not depend on the variant
        V entries;
    };
    const std::string zero = "Zeropoint adjust  |de|Nullpunkt abgl.";
    // Dichte_abgleich_Zweipunkt, Sollwert_Dichte_2 and Messstoff_ausmessen_2 are the rows that
    // expect offline access. All the other rows expect online access.
    const Case cases[] = {
        {Id::OnlineDialog_Dichte_abgleich_komplett, ddAccessTypeOnline, "Density adjust  |de|Dichteabgleich",
         "Density adjust (1 Point)  |de|Dichteabgleich (1 Punkt)",
         {"OnlineDialog_Sollwert_Dichte", "OnlineDialog_Messstoff_ausmessen", "OnlineDialog_Dichte_abgleich",
          "OnlineDialog_Original_wiederhestellen"}},
        {Id::OnlineDialog_Dichte_abgleich_Zweipunkt, ddAccessTypeOffline, "Density adjust (2 Point)  |de|Dichteabgleich (2 Punkt)", "",
         {"OnlineDialog_Sollwert_Dichte", "OnlineDialog_Messstoff_ausmessen", "OnlineDialog_Sollwert_Dichte_2",
          "OnlineDialog_Messstoff_ausmessen_2", "OnlineDialog_Dichte_abgleich", "OnlineDialog_Original_wiederhestellen"}},
        {Id::OnlineDialog_Sollwert_Dichte, ddAccessTypeOnline, "Ref.value density  |de|Sollwert Dichte",
         "Ref.value density 1  |de|Sollwert Dichte 1",
         {"trans1_density/RO", "trans1_density_ref_upper_range_value/RO", "trans1_density_ref_lower_range_value/RO",
          "trans1_density_ref_value", "method_uebertragen_ref_Dichte"}},
        {Id::OnlineDialog_Sollwert_Dichte_2, ddAccessTypeOffline, "Ref.value density 2  |de|Sollwert Dichte 2", "",
         {"trans1_density/RO", "trans1_density_ref_2_value", "method_uebertragen_ref_2_Dichte"}},
        {Id::OnlineDialog_Nullpunkt_abgleich_r, ddAccessTypeOnline, zero, "",
         {"trans1_zero_point_adjust/Q3", "local_trans1_zero_point_adjust", "trans1_zero_point_qxv",
          "method_uebertragen_trans1_zero_point_adjust"}},
        {Id::OnlineDialog_Nullpunkt_abgleich_rw, ddAccessTypeOnline, zero, "", {"Page_Nullpunkt_abgleich_rw", "Page_Nullpunkt"}},
        {Id::Page_Nullpunkt_abgleich_rw, ddAccessTypeOnline, zero, "",
         {"trans1_zero_point_adjust/Q3", "local_trans1_zero_point_adjust", "trans1_zero_point_qxv"}},
        {Id::Page_Nullpunkt_abgleich_r, ddAccessTypeOnline, zero, "",
         {"trans1_zero_point_adjust/Q3", "local_trans1_zero_point_adjust", "trans1_zero_point_qxv",
          "method_uebertragen_trans1_zero_point_adjust"}},
        {Id::Page_Nullpunkt, ddAccessTypeOnline, "Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero", "",
         {"trans1_zero_point_qxv"}},
        {Id::OnlineDialog_Messstoff_ausmessen, ddAccessTypeOnline, "Analyzing.Meas.point  |de|Messst.ausmessen",
         "Analyzing.Meas.point 1  |de|Messst.ausmessen 1",
         {"trans1_service_testpoint_assign/Q3", "local_trans1_service_testpoint_assign",
          "method_uebertragen_messtoff_ausmessen"}},
        {Id::OnlineDialog_Messstoff_ausmessen_2, ddAccessTypeOffline, "Analyzing.Meas.point 2  |de|Messst.ausmessen 2", "",
         {"trans1_service_testpoint_2_assign/Q3", "local_trans1_service_testpoint_2_assign",
          "method_uebertragen_messtoff_ausmessen_2"}},
        {Id::OnlineDialog_Dichte_abgleich, ddAccessTypeOnline, "Density adjust  |de|Dichteabgleich", "",
         {"trans1_density_adjust_assign/Q3", "local_trans1_density_adjust_assign", "method_uebertragen_Dichte_abgleich"}},
        {Id::OnlineDialog_Original_wiederhestellen, ddAccessTypeOnline, "Restore original  |de|Orig.Wiederherst", "",
         {"trans1_restore_origin/Q3", "local_trans1_restore_origin", "method_uebertragen_original_wiederherstellen"}},
    };
    for (const Case& c : cases) {
        // 4 selects label80. Both 8 and 0 select label83, so Sollwert_Dichte at measid 0 shows the
        // "Ref.value density 1" label.
        for (int variant : {4, 8, 0}) {
            SCOPED_TRACE(name(c.id) + " variant " + std::to_string(variant));
            set(Id::phys_measid, CDDCommonVariant(DDLong{variant}));
            const Shown s = show(c.id);
            // Decides both the expected label and whether one measid read is expected.
            const bool conditional = !c.label83.empty();
            EXPECT_EQ(s.label, conditional && variant != 4 ? c.label83 : c.label80);
            EXPECT_EQ(s.access, c.access);
            EXPECT_EQ(s.entries, c.entries);
            // A dialog with a variant-dependent label reads phys_measid exactly once. Entries are
            // expected to be the same at all three variants, so they never add a read.
            EXPECT_EQ(host().transcript, conditional ? readsOf({Id::phys_measid}) : Calls{});
        }
    }
}

// The per-block menus under the variant and the ident-number choice, with the host's reads.
TEST_F(OperatorMenus, PerBlockMenusByVariantAndIdentNumber) {
    // The nine blocks in display order; v80 and profile are ordered subsets of it.
    const V all = {"func5", "func12", "func13", "func14", "func15", "func6", "func2", "func3", "func4"};
    const V v80 = {"func5", "func12", "func14", "func6", "func2"};
    const V profile = {"func5", "func14", "func6", "func2"};
    // Prefixes each block name, for example of("Page_display_", profile) gives four names starting
    // with "Page_display_func5".
    auto of = [](const std::string& prefix, const V& blocks) {
        V out;
        for (const auto& b : blocks) out.push_back(prefix + b);
        return out;
    };
    // Appends tail to a copy of head, keeping order, for assembling the expected entry lists.
    auto with = [](V head, const V& tail) { head.insert(head.end(), tail.begin(), tail.end()); return head; };
    // Short names so the read sequences in the rows stay readable.
    const Id m = Id::phys_measid, n = Id::phys_ident_number;
    // Expected entries of five menus for one measid and ident pair. Reads are listed for three
    // menus only, because diagnosis reuses displayReads and the alarm menu always reads the ident
    // number once.
    struct Case {
        int measid, ident;
        V display, diagnosis, simulation, reset, alarm;
        std::vector<Id> displayReads, simulationReads, resetReads;
    };
    // The first two entries of the display menu under every case.
    const V fixedDisplay = {"Page_display_trans1", "Page_display_ao"};
    const V fixedDiagnosis = {"Page_diagnosis_general", "Page_diagnosis_phys_block"};
    // Only measid 8 with ident 1 gets all three reset dialogs. Every other row gets just the
    // first.
    const V resetAll = {"OnlineDialog_reset_func2", "OnlineDialog_reset_func3", "OnlineDialog_reset_func4"};
    const V reset1 = {"OnlineDialog_reset_func2"};
    const std::string qxv = "OnlineDialog_qxv_simulation";
    // Ident 0 gives the profile block lists at both measid values, yet the read order still
    // follows measid: m,n,m,n for 8 and m,m,n,n for 4. Measid 5 shows no block entries, only the
    // fixed pages and the qxv simulation. The alarm menu depends on the ident number alone.
    const Case cases[] = {
        {8, 1, with(fixedDisplay, of("Page_display_", all)), with(fixedDiagnosis, of("Page_diagnosis_", all)),
         with(of("OnlineDialog_simulation_", all), {qxv}), resetAll, of("OnlineWindow_S_alarm_", all),
         {m, n, m, n}, {m, m, n, n}, {m, n}},
        {4, 1, with(fixedDisplay, of("Page_display_", v80)), with(fixedDiagnosis, of("Page_diagnosis_", v80)),
         with(of("OnlineDialog_simulation_", v80), {qxv}), reset1, of("OnlineWindow_S_alarm_", all),
         {m, m, n, n}, {m, n, m, n}, {m}},
        {8, 0, with(fixedDisplay, of("Page_display_", profile)), with(fixedDiagnosis, of("Page_diagnosis_", profile)),
         with(of("OnlineDialog_simulation_", profile), {qxv}), reset1, of("OnlineWindow_S_alarm_", profile),
         {m, n, m, n}, {m, m, n, n}, {m, n}},
        {4, 0, with(fixedDisplay, of("Page_display_", profile)), with(fixedDiagnosis, of("Page_diagnosis_", profile)),
         with(of("OnlineDialog_simulation_", profile), {qxv}), reset1, of("OnlineWindow_S_alarm_", profile),
         {m, m, n, n}, {m, n, m, n}, {m}},
        {5, 1, fixedDisplay, fixedDiagnosis, {qxv}, reset1, of("OnlineWindow_S_alarm_", all), {m, m, n}, {m, m, n}, {m}},
    };
    // Both values are set before the five menus are built, and each show clears the transcript
    // before its own build.
    for (const Case& c : cases) {
        SCOPED_TRACE("measid " + std::to_string(c.measid) + " ident " + std::to_string(c.ident));
        set(m, CDDCommonVariant(DDLong{c.measid}));
        set(n, CDDCommonVariant(DDLong{c.ident}));
        // The display menu reports offline access while diagnosis and reset report online access.
        Shown s = show(Id::OnlineWindow_display);
        EXPECT_EQ(s.entries, c.display);
        EXPECT_EQ(s.access, ddAccessTypeOffline);
        EXPECT_EQ(host().transcript, readsOf(c.displayReads));
        // Diagnosis must read the same variables in the same order as the display menu.
        s = show(Id::OnlineWindow_diagnosis);
        EXPECT_EQ(s.entries, c.diagnosis);
        EXPECT_EQ(s.access, ddAccessTypeOnline);
        EXPECT_EQ(host().transcript, readsOf(c.displayReads));
        // Simulation's access type is not checked, only its entries and reads.
        s = show(Id::Menu_S_simulation);
        EXPECT_EQ(s.entries, c.simulation);
        EXPECT_EQ(host().transcript, readsOf(c.simulationReads));
        s = show(Id::Menu_S_reset_func);
        EXPECT_EQ(s.entries, c.reset);
        EXPECT_EQ(s.access, ddAccessTypeOnline);
        EXPECT_EQ(host().transcript, readsOf(c.resetReads));
        // The alarm menu reports no access type and reads only the ident number, once.
        s = show(Id::Menu_S_Alarm);
        EXPECT_EQ(s.entries, c.alarm);
        EXPECT_FALSE(s.access.has_value());
        EXPECT_EQ(host().transcript, readsOf({n}));
    }
}

// Across every measid and access pair the standard view reads measid, then the access status, once
// each.
TEST_F(OperatorMenus, StandardViewByVariantAndAccess) {
    // The four branches expected for measid 8.
    const V a = {"Tab_s_QXV_QZT_Conf_Measured_var", "Tab_s_QXV_QZT_Conf_Display", "Tab_s_QXV_QZT_Conf_Basic_function",
                 "Tab_s_QXV_QZT_Conf_Supervision"};
    // The thirteen flat pages expected for measid 4 and 0.
    const V b = {"Tab_s_QXV_QZT_Process_values_Measured_variables_Measure_values",
                 "Tab_s_QXV_QZT_Conf_Measured_var_Sys_units", "Tab_s_QXV_QZT_Conf_Display_Control_Betrieb",
                 "Tab_s_QXV_QZT_Conf_Display_Control_Anzeige", "Tab_s_QXV_QZT_Conf_Basic_function_Summenzaehler",
                 "Tab_s_QXV_QZT_Conf_Basic_function_Kommunikation",
                 "Tab_s_QXV_QZT_Conf_Basic_function_Prozessparameter",
                 "Tab_s_QXV_QZT_Conf_Basic_function_System_parameter",
                 "Tab_s_QXV_QZT_Conf_Basic_function_Sensor_data", "Tab_s_QXV_QZT_Conf_Supervision",
                 "Tab_s_QXV_QZT_Conf_Simulat_System", "Tab_s_QXV_QZT_Conf_Sensor_Version", "Tab_s_QXV_QZT_Conf_Amp_Version"};
    for (int measid : {8, 4, 0})
        for (int access : {2, 1, 0}) {
            SCOPED_TRACE(std::to_string(measid) + "/" + std::to_string(access));
            set(Id::phys_measid, CDDCommonVariant(DDLong{measid}));
            set(Id::trans1_status_access, CDDCommonVariant(DDLong{access}));
            const Shown s = show(Id::Tab_s_QXV_Std_Matrix);
            // Only 8 gives the branches; 4 and 0 both fall to the flat pages.
            V expected = measid == 8 ? a : b;
            // The service page is appended last, and only at access 2.
            if (access == 2) expected.push_back("Tab_s_QXV_QZT_Conf_Service_Analyse");
            EXPECT_EQ(s.entries, expected);
            EXPECT_EQ(s.access, ddAccessTypeOffline);
            EXPECT_EQ(host().transcript, readsOf({Id::phys_measid, Id::trans1_status_access}));
        }
}

// Both main tables take their label verbatim from phys_device_id.
TEST_F(OperatorMenus, MainTablesTakeTheProductDesignation) {
    // Each text is copied into a local string so c_str() stays valid while the value is set.
    for (const std::string text : {"VEREDO 83 PBUS", ""}) {
        set(Id::phys_device_id, CDDCommonVariant(CStrPP(text.c_str())));
        Shown s = show(Id::Table_Main_Specialist);
        // An empty text gives an empty label rather than the "(none)" used for a missing one.
        EXPECT_EQ(s.label, text);
        EXPECT_EQ(s.entries, (V{"Tab_s_QXV_Std_Matrix", "Tab_s_PA_Profil"}));
        // Only the first table's transcript is checked. It holds one read of phys_device_id.
        EXPECT_EQ(host().transcript, readsOf({Id::phys_device_id}));
        s = show(Id::Table_Main_Maintenance);
        EXPECT_EQ(s.label, text);
        EXPECT_EQ(s.entries, (V{"Tab_m_QXV_Std_Matrix", "Tab_m_PA_Profil"}));
    }
}

// None of these menus may read anything. The rows pin only access and entries, with "SEPARATOR"
// entries counted like any other.
TEST_F(OperatorMenus, FixedMenusAskNothing) {
    struct Case {
        Id id;
        std::optional<enumDDAccessType> access;
        V entries;
    };
    // Short aliases keep the expected access readable in the rows.
    const auto off = ddAccessTypeOffline, on = ddAccessTypeOnline;
    // Menu_M_View and Menu_M_Alarm expect no entries. The range entries of the volume-flow bar
    // carry the read-only suffix.
    const Case cases[] = {
        {Id::Menu_S_View, off,
         {"OnlineWindow_display", "OnlineWindow_yt", "Menu_S_Alarm", "OnlineWindow_diagnosis", "SEPARATOR",
          "std_Funktionsleiste", "std_Statuszeile", "SEPARATOR", "std_Update"}},
        {Id::Menu_M_View, off, {}},
        {Id::Menu_M_Alarm, off, {}},
        {Id::Val_volume_flow_display, off, {"trans1_volume_flow_value"}},
        {Id::Val_mass_flow_display, off, {"trans1_mass_flow_value"}},
        {Id::BarVal_volume_flow_display, off,
         {"trans1_volume_flow_value", "func1_AI_pv_lower_range_value/RO", "func1_AI_pv_upper_range_value/RO"}},
        {Id::Page_display_ao, on, {"trans1_out_value", "trans1_out_value_status_limit"}},
        {Id::Group_display_ao, off, {"SEPARATOR", "trans1_out_value_status_limit"}},
        {Id::OnlineDialog_qxv_simulation, on,
         {"trans1_simulation_measurand", "trans1_value_simulation_measurand", "trans1_simu_fail_safemode"}},
        {Id::Page_qxv_simulation, off,
         {"trans1_simulation_measurand", "trans1_value_simulation_measurand", "trans1_simu_fail_safemode"}},
        {Id::OnlineDialog_access_code, off, {"Page_access_code"}},
        {Id::Page_access_code, off, {"trans1_status_access", "Group_access_code"}},
        {Id::Group_access_code, off,
         {"local_access_code", "local_define_private_code", "SEPARATOR", "enter_access_code", "enter_private_code"}},
        {Id::debug_code, off, {"trans1_access_code", "trans1_define_private_code"}},
        {Id::Menu_Procedures, off, {"meth_set_unit_to_bus"}},
        {Id::OnlineDialog_phys_troubleshooting, off, {"phys_troubleshooting"}},
        {Id::OnlineDialog_system_reset, on, {"Page_system_reset"}},
        {Id::Page_system_reset, on, {"trans1_system_reset", "phys_factory_reset"}},
        {Id::Tab_s_QXV_QZT_Conf_Service_Analyse, off, {"Tab_s_QXV_QZT_Conf_Aplication"}},
        {Id::Tab_s_QXV_QZT_Conf_Aplication, off,
         {"Tab_s_QXV_QZT_TESTPOINTS", "Tab_s_QXV_QZT_MONITORING", "Tab_s_QXV_QZT_Gas_Measurement"}},
    };
    // Every row checks access and entries, and the transcript must be empty after each build.
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.id));
        const Shown s = show(c.id);
        EXPECT_EQ(s.access, c.access);
        EXPECT_EQ(s.entries, c.entries);
        EXPECT_TRUE(host().transcript.empty());
    }
}

// The mass-flow bar's range items stand under a variant value the device never reports.
TEST_F(OperatorMenus, MassFlowBarHoldsTheValueAloneOnBothVariants) {
    // At both variants the bar holds only the calculated value.
    for (int measid : {4, 8}) {
        set(Id::phys_measid, CDDCommonVariant(DDLong{measid}));
        const Shown s = show(Id::BarVal_mass_flow_display);
        EXPECT_EQ(s.entries, (V{"trans1_calc_mass_flow"}));
        // The variant is read once, even though the range items never appear.
        EXPECT_EQ(host().transcript, readsOf({Id::phys_measid}));
    }
}

// Every menu the module answers: each entry names an item of the catalogue.
// Every entry names an item a menu can list; a collection-member entry names the item its member
// stands for and carries the member's description and help, as the collection itself gives them.
TEST_F(OperatorMenus, EveryMenuEntryNamesAnExistingItem) {
    // A cache keyed by collection name. Each collection is built on first use and owned here, so
    // the member pointers memberOf returns stay valid for the whole test.
    std::map<std::string, std::unique_ptr<CDDCollection>> collections;
    // Takes a detail of the form "collection.member", splits it at the first dot and builds or
    // reuses that collection. It then scans the members for the part after the dot, for example
    // "X.Y" gives collection "X" and member "Y". It returns nullptr when no member has that name.
    auto memberOf = [&](const std::string& detail) -> const CDDMember* {
        const std::string collection = detail.substr(0, detail.find('.'));
        auto& built = collections[collection];
        if (!built) built = calc<CDDCollection>(static_cast<Id>(dtm::findItem(collection)));
        for (const CDDMember& m : built->memberSet()->items())
            if (m.getName().str() == detail.substr(collection.size() + 1)) return &m;
        return nullptr;
    };
    // Totals across the whole walk, checked against lower bounds at the end.
    int menus = 0, members = 0;
    std::vector<std::string> notBuilt;
    // Walks every item id from 1 to kMaxItemId inclusive and builds only the menus.
    for (DDLong id = 1; id <= dtm::kMaxItemId; ++id) {
        if (dtm::itemKind(id) != dtm::ItemKind::Menu) continue;
        const auto menu = calc<CDDMenu>(static_cast<Id>(id));
        // Taken right after the build. Pairing entries with requests below only works if the list
        // holds this menu's member requests alone.
        const Calls asked = callsOf("getCollectionMember");
        // A menu that fails to build is recorded by name and skipped; the list must end up empty.
        if (!menu->getAttributesAvailable()) {
            notBuilt.push_back(name(static_cast<Id>(id)));
            continue;
        }
        ++menus;
        SCOPED_TRACE(name(static_cast<Id>(id)));
        ASSERT_NE(menu->getMenuItems(), nullptr);
        // The k-th described entry is matched with the k-th member request, in the order both were
        // made.
        std::size_t asking = 0;  // the member request of the next member entry
        for (const CDDMenuItem& e : menu->getMenuItems()->items()) {
            ASSERT_TRUE(e.definition().has_value());
            const DDLong listed = e.definition()->getID();
            // The listed id must be a real item whose name matches the entry's definition.
            ASSERT_TRUE(dtm::isItemId(listed)) << listed;
            EXPECT_EQ(e.definition()->getName().str(), name(static_cast<Id>(listed)));
            const dtm::ItemKind kind = dtm::itemKind(listed);
            // Only variables, menus and methods may appear as entries.
            EXPECT_TRUE(kind == dtm::ItemKind::Variable || kind == dtm::ItemKind::Menu || kind == dtm::ItemKind::Method)
                << e.definition()->getName().str();
            // An entry without a description is a plain entry and must carry no help either.
            if (!e.description().has_value()) {
                EXPECT_FALSE(e.help().has_value());
                continue;
            }
            ++members;
            // Fails when there are more described entries than member requests.
            ASSERT_LT(asking, asked.size()) << "a described entry the menu asked no member for";
            const CDDMember* m = memberOf(asked[asking++].detail);
            ASSERT_NE(m, nullptr) << asked[asking - 1].detail;
            // The entry must list the item the member stands for, with the member's description.
            EXPECT_EQ(listed, m->getDefinition().getID()) << m->getName().str();
            EXPECT_EQ(e.description()->str(), m->getDescription().str()) << m->getName().str();
            // An entry without help matches only a member whose help text is "(none)".
            EXPECT_EQ(e.help().value_or(CStrPP("(none)")).str(), m->getHelp().str()) << m->getName().str();
        }
        // Every member request must have been used by a described entry.
        EXPECT_EQ(asking, asked.size()) << "every member asked for is listed";
    }
    // The lower bounds make the test fail if the walk finds too few menus or member entries.
    EXPECT_GT(menus, 30);
    EXPECT_GT(members, 50) << members;
    EXPECT_EQ(notBuilt, std::vector<std::string>{}) << "every menu is built";
    // Writes the member-entry count into the test report.
    RecordProperty("member entries", members);
}

}  // namespace
