// The first block's own shape: an unbounded hysteresis defaulting to a hundredth of the output
// range, a channel that defaults to its one value, and every menu offline.
#include "analog_input_fixture.h"
#include "items/analog_input/block1.h"

namespace analog_input_test {
namespace {

using dtm::items::analog_input::kBlock1;

// Wraps testsupport::entryNames so each test can list a menu's entries by name.
class FirstBlock : public ModuleTest {
protected:
    static std::vector<std::string> entries(const CDDMenu& menu) { return testsupport::entryNames(menu); }
};

// The output range bounds to set, and the hysteresis default that this range should produce.
struct RangeCase {
    float lower, upper;
    double hysteresis;
};

TEST_F(FirstBlock, HysteresisDefaultsToAHundredthOfTheOutputRangeWithoutBounds) {
    const RangeCase cases[] = {{0, 100, 1.0}, {4, 20, 0.16}, {100, 0, -1.0}, {5, 5, 0.0}};
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.upper);
        set(Id::func1_AI_out_lower_range_value, c.lower);
        set(Id::func1_AI_out_upper_range_value, c.upper);
        set(Id::func1_AI_alarm_hys, 1.5f);
        set(Id::func1_AI_out_decimal_point, 2);
        auto hys = variable(Id::func1_AI_alarm_hys);
        // Calculation reads the lower bound, the upper bound, the hysteresis twice and then the
        // decimal point, in that order; an added or reordered read fails here.
        EXPECT_EQ(host().transcript, readsOf({Id::func1_AI_out_lower_range_value, Id::func1_AI_out_upper_range_value,
                                              Id::func1_AI_alarm_hys, Id::func1_AI_alarm_hys,
                                              Id::func1_AI_out_decimal_point}));
        EXPECT_NEAR(hys->getTypeInfo()->defaultValue()->getDouble(), c.hysteresis, 1e-6);
        // A maxRangeNo of -1 together with empty min and max lists means the hysteresis has no
        // bounds at all.
        EXPECT_EQ(hys->getTypeInfo()->maxRangeNo(), -1);
        EXPECT_TRUE(hys->getTypeInfo()->minValues().empty());
        EXPECT_TRUE(hys->getTypeInfo()->maxValues().empty());
        EXPECT_EQ(display(*hys), ".2f");
        EXPECT_EQ(postEdit(*hys), std::vector<std::string>{"method_check_func1_AI_alarm_hys"});
    }
}

// The channel has a single enumerator, 273, which is also its default; the enumeration bound is 0.
TEST_F(FirstBlock, ChannelDefaultsToItsOneValue) {
    auto channel = variable(Id::func1_AI_channel);
    EXPECT_EQ(enumValues(*channel), std::vector<DDLong>{273});
    EXPECT_EQ(channel->getTypeInfo()->maxEnumIndex(), 0);
    EXPECT_EQ(channel->getTypeInfo()->defaultValue()->getInt(), 273);
}

// The fail-safe mode offers 0, 1 and 2, defaults to 1 and has no help text.
TEST_F(FirstBlock, FailSafeModeKeepsTheLastValueByDefault) {
    auto mode = variable(Id::func1_AI_FSafeType);
    EXPECT_EQ(enumValues(*mode), (std::vector<DDLong>{0, 1, 2}));
    EXPECT_EQ(mode->getTypeInfo()->maxEnumIndex(), 0);
    EXPECT_EQ(mode->getTypeInfo()->defaultValue()->getInt(), 1);
    EXPECT_FALSE(mode->help().has_value());
}

// Every menu id of block 1 except Page_alarm_overview must calculate as offline; 25 menus are
// checked.
TEST_F(FirstBlock, EveryMenuIsOfflineAndTheChannelIsShown) {
    const auto ids = dtm::items::analog_input::idsOf(kBlock1.id);
    int menus = 0;
    for (const auto& item : ids) {
        if (item.kind != dtm::ItemKind::Menu || item.id == kBlock1.id.Page_alarm_overview) continue;
        ++menus;
        SCOPED_TRACE(nameOf(item.id));
        EXPECT_EQ(calc<CDDMenu>(item.id)->access(), ddAccessTypeOffline);
    }
    EXPECT_EQ(menus, 25);
    EXPECT_EQ(entries(*calc<CDDMenu>(Id::Group_display_func1_in)),
              (std::vector<std::string>{"func1_AI_channel (ro)", "func1_AI_simulation_enabled (ro)"}));
    const std::vector<std::string> tab = entries(*calc<CDDMenu>(Id::Tab_s_func1));
    ASSERT_EQ(tab.size(), 11u);
    // Only the first four of the tab's eleven entries are pinned, beginning with the static
    // revision and the channel.
    EXPECT_EQ(std::vector<std::string>(tab.begin(), tab.begin() + 4),
              (std::vector<std::string>{"func1_AI_st_rev", "func1_AI_channel", "func1_AI_out_unit",
                                        "func1_AI_out_unit_text"}));
}

// Blocks 1 and 5 keep block number 1 whatever ident number the device uses.
TEST_F(FirstBlock, BlocksOneAndFiveKeepTheirNumberWithoutAskingTheHost) {
    // For ident numbers 0, 1 and 2, blocks 1 and 5 both report block type 2 and number 1. The
    // empty transcript shows these attributes are calculated without asking the host anything, so
    // phys_ident_number is never read.
    for (int ident : {0, 1, 2}) {
        set(Id::phys_ident_number, CDDCommonVariant(ident));
        for (Id id : {Id::function_block_1, Id::function_block_5}) {
            auto block = std::make_unique<CDDBlock>(def(id), ddBlockKind0);
            host().transcript.clear();
            ac().calculateAttributes(0, block.get());
            ASSERT_TRUE(block->getAttributesAvailable());
            EXPECT_EQ(block->blockType(), std::optional<int>(2));
            EXPECT_EQ(block->number(), std::optional<DDLong>(1));
            EXPECT_TRUE(host().transcript.empty());
        }
    }
}

}  // namespace
}  // namespace analog_input_test
