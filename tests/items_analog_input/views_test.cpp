// Block 12's views: members, their items and descriptions, and the menu entry taken from one.
#include "analog_input_fixture.h"

namespace analog_input_test {
namespace {

// One row per collection member: the member's name, the name of the item it denotes, and its
// description text. operator== and PrintTo below let EXPECT_EQ compare whole vectors of rows and
// print a failing row as "name=item (description)".
struct MemberCase {
    std::string name, item, description;
};

class ViewsTest : public ModuleTest {
protected:
    // Calculates the collection's attributes and checks that they are complete, that the label is
    // empty, that no host call was made and that every member's help is empty. It then returns one
    // row per member in the member set's order. Because these are EXPECT checks, a failing check
    // is reported and the rows are still returned, so the caller's comparison also runs.
    static std::vector<MemberCase> members(Id collection) {
        auto c = calc<CDDCollection>(collection);
        EXPECT_TRUE(c->getAttributesAvailable());
        EXPECT_EQ(c->label()->str(), "");
        EXPECT_TRUE(host().transcript.empty());
        std::vector<MemberCase> out;
        for (const CDDMember& m : c->memberSet()->items()) {
            EXPECT_EQ(m.getHelp().str(), "") << m.getName().str();
            out.push_back({m.getName().str(), m.getDefinition().getName().str(), m.getDescription().str()});
        }
        return out;
    }
};

// Defined in the same namespace as MemberCase so that argument-dependent lookup finds it, and
// finds PrintTo, when gtest compares and prints these rows.
bool operator==(const MemberCase& a, const MemberCase& b) {
    return a.name == b.name && a.item == b.item && a.description == b.description;
}
void PrintTo(const MemberCase& m, std::ostream* os) { *os << m.name << "=" << m.item << " (" << m.description << ")"; }

// Language sections are marked "|de|", "|fr|" and so on, with two blanks before each marker, as
// the tests compare the texts byte for byte.
const std::string kQuantity = "Volume flow  |de|Volumenfluss";
const std::string kOutput = "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
const std::string kAlarmSummary =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada";

// The full view gives all four of its members the quantity's description, while the short view
// holds only the alarm sum, under its own description.
TEST_F(ViewsTest, TheViewNamesItsItemsByTheMeasuredQuantity) {
    EXPECT_EQ(members(Id::func12), (std::vector<MemberCase>{{"actual_mode", "func12_AI_actual_mode", kQuantity},
                                                            {"simulation_enabled", "func12_AI_simulation_enabled", kQuantity},
                                                            {"out", "func12_AI_out_value", kQuantity},
                                                            {"simulate_value", "func12_AI_simulate_value", kQuantity}}));
    EXPECT_EQ(members(Id::func12_short),
              (std::vector<MemberCase>{{"alarm_sum", "func12_AI_current_state_alarm_sum", kAlarmSummary}}));
}

// Eleven members: three process members, then four alarm states, then four alarm values. Index 6
// is hi_hi_alm_state, and index 9 is hi_alm_value, whose description is probed.
TEST_F(ViewsTest, TheBlankViewHoldsTheAlarmStatesThenTheAlarmValues) {
    const auto blank = members(Id::func12_blank);
    ASSERT_EQ(blank.size(), 11u);
    std::vector<std::string> names;
    for (const MemberCase& m : blank) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"actual_mode", "simulation_enabled", "out", "lo_lo_alm_state",
                                               "lo_alm_state", "hi_alm_state", "hi_hi_alm_state", "lo_lo_alm_value",
                                               "lo_alm_value", "hi_alm_value", "hi_hi_alm_value"}));
    EXPECT_EQ(blank[2], (MemberCase{"out", "func12_AI_out_value", kOutput}));
    EXPECT_EQ(blank[6].item, "func12_AI_hi_hi_alm_state");
    // Two blanks inside the Italian part, as the device has it.
    EXPECT_NE(blank[9].description.find("|it|Valore di uscita superiore  avviso  |es|"), std::string::npos);
}

// The calculated short view is handed to the host first, so that the menu calculated afterwards
// can take the fourth entry's texts from that view's member. The entry shows the alarm-sum item,
// the member's description and an empty help.
TEST_F(ViewsTest, TheDisplayGroupShowsTheAlarmSumUnderTheMembersDescription) {
    auto view = calc<CDDCollection>(Id::func12_short);
    host().putCollectionObject(*view);
    auto menu = calc<CDDMenu>(Id::Group_display_func12_out);
    const CDDMenuItem& entry = menu->getMenuItems()->items().at(3);
    EXPECT_EQ(entry.definition()->getName().str(), "func12_AI_current_state_alarm_sum");
    EXPECT_EQ(entry.description()->str(), kAlarmSummary);
    EXPECT_EQ(entry.help()->str(), "");
}

}  // namespace
}  // namespace analog_input_test
