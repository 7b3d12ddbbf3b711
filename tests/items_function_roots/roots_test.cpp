// The host's observe and diagnosis roots, the general diagnosis page, the PROFIBUS reset dialog
// and the unit relations of the transducer's flow, density and temperature values.
#include "built_module.h"

namespace function_roots_test {
namespace {

using dtm::Id;
using testsupport::entryNames;
using testsupport::names;
using testsupport::nameOf;

// Adds nothing to the shared module test; every test here uses the same built module.
class RootsTest : public testsupport::SharedModuleTest<> {};

// Entry names come from entryNames, which marks read-only entries with " (ro)".
struct MenuCase {
    Id menu;
    enumDDAccessType access;
    std::string label;
    std::vector<std::string> entries;  // read-only ones end in " (ro)"
};

// All four combinations of ident number 0 or 1 and variant 4 or 8 must give identical menus
// without any host call, so none of these menus depends on either value.
TEST_F(RootsTest, MenusHoldTheirEntriesWhateverTheDeviceAnswers) {
    const MenuCase cases[] = {
        {Id::OnlineDialog_reset, ddAccessTypeOnline, "PROFIBUS reset  |de|PROFIBUS Reset",
         {"OnlineDialog_phys_ident_number", "Page_reset"}},
        {Id::Page_diagnosis_general, ddAccessTypeOnline, "General  |de|Allgemein  |fr|Général  |it|Generale  |es|General",
         {"phys_tag_desc (ro)", "phys_device_man_id", "phys_device_id", "phys_device_ser_num", "phys_software_rev",
          "phys_hardware_rev", "phys_install_date (ro)", "phys_write_locking (ro)", "phys_diagnosis",
          "phys_actual_error_code"}},
        {Id::DTM_diagnosis_menu, ddAccessTypeOnline, "", {"OnlineWindow_diagnosis", "Menu_S_Alarm"}},
        // Offline, although every page it lists is online; block 1 has no page here.
        {Id::DTM_observe_menu, ddAccessTypeOffline,
         "Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  |it|Visualizza valori di misura/processo  |es|Visualizar valores medidos",
         {"DTM_Observe_MeasuredValue", "Page_display_func5_online", "Page_display_func12_online",
          "Page_display_func13_online", "Page_display_func14_online", "Page_display_func15_online",
          "Page_display_func6_online", "Page_display_func2_online", "Page_display_func3_online",
          "Page_display_func4_online"}},
        {Id::DTM_Observe_MeasuredValue, ddAccessTypeOnline, "Measured value|de|Messwert",
         {"trans1_mass_flow_value (ro)", "trans1_volume_flow_value (ro)", "trans1_corr_vol_flow_value (ro)",
          "trans1_density (ro)", "trans1_ref_density_value (ro)", "trans1_temperature_value (ro)",
          "phys_actual_error_code (ro)"}},
    };
    for (int identNumber : {0, 1}) {
        for (int measid : {4, 8}) {
            set(Id::phys_ident_number, identNumber);
            set(Id::phys_measid, measid);
            for (const MenuCase& c : cases) {
                SCOPED_TRACE(nameOf(c.menu) + " ident " + std::to_string(identNumber) + " variant " + std::to_string(measid));
                auto m = calc<CDDMenu>(c.menu);
                EXPECT_TRUE(host().transcript.empty());
                EXPECT_TRUE(m->getAttributesAvailable());
                EXPECT_EQ(m->access(), c.access);
                EXPECT_EQ(m->label(), CStrPP(c.label.c_str()));
                EXPECT_EQ(entryNames(*m), c.entries);
                // None of these menus carries a help.
                EXPECT_EQ(m->help(), std::nullopt);
            }
        }
    }
}

// Names the unit relation, the unit variable it must point to, and the variables it rereads, in
// order.
struct RelationCase {
    Id relation;
    Id unit;
    std::vector<std::string> reread;
};

// Each relation must compute without host calls, point to its unit variable by id, and list its
// reread variables in exactly this order.
TEST_F(RootsTest, UnitRelationsRereadTheValuesShownInTheirUnit) {
    const RelationCase cases[] = {
        {Id::TB_UNIT_volume_flow_unit, Id::trans1_volume_flow_units,
         {"trans1_volume_flow_value", "trans1_volume_flow_lower_limit", "trans1_volume_flow_upper_limit",
          "func1_AI_pv_upper_range_value", "func1_AI_pv_lower_range_value", "func1_AI_simulate_value"}},
        {Id::TB_UNIT_MASSFLOW, Id::trans1_mass_flow_units, {"trans1_calc_mass_flow", "trans1_mass_flow_value"}},
        {Id::TB_UNIT_CORR_VOL_FLOW, Id::trans1_unit_corr_vol_flow, {"trans1_corr_vol_flow_value"}},
        // The reference density follows the density unit, as the density values do.
        {Id::TB_UNIT_ref_density, Id::trans1_density_units,
         {"trans1_ref_density_value", "func15_AI_out_value", "func15_AI_out_lower_range_value",
          "func15_AI_out_upper_range_value", "trans1_fix_ref_density"}},
        {Id::TB_UNIT_temperature, Id::trans1_temperature_units,
         {"trans1_temperature_value", "trans1_meas_tube_temp_min", "trans1_meas_tube_temp_max",
          "trans1_carrier_temp_min", "trans1_carrier_temp_max", "trans1_ref_temperature"}},
    };
    for (const RelationCase& c : cases) {
        SCOPED_TRACE(nameOf(c.relation));
        auto u = calc<CDDUnit>(c.relation);
        EXPECT_TRUE(host().transcript.empty());
        ASSERT_TRUE(u->unit().has_value());
        EXPECT_EQ(u->unit()->getID(), num(c.unit));
        ASSERT_NE(u->getReread(), nullptr);
        EXPECT_EQ(names(u->getReread()->items()), c.reread);
        // The unit variables are fixed: no value change asks the host to evaluate these again.
        for (const auto& [variable, relations] : host().dependentRelations())
            for (const CDDDefinition& r : relations) EXPECT_NE(r.getID(), num(c.relation)) << variable;
    }
    // The density relation points to the same unit variable as the reference density relation.
    EXPECT_EQ(calc<CDDUnit>(Id::TB_UNIT_DENSITY)->unit()->getID(), num(Id::trans1_density_units));
}

}  // namespace
}  // namespace function_roots_test
