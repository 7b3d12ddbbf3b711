// The host's trend and simulation menus and the blocks' observe, simulation and tab pages:
// entries, qualifications, labels, access, and the ident-number choice they follow.
#include <set>
#include <utility>

#include "built_module.h"
#include "../validity/validity_fixture.h"

namespace online_menus_test {
namespace {

using dtm::Id;
using testsupport::entryNames;
using testsupport::nameOf;
using Names = std::vector<std::string>;

// menu(name) finds an item by its name and calculates it as a menu, so tests can build page names
// from block numbers.
class FunctionMenus : public testsupport::SharedModuleTest<> {
protected:
    static std::unique_ptr<CDDMenu> menu(const std::string& name) { return calc<CDDMenu>(idOf(name)); }
    // Walks every id from 1 up to the upper bound and compares each id's name. On a miss it
    // records a non-fatal failure and returns a value-initialised Id, so the test carries on.
    static Id idOf(const std::string& name) {
        for (int i = 1; i <= 2819; ++i)
            if (dtm::itemName(static_cast<Id>(i)) == name) return static_cast<Id>(i);
        ADD_FAILURE() << "no item " << name;
        return Id{};
    }
};

// The names of a prefix's variables; "!" marks a read-only entry.
Names listed(const std::string& prefix, const std::vector<std::string>& suffixes) {
    // listed("func5_AI_", {"!out_value"}) gives "func5_AI_out_value (ro)"; a suffix without "!" is
    // just appended to the prefix.
    Names out;
    for (const std::string& s : suffixes)
        out.push_back(s.front() == '!' ? prefix + s.substr(1) + " (ro)" : prefix + s);
    return out;
}

// One function block: its number, whether it is a totalizer, and the labels of its pages.
struct BlockCase {
    int number;
    bool totalizer;
    std::string observeLabel;     // empty: the block has no observe page of its own label below
    std::string simulationLabel;  // empty: the block has no simulation page or tab
    std::string tabLabel;
};

// clang-format off
const BlockCase kBlocks[] = {
    {1, false, "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entr\xE9" "e analogique  |it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de funci\xF3n 1 - Entrada anal\xF3gica", "", ""},
    {5, false, "Mass flow output value|de|Massefluss Ausgangswert", "Simulation Massflow|de|Simulation Massefluss", "Mass flow  |de|Massefluss"},
    {12, false, "Volume flow output value|de|Volumenfluss Ausgangswert", "Simulation Vol.Flow|de|Simulation Volumenfluss", "Volume flow  |de|Volumenfluss"},
    {13, false, "Cor. volume flow output value|de|Kor. Volumenfluss Ausgangswert", "Simulation Corr. Vol.flow|de|Simulation Normvolumenfluss", "cor. volume flow  |de|Normvolumenfluss"},
    {14, false, "Density output value|de|Dichte Ausgangswert", "Simulation Density|de|Simulation Dichte", "Density  |de|Dichte"},
    {15, false, "Ref. density output value|de|Ref. Dichte Ausgangswert", "Simulation Ref. Density|de|Simulation Normdichte", "Ref. Density  |de|Normdichte"},
    {6, false, "Temperature output value|de|Temperatur Ausgangswert", "Simulation Temperature|de|Simulation Temperatur", "Temperature  |de|Temperatur"},
    {2, true, "Totalizer 1  |de|Summenz\xE4hler 1", "Simulation Totalizer 1|de|Simulation Summenz\xE4hler 1", "Totalizer 1  |de|Summenz\xE4hler 1"},
    {3, true, "Totalizer 2  |de|Summenz\xE4hler 2", "Simulation Totalizer 2|de|Simulation Summenz\xE4hler 2", "Totalizer 2  |de|Summenz\xE4hler 2"},
    {4, true, "Totalizer 3  |de|Summenz\xE4hler 3", "Simulation Totalizer 3|de|Simulation Summenz\xE4hler 3", "Totalizer 3  |de|Summenz\xE4hler 3"},
};
// clang-format on

void expectOnlinePage(const CDDMenu& m, const std::string& label) {
    EXPECT_EQ(m.access(), std::optional(ddAccessTypeOnline));
    ASSERT_TRUE(m.label().has_value());
    EXPECT_EQ(m.label()->str(), label);
    EXPECT_FALSE(m.help().has_value());
}

// For each block the observe page, then the simulation page and the tab page, must list that
// block's own variables, with no host call.
TEST_F(FunctionMenus, EveryBlockHasItsPagesWithItsOwnVariables) {
    for (const BlockCase& b : kBlocks) {
        SCOPED_TRACE("block " + std::to_string(b.number));
        const std::string n = std::to_string(b.number);
        // Totalizers use the _TOT_ prefix and the other blocks _AI_; the expected lists below
        // differ by kind.
        const std::string prefix = "func" + n + (b.totalizer ? "_TOT_" : "_AI_");

        const auto observe = menu("Page_display_func" + n + "_online");
        expectOnlinePage(*observe, b.observeLabel);
        EXPECT_EQ(entryNames(*observe),
                  b.totalizer ? listed(prefix, {"total_value", "actual_mode", "!total_status_quality",
                                                "!total_status_limit", "!channel"})
                              : listed(prefix, {"!out_value", "actual_mode", "!out_status_quality", "!out_status_limit",
                                                "!channel", "!simulation_enabled"}));
        EXPECT_TRUE(host().transcript.empty());
        // Block 1 has an empty simulation label, so only its observe page is checked.
        if (b.simulationLabel.empty()) continue;

        const auto simulation = menu("DTM_simulation_func" + n + (b.totalizer ? "_TOT" : "_AI"));
        expectOnlinePage(*simulation, b.simulationLabel);
        EXPECT_EQ(entryNames(*simulation),
                  b.totalizer ? listed(prefix, {"total_value", "total_status_quality", "target_mode", "actual_mode"})
                              : listed(prefix, {"simulation_enabled", "simulate_value", "simulate_status_quality",
                                                "FSafeType", "FSafeValue", "target_mode", "actual_mode", "out_value",
                                                "out_status_quality"}));
        EXPECT_TRUE(host().transcript.empty());

        const auto tab = menu("Tab_s_func" + n + "_ONLINE");
        expectOnlinePage(*tab, b.tabLabel);
        const std::string tabs = "Tab_s_func" + n;
        // The tab lists the block's own variables first and then its sub-pages, which are named
        // from Tab_s_func plus the block number.
        Names expected = b.totalizer
                             ? listed(prefix, {"st_rev", "channel_new", "unit_tot", "mode_tot", "preset_tot", "fail_tot"})
                             : listed(prefix, {"st_rev", "out_unit", "out_unit_text", "pv_ftime"});
        const Names pages = b.totalizer ? listed(tabs, {"_tot_batch_info_ONLINE", "_tot_limits_ONLINE"})
                                        : listed(tabs, {"_batch_ONLINE", "_pv_range_ONLINE", "_outscale_ONLINE",
                                                        "_limits_ONLINE", "_FSafe_ONLINE", "_interface_ONLINE"});
        expected.insert(expected.end(), pages.begin(), pages.end());
        EXPECT_EQ(entryNames(*tab), expected);
        EXPECT_TRUE(host().transcript.empty());
    }
}

// The six process values that start every trend menu, before the block outputs.
const Names kProcessValues = {"trans1_volume_flow_value", "trans1_corr_vol_flow_value", "trans1_mass_flow_value",
                              "trans1_density",           "trans1_ref_density_value",   "trans1_temperature_value"};

// Same helper as in the offline tests: a by-value copy of a with b appended.
Names with(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct SelectingCase {
    std::string menu;
    int ident;
    Names entries;
};

// At ident 0 the menus offer the four profile blocks, and at every other value tested (1, -3, 7)
// all nine. Each calc must read phys_ident_number exactly once.
TEST_F(FunctionMenus, TrendAndSimulationFollowTheIdentNumberReadOnce) {
    const Names nineOutputs = {"func5_AI_out_value",  "func6_AI_out_value",    "func12_AI_out_value",
                               "func13_AI_out_value", "func14_AI_out_value",   "func15_AI_out_value",
                               "func2_TOT_total_value", "func3_TOT_total_value", "func4_TOT_total_value"};
    const Names profileOutputs = {"func5_AI_out_value", "func6_AI_out_value", "func14_AI_out_value",
                                  "func2_TOT_total_value"};
    const Names nineSimulations = {"DTM_simulation_func5_AI",  "DTM_simulation_func12_AI", "DTM_simulation_func13_AI",
                                   "DTM_simulation_func14_AI", "DTM_simulation_func15_AI", "DTM_simulation_func6_AI",
                                   "DTM_simulation_func2_TOT", "DTM_simulation_func3_TOT", "DTM_simulation_func4_TOT"};
    // The simulation menus list the blocks in a different order from the trend outputs: block 6
    // comes after 15.
    const Names profileSimulations = {"DTM_simulation_func5_AI", "DTM_simulation_func14_AI", "DTM_simulation_func6_AI",
                                      "DTM_simulation_func2_TOT"};
    const SelectingCase cases[] = {
        {"DTM_trend_menu", 0, with(kProcessValues, profileOutputs)},
        {"DTM_trend_menu", 1, with(kProcessValues, nineOutputs)},
        {"DTM_trend_menu", -3, with(kProcessValues, nineOutputs)},
        {"DTM_simulation_menu", 0, with({"OnlineDialog_qxv_simulation"}, profileSimulations)},
        {"DTM_simulation_menu", 1, with({"OnlineDialog_qxv_simulation"}, nineSimulations)},
        {"DTM_simulation_menu", 7, with({"OnlineDialog_qxv_simulation"}, nineSimulations)},
    };
    for (const SelectingCase& c : cases) {
        SCOPED_TRACE(c.menu + " ident " + std::to_string(c.ident));
        set(Id::phys_ident_number, CDDCommonVariant(c.ident));
        const auto m = menu(c.menu);
        expectOnlinePage(*m, c.menu == "DTM_trend_menu" ? "Trend" : "Simulation");
        EXPECT_EQ(entryNames(*m), c.entries);
        // valueReads() must name phys_ident_number and no other variable.
        EXPECT_EQ(valueReads(), Names{"phys_ident_number"});
    }
}

// Under the profile ident number the selecting menus offer no block that is then invalid.
TEST_F(FunctionMenus, ProfileModeOffersOnlyValidBlocks) {
    // At ident 0 and at 1, every block entry that follows the fixed leading entries must itself be
    // valid.
    for (int ident : {0, 1}) {
        set(Id::phys_ident_number, CDDCommonVariant(ident));
        // The block part follows the six process values and the device's own simulation dialog.
        for (const auto& [name, first] : {std::pair{"DTM_trend_menu", 6u}, std::pair{"DTM_simulation_menu", 1u}}) {
            const auto m = menu(name);
            const auto& items = m->getMenuItems()->items();
            for (std::size_t i = first; i < items.size(); ++i) {
                const Id listed = static_cast<Id>(items[i].definition()->getID());
                EXPECT_TRUE(validity_test::askValidity(ac(), listed)) << name << " ident " << ident << ": " << nameOf(listed);
            }
        }
        set(Id::phys_ident_number, CDDCommonVariant(0));
    }
}

// The observe, simulation and block pages of the blocks the profile lacks are invalid under it.
TEST_F(FunctionMenus, PagesOfBlocksOutsideTheProfileAreValidOnlyWithTheManufacturerIdent) {
    // The same four blocks that the profile outputs and profile simulations list.
    const std::set<int> profile = {5, 14, 6, 2};
    for (int ident : {0, 1}) {
        set(Id::phys_ident_number, CDDCommonVariant(ident));
        for (const BlockCase& b : kBlocks) {
            if (b.number == 1) continue;
            const std::string n = std::to_string(b.number);
            // A page is expected to be valid when the ident is not 0 or the block is in the
            // profile; block 12 is invalid at ident 0 and valid at 1.
            const bool expected = ident != 0 || profile.count(b.number) > 0;
            EXPECT_EQ(validity_test::askValidity(ac(), idOf("Page_display_func" + n + "_online")), expected) << n;
            EXPECT_EQ(validity_test::askValidity(ac(), idOf("DTM_simulation_func" + n + (b.totalizer ? "_TOT" : "_AI"))),
                      expected) << n;
        }
    }
    // Block 1 is skipped in the loop because it has no simulation page; its observe page is
    // checked here with ident still at 1, the last value set.
    EXPECT_TRUE(validity_test::askValidity(ac(), Id::Page_display_func1_online));
}

}  // namespace
}  // namespace online_menus_test
