// The family: a second, made-up instance row gives the same items as block 12 but for its ids
// and the values its row gives; the row checks catch ids of the wrong kind or block.
#include "analog_input_fixture.h"
#include "items/analog_input/block12.h"
#include "items/analog_input/block13.h"
#include "items/analog_input/block14.h"
#include "items/analog_input/block15.h"
#include "items/analog_input/block5.h"
#include "items/analog_input/block1.h"
#include "items/analog_input/block6.h"
#include "items/analog_input/steps.h"
#include "items/forms/forms.h"

namespace analog_input_test {
namespace {

using namespace dtm::items::analog_input;
using dtm::forms::EnumRow;
using dtm::forms::Op;
using dtm::forms::Step;

constexpr EnumRow kExtraUnits[] = {{1522, "a"sv, ""sv}, {1523, "b"sv, " b"sv}};
constexpr EnumRow kLastUnit[] = {{34405, "c"sv, ""sv}};
constexpr UnitRows kMadeUpUnitRows[] = {{1520, kExtraUnits}, {0, kLastUnit}};

// Block 13's ids with values of its own.
constexpr AnalogInput kMadeUp = [] {
    AnalogInput b = kBlock13;
    b.quantity = "Made-up quantity"sv;
    b.outValueLabel = "Made-up output value"sv;
    b.channel = {999, "Made-up channel"sv, ""sv};
    b.unitDefault = 1000;
    b.unitMaxEnumIndex = 0;
    b.unitRows = kMadeUpUnitRows;
    b.filterTimeDefault = 7;
    b.alarmMenusOnline = true;
    return b;
}();
static_assert(idsFitBlock(kMadeUp));

// ---- Row checks ----

constexpr AnalogInput withField(Id AnalogInputIds::*field, Id value, std::span<const Id> unnumbered = {}) {
    AnalogInput b = kBlock12;
    b.id.*field = value;
    b.unnumbered = unnumbered;
    return b;
}
constexpr Id kUnnumbered[] = {Id::Menu_S_Alarm};
static_assert(!idsFitBlock(withField(&AnalogInputIds::out_value, Id::func12_AI_out_unit_text) ), "listed twice");
static_assert(!idsFitBlock(withField(&AnalogInputIds::out_value, Id::func12_short)), "a collection, not a variable");
static_assert(!idsFitBlock(withField(&AnalogInputIds::out_value, Id::func13_AI_out_value)), "another block's");
static_assert(!idsFitBlock(withField(&AnalogInputIds::block, Id::function_block_1)), "block 1 is not block 12");
static_assert(!idsFitBlock(withField(&AnalogInputIds::Tab_s, Id::Menu_S_Alarm)), "a name without the number");
static_assert(hasBlockNumber("func12_AI_x", 12) && hasBlockNumber("AI_12_OUT", 12) && hasBlockNumber("value12", 12));
static_assert(!hasBlockNumber("func12_AI_x", 1) && !hasBlockNumber("func112", 12) && !hasBlockNumber("func1", 12));

TEST(RowChecks, AnIdWithoutTheNumberPassesOnlyAsAListedException) {
    // Menu_S_Alarm is a menu without a block number, as block 1's placeholders are variables without one.
    EXPECT_FALSE(idsFitBlock(withField(&AnalogInputIds::Tab_s, Id::Menu_S_Alarm)));
    EXPECT_TRUE(idsFitBlock(withField(&AnalogInputIds::Tab_s, Id::Menu_S_Alarm, kUnnumbered)));
}

// ---- Same template, other instance values ----

constexpr auto& kOurs = kSteps<kBlock12>;
constexpr auto& kTheirs = kSteps<kMadeUp>;

// Maps another instance's ids and instance texts back to block 12's.
struct ToBlock12 {
    const AnalogInput& row;

    Id operator()(Id id) const {
        const auto ours = idsOf(kBlock12.id);
        const auto theirs = idsOf(row.id);
        for (std::size_t i = 0; i < theirs.size(); ++i)
            if (theirs[i].id == id) return ours[i].id;
        return id;  // not an id of the block: the status procedure, for one
    }
    std::string_view operator()(std::string_view text) const {
        if (text == row.quantity) return kBlock12.quantity;
        if (text == row.outValueLabel) return kBlock12.outValueLabel;
        if (text == row.channel.description) return kBlock12.channel.description;
        return text;
    }
};

bool sameRows(std::span<const EnumRow> a, std::span<const EnumRow> b) {
    if (a.data() == b.data() && a.size() == b.size()) return true;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].value != b[i].value || a[i].description != b[i].description || a[i].help != b[i].help) return false;
    return true;
}

// Another instance's step as block 12's: its ids and texts mapped back.
bool sameStep(const Step& ours, const Step& theirs, const ToBlock12& map) {
    return ours.op == theirs.op && ours.a == theirs.a && ours.b == theirs.b && ours.n == theirs.n &&
           ours.m == theirs.m && ours.id == map(theirs.id) && ours.carries == theirs.carries &&
           ours.value().kind == theirs.value().kind && ours.value().i() == theirs.value().i() &&
           ours.value().d() == theirs.value().d() && ours.value().s() == theirs.value().s() &&
           ours.value().var == map(theirs.value().var) && ours.text() == map(theirs.text()) &&
           ours.text2() == theirs.text2() && ours.ids().size() == theirs.ids().size() &&
           sameRows(ours.list(), theirs.list());
}

using Stream = std::vector<Step>;

std::map<Id, Stream> byItem(std::span<const Step> stream, const ToBlock12* map) {
    std::map<Id, Stream> out;
    Id current{};
    for (const Step& s : stream) {
        if (s.op == Op::Item) current = map ? (*map)(s.id) : s.id;
        else out[current].push_back(s);
    }
    return out;
}

// Block 12's items whose steps differ in another instance beyond its ids and instance texts.
std::vector<std::string> differingItems(const AnalogInput& row, std::span<const Step> stream) {
    const ToBlock12 map{row};
    const auto ours = byItem(kOurs, nullptr);
    const auto theirs = byItem(stream, &map);
    EXPECT_EQ(ours.size(), 75u + 25u);
    std::vector<std::string> differing;
    std::size_t missing = 0;
    for (const auto& [id, steps] : ours) {
        if (!theirs.contains(id)) {
            differing.push_back("missing " + nameOf(id));
            ++missing;
            continue;
        }
        const Stream& other = theirs.at(id);
        bool same = steps.size() == other.size();
        for (std::size_t i = 0; same && i < steps.size(); ++i) same = sameStep(steps[i], other[i], map);
        if (!same) differing.push_back(nameOf(id));
    }
    EXPECT_EQ(theirs.size() + missing, ours.size());
    return differing;
}

const std::vector<std::string> kAlarmMenus = {"OnlineWindow_S_alarm_func12", "Page_alarm_hi_hi_alm_func12",
                                              "Page_alarm_hi_alm_func12",    "Page_alarm_lo_alm_func12",
                                              "Page_alarm_lo_lo_alm_func12", "Page_alarm_sum_func12"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Family, AMadeUpRowDiffersFromBlock12OnlyInItsInstanceValues) {
    // Default and bound of the channel and the unit, the unit rows, the filter time default,
    // and the access of the alarm menus: what the made-up row gives otherwise.
    const std::vector<std::string> differing =
        kAlarmMenus + std::vector<std::string>{"func12_AI_pv_ftime", "func12_AI_channel", "func12_AI_out_unit"};
    EXPECT_EQ(differingItems(kMadeUp, kTheirs), differing);
}

// The corrected volume flow, density, reference density and temperature blocks: their own channel and
// unit table, their alarm menus online; every other item as block 12's.
TEST(Family, TheInstancesDifferFromBlock12OnlyInChannelUnitAndAlarmMenus) {
    const std::vector<std::string> differing =
        kAlarmMenus + std::vector<std::string>{"func12_AI_channel", "func12_AI_out_unit"};
    EXPECT_EQ(differingItems(kBlock13, kSteps<kBlock13>), differing);
    EXPECT_EQ(differingItems(kBlock14, kSteps<kBlock14>), differing);
    EXPECT_EQ(differingItems(kBlock15, kSteps<kBlock15>), differing);
    // The temperature block also filters for one second by default.
    const std::vector<std::string> block6 = {"func12_AI_pv_ftime", "func12_AI_channel", "func12_AI_out_unit"};
    EXPECT_EQ(differingItems(kBlock6, kSteps<kBlock6>), kAlarmMenus + block6);
}

// Block 5: integer range defaults, its own unit default and no enumeration bound.
TEST(Family, Block5DiffersInRangeAndUnitDefaults) {
    const std::vector<std::string> differing =
        kAlarmMenus + std::vector<std::string>{"func12_AI_channel", "func12_AI_pv_upper_range_value",
                                               "func12_AI_pv_lower_range_value", "func12_AI_out_upper_range_value",
                                               "func12_AI_out_lower_range_value", "func12_AI_out_unit"};
    EXPECT_EQ(differingItems(kBlock5, kSteps<kBlock5>), differing);
}

// The first block: every menu offline, the channel on two menus and with a default, the
// hysteresis from the output range, integer range defaults and no unit enumeration bound.
TEST(Family, Block1DiffersInItsOwnShape) {
    const std::vector<std::string> differing = {
        "Page_diagnosis_func12", "OnlineWindow_S_alarm_func12", "Page_alarm_hi_hi_alm_func12",
        "Page_alarm_hi_alm_func12", "Page_alarm_lo_alm_func12", "Page_alarm_lo_lo_alm_func12",
        "Page_alarm_sum_func12", "Group_display_func12_in", "OnlineDialog_simulation_func12",
        "Page_simulation_input_func12", "Page_simulation_output_func12", "Tab_s_func12", "func12_AI_alarm_hys",
        "func12_AI_pv_ftime", "func12_AI_channel", "func12_AI_pv_upper_range_value",
        "func12_AI_pv_lower_range_value", "func12_AI_out_upper_range_value", "func12_AI_out_lower_range_value",
        "func12_AI_out_unit", "func12_AI_FSafeType"};
    EXPECT_EQ(differingItems(kBlock1, kSteps<kBlock1>), differing);
}

class MadeUpBlock : public ModuleTest {
protected:
    template <class T>
    std::unique_ptr<T> calcMadeUp(Id id) {
        static const std::vector<dtm::ItemBinding> bindings = dtm::forms::bindSteps(kTheirs);
        auto object = std::make_unique<T>(def(id));
        for (const dtm::ItemBinding& b : bindings)
            if (b.id == dtm::num(id)) b.calc(ac(), 0, object.get(), b.row);
        return object;
    }
};

TEST_F(MadeUpBlock, ShowsItsOwnValues) {
    set(Id::func13_AI_out_unit_text, CStrPP("own"));
    auto unit = calcMadeUp<CDDVariable>(Id::func13_AI_out_unit);
    std::vector<DDLong> codes = enumValues(*unit);
    ASSERT_EQ(codes.size(), 542u + 3u);
    EXPECT_EQ(codes[520], 1520);
    EXPECT_EQ(codes[521], 1522);
    EXPECT_EQ(codes[522], 1523);
    EXPECT_EQ(codes[523], 1551);
    EXPECT_EQ(std::vector<DDLong>(codes.end() - 3, codes.end()), (std::vector<DDLong>{1997, 34405, 1995}));
    EXPECT_EQ(unit->getTypeInfo()->enumerators().items().back().getDescription().str(), "own");
    EXPECT_EQ(unit->getTypeInfo()->defaultValue()->getInt(), 1000);
    EXPECT_EQ(unit->getTypeInfo()->maxEnumIndex(), 0);

    auto window = calcMadeUp<CDDMenu>(Id::OnlineWindow_S_alarm_func13);
    EXPECT_EQ(window->access(), ddAccessTypeOnline);
    EXPECT_EQ(window->label()->str(), "Made-up quantity");
    EXPECT_EQ(window->getMenuItems()->items().front().definition()->getName().str(), "Page_alarm_overview_func13");

    auto channel = calcMadeUp<CDDVariable>(Id::func13_AI_channel);
    EXPECT_EQ(enumValues(*channel), std::vector<DDLong>{999});
    EXPECT_EQ(calcMadeUp<CDDVariable>(Id::func13_AI_pv_ftime)->getTypeInfo()->defaultValue()->getInt(), 7);
}

}  // namespace
}  // namespace analog_input_test
