// Block 12's menus and pages: access, titles and entries.
#include <optional>

#include "analog_input_fixture.h"

namespace analog_input_test {
namespace {

struct MenuCase {
    Id menu;
    std::optional<enumDDAccessType> access;
    std::vector<std::string> entries;  // read-only entries end in " (ro)"
};

class MenusTest : public ModuleTest {
protected:
    // Flattens a menu into the strings its case lists are written in, so one vector comparison
    // checks entry order, names and read-only marks together.
    static std::vector<std::string> entries(const CDDMenu& menu) { return testsupport::entryNames(menu); }
};

TEST_F(MenusTest, AccessAndEntries) {
    constexpr auto online = ddAccessTypeOnline;
    constexpr auto offline = ddAccessTypeOffline;
    // An access of std::nullopt means the menu sets no access at all, which is a different outcome
    // from either online or offline.
    const MenuCase cases[] = {
        {Id::Val_func12_out_display, offline, {"func12_AI_out_value"}},
        {Id::BarVal_out_display_func12, offline,
         {"func12_AI_out_value (ro)", "func12_AI_out_lower_range_value (ro)", "func12_AI_out_upper_range_value (ro)"}},
        {Id::Page_diagnosis_func12, online,
         {"func12_AI_blk_object", "func12_AI_blk_parent_class", "func12_AI_blk_class", "func12_AI_blk_dd_reference",
          "func12_AI_blk_dd_rev", "func12_AI_blk_profile", "func12_AI_blk_profile_rev", "func12_AI_st_rev",
          "func12_AI_actual_mode", "func12_AI_simulation_enabled (ro)"}},
        {Id::OnlineWindow_S_alarm_func12, std::nullopt,
         {"Page_alarm_overview_func12", "Page_alarm_sum_func12", "Page_alarm_hi_hi_alm_func12",
          "Page_alarm_hi_alm_func12", "Page_alarm_lo_alm_func12", "Page_alarm_lo_lo_alm_func12"}},
        {Id::Page_alarm_lo_alm_func12, std::nullopt,
         {"func12_AI_lo_alm_unacknowledged", "func12_AI_lo_alm_state", "func12_AI_lo_alm_subcode",
          "func12_AI_lo_lim (ro)", "func12_AI_lo_alm_value"}},
        {Id::Page_alarm_sum_func12, std::nullopt,
         {"func12_AI_current_state_alarm_sum", "func12_AI_unacknowledged_state_alarm_sum",
          "func12_AI_unreported_state_alarm_sum", "func12_AI_disabled_state_alarm_sum"}},
        {Id::Group_display_func12, offline,
         {"BarVal_out_display_func12", "func12_AI_out_status_quality (ro)", "func12_AI_out_status_limit (ro)"}},
        {Id::Group_display_func12_in, offline, {"func12_AI_simulation_enabled (ro)"}},
        {Id::OnlineDialog_simulation_func12, online, {"Page_simulation_input_func12", "Page_simulation_output_func12"}},
        {Id::Page_simulation_output_func12, online,
         {"func12_AI_target_mode", "func12_AI_actual_mode", "func12_AI_out_value", "func12_AI_out_status_quality",
          "func12_AI_out_status_limit"}},
        {Id::Group_simulate_input_func12, offline,
         {"func12_AI_simulate_value", "func12_AI_simulate_status_quality", "func12_AI_simulate_status_limit"}},
        {Id::Tab_s_func12, offline,
         {"func12_AI_st_rev", "func12_AI_out_unit", "func12_AI_out_unit_text", "func12_AI_pv_ftime",
          "Tab_s_func12_batch", "Tab_s_func12_pv_range", "Tab_s_func12_outscale", "Tab_s_func12_limits",
          "Tab_s_func12_FSafe", "Tab_s_func12_interface"}},
        {Id::Tab_s_func12_limits, offline,
         {"func12_AI_lo_lo_lim", "func12_AI_lo_lim", "func12_AI_hi_lim", "func12_AI_hi_hi_lim", "func12_AI_alarm_hys"}},
        {Id::Tab_s_func12_interface, offline, {"func12_AI_out_decimal_point"}},
    };
    for (const MenuCase& c : cases) {
        // Every check below runs in one loop, so the trace tags each failure with the menu it came
        // from.
        SCOPED_TRACE(name(c.menu));
        auto menu = calc<CDDMenu>(c.menu);
        EXPECT_TRUE(menu->getAttributesAvailable());
        // Compares optionals, so a menu that sets an access fails a case expecting nullopt, and
        // the reverse fails as well.
        EXPECT_EQ(menu->access(), c.access);
        EXPECT_EQ(entries(*menu), c.entries);
        // None of these menus needs a host call to build its entries; an entry that read a value
        // or collection would leave calls in the transcript.
        EXPECT_TRUE(host().transcript.empty());
    }
}

TEST_F(MenusTest, SevenMenusCarryTheMeasuredQuantityAndOnlyTheValueViewsAHelp) {
    // Walks every numeric id from func12 up to Tab_s_func12_interface and casts each back to Id,
    // so this relies on block 12's items being numbered in one run; other item kinds in the run
    // are skipped below.
    for (Id id = Id::func12; dtm::num(id) <= dtm::num(Id::Tab_s_func12_interface); id = static_cast<Id>(dtm::num(id) + 1)) {
        if (dtm::itemKind(dtm::num(id)) != dtm::ItemKind::Menu) continue;
        SCOPED_TRACE(name(id));
        auto menu = calc<CDDMenu>(id);
        // An exact comparison, including the two blanks before the German part, so a label that
        // differs only in spacing counts as not carrying the quantity.
        const bool quantity = menu->label()->str() == "Volume flow  |de|Volumenfluss";
        const bool titled = id == Id::Val_func12_out_display || id == Id::Page_diagnosis_func12 ||
                            id == Id::OnlineWindow_S_alarm_func12 || id == Id::Page_display_func12 ||
                            id == Id::Group_display_func12 || id == Id::OnlineDialog_simulation_func12 ||
                            id == Id::Tab_s_func12;
        // Holds both ways: the seven listed menus must carry the quantity label, and no other menu
        // may.
        EXPECT_EQ(quantity, titled);
        const bool valueView = id == Id::Val_func12_out_display || id == Id::BarVal_out_display_func12;
        // Only the two value views may define a help; a help on any other menu fails this check,
        // as does a missing one on either view.
        EXPECT_EQ(menu->help().has_value(), valueView);
    }
}

TEST_F(MenusTest, AlarmSumEntryComesFromTheShortView) {
    auto menu = calc<CDDMenu>(Id::Group_display_func12_out, 3);
    // ASSERT, so the entry lookup below never indexes past a shorter list.
    ASSERT_EQ(menu->getMenuItems()->items().size(), 4u);
    // Building this menu asks the host for the func12_short collection twice and for its alarm_sum
    // member once, with a getDefinitionContainer call before each request.
    EXPECT_EQ(host().transcript, (Calls{{"getDefinitionContainer", ""},
                                        {"getCollectionObject", "func12_short"},
                                        {"getDefinitionContainer", ""},
                                        {"getCollectionMember", "func12_short.alarm_sum"},
                                        {"getDefinitionContainer", ""},
                                        {"getCollectionObject", "func12_short"}}));
    // The second of the four entries is a read-only status variable.
    EXPECT_EQ(entries(*menu)[1], "func12_AI_out_status_quality (ro)");
}

}  // namespace
}  // namespace analog_input_test
