// Late block parameters and the alarm overview pages.
#include <algorithm>
#include <string>
#include <vector>

#include "built_module.h"

namespace {

using dtm::Id;
using Kind = CDDCommonVariant::Kind;

// The tests rely on calc, set, name and host().transcript from the shared-module fixture.
class Late : public testsupport::SharedModuleTest<> {};

// A float variable with a single range at index 0, which is why maxRangeNo is 0 and the range ends
// are read with at(0).
TEST_F(Late, OvervoltageTimeIsAFloatInMilliseconds) {
    const auto var = calc<CDDVariable>(Id::trans1_shot_time);
    EXPECT_EQ(var->label()->str(), "Overvolt.time  |de|\xDC" "bersp.Zeit Feld  |fr|Temps surtension champ  |it|Tempo pulizia");
    EXPECT_EQ(var->help()->str(), "Overvoltage time");
    const CDDType& type = *var->getTypeInfo();
    EXPECT_EQ(type.getCode(), ddVariableTypeFloat);
    EXPECT_EQ(type.displayFormat()->str(), "%G");
    EXPECT_EQ(type.editFormat()->str(), "%G");
    EXPECT_EQ(type.maxRangeNo(), 0);
    // The default reaches the type as an integer; the range ends are doubles.
    ASSERT_TRUE(type.defaultValue().has_value());
    EXPECT_EQ(type.defaultValue()->kind(), Kind::Int);
    // Although the kind is Int, the test expects getDouble to yield 1.0.
    EXPECT_EQ(type.defaultValue()->getDouble(), 1.0);
    EXPECT_EQ(type.minValues().at(0).kind(), Kind::Double);
    EXPECT_EQ(type.minValues().at(0).getDouble(), 0.0);
    EXPECT_EQ(type.maxValues().at(0).kind(), Kind::Double);
    EXPECT_EQ(type.maxValues().at(0).getDouble(), 100.0);
    EXPECT_EQ(var->constantUnit()->str(), "ms");
    EXPECT_TRUE(var->handling(ddVariableHandlingTypeRead));
    EXPECT_TRUE(var->handling(ddVariableHandlingTypeWrite));
}

// Each limit suffix has its expected default: the low limits expect -3.4e38, the high limits
// 3.4e38 and the hysteresis 0.5.
TEST_F(Late, TotalizerLimitsShowTwoDecimalsAndHaveNoRange) {
    struct { const char* value; double def; } cases[] = {
        {"lo_lo_lim", -3.4e38}, {"lo_lim", -3.4e38}, {"hi_lim", 3.4e38}, {"hi_hi_lim", 3.4e38}, {"alarm_hys", 0.5}};
    for (const auto& c : cases) {
        std::string first;  // the first totalizer's attributes, which the other two repeat
        for (const char* block : {"func2_TOT_", "func3_TOT_", "func4_TOT_"}) {
            // The item name is built by concatenation, for example "func3_TOT_" + "hi_lim" gives
            // "func3_TOT_hi_lim". findItem then returns the number that is cast to Id.
            const std::string item = std::string(block) + c.value;
            SCOPED_TRACE(item);
            const auto var = calc<CDDVariable>(static_cast<Id>(dtm::findItem(item)));
            // Calculating a limit makes no host call.
            EXPECT_TRUE(host().transcript.empty());
            const CDDType& type = *var->getTypeInfo();
            EXPECT_EQ(type.getCode(), ddVariableTypeFloat);
            // The display format is compared verbatim, without a leading percent sign, while the
            // edit format keeps "%G".
            EXPECT_EQ(type.displayFormat()->str(), ".2f");
            EXPECT_EQ(type.editFormat()->str(), "%G");
            EXPECT_EQ(type.maxRangeNo(), -1);
            EXPECT_TRUE(type.minValues().empty());
            ASSERT_TRUE(type.defaultValue().has_value());
            EXPECT_EQ(type.defaultValue()->kind(), Kind::Double);
            EXPECT_EQ(type.defaultValue()->getDouble(), c.def);  // exactly, not a float maximum
            EXPECT_FALSE(var->constantUnit().has_value());
            EXPECT_TRUE(var->handling(ddVariableHandlingTypeRead));
            EXPECT_TRUE(var->handling(ddVariableHandlingTypeWrite));
            // Joining the label and help with "/" makes texts non-empty even when both are empty.
            // So first is captured only for func2, and func3 and func4 are compared against it.
            // first is reset for each limit suffix.
            const std::string texts = var->label()->str() + "/" + var->help()->str();
            if (first.empty()) first = texts;
            EXPECT_EQ(texts, first);
        }
    }
}

// Each row holds a channel, the variant written to phys_measid beforehand, the enumerator values
// expected in order, and the post-edit method names. An empty list means actions are not checked.
TEST_F(Late, TotalizerChannelsOfferTheQuantitiesTheVariantMeasures) {
    struct { Id channel; int measid; std::vector<DDLong> values; std::vector<std::string> actions; } cases[] = {
        {Id::func2_TOT_channel, 1, {0, 277, 273, 398},
         {"method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new", "method_save_and_restore_tot1_units"}},
        {Id::func3_TOT_channel, 4, {0, 277, 273},
         {"method_integer_sync__func3_TOT_channel_WITH_func3_TOT_channel_new", "method_save_and_restore_tot2_units"}},
        {Id::func3_TOT_channel, 1, {0, 273}, {}},
        {Id::func4_TOT_channel, 8, {0, 277, 273},
         {"method_integer_sync__func4_TOT_channel_WITH_func4_TOT_channel_new", "method_save_and_restore_tot3_units"}},
        {Id::func4_TOT_channel, 1, {0, 273}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.channel) + " with variant " + std::to_string(c.measid));
        set(Id::phys_measid, c.measid);
        const auto var = calc<CDDVariable>(c.channel);
        // Only the later two ask for the variant, once per request.
        EXPECT_EQ(host().transcript.size(), c.channel == Id::func2_TOT_channel ? 0u : 2u);
        const CDDType& type = *var->getTypeInfo();
        EXPECT_EQ(type.size(), 2);
        EXPECT_EQ(type.maxEnumIndex(), 0);
        // Every row expects 273 as the default, and 273 is present in every expected value list.
        EXPECT_EQ(type.defaultValue()->getDouble(), 273.0);
        std::vector<DDLong> values;
        for (const CDDEnumerator& e : type.enumerators().items()) {
            values.push_back(e.getValue());
            EXPECT_EQ(e.getHelp().str(), "");
        }
        // Order matters. For example, func3 with variant 4 must give {0, 277, 273}, but with
        // variant 1 only {0, 273}.
        EXPECT_EQ(values, c.values);
        // Rows without expected actions skip the action check entirely rather than asserting that
        // there are none.
        if (c.actions.empty()) continue;
        std::vector<std::string> actions;
        for (const CDDDefinition& d : var->actions(CDDVariable::PostEdit)->items()) actions.push_back(d.getName().str());
        EXPECT_EQ(actions, c.actions);
    }
}

// One alarm overview page, the collection its entries are described by, the name prefix of its
// block's variables, and whether the page is expected to carry help.
struct OverviewCase {
    Id page, blank;
    const char* prefix;  // of the block's variables
    bool help;
};

// Totalizer limits run downwards in id order; the page still starts with high-high.
const OverviewCase kOverviews[] = {
    {Id::Page_alarm_overview_func1, Id::func1_blank, "func1_AI_", true},
    {Id::Page_alarm_overview_func2, Id::func2_blank, "func2_TOT_", false},
    {Id::Page_alarm_overview_func3, Id::func3_blank, "func3_TOT_", false},
    {Id::Page_alarm_overview_func4, Id::func4_blank, "func4_TOT_", false},
    {Id::Page_alarm_overview_func5, Id::func5_blank, "func5_AI_", false},
    {Id::Page_alarm_overview_func6, Id::func6_blank, "func6_AI_", false},
    {Id::Page_alarm_overview_func12, Id::func12_blank, "func12_AI_", true},
    {Id::Page_alarm_overview_func13, Id::func13_blank, "func13_AI_", true},
    {Id::Page_alarm_overview_func14, Id::func14_blank, "func14_AI_", true},
    {Id::Page_alarm_overview_func15, Id::func15_blank, "func15_AI_", true},
};

TEST_F(Late, AlarmOverviewPagesShowLimitStateAndValuePerRow) {
    for (const OverviewCase& c : kOverviews) {
        SCOPED_TRACE(name(c.page));
        // The host holds the block's collection as the module describes it.
        const auto blank = calc<CDDCollection>(c.blank);
        // The calculated collection is stored in the host, so that the page calculation can fetch
        // member descriptions from it through getCollectionObject and getCollectionMember.
        host().putCollectionObject(*blank);
        auto page = calc<CDDMenu>(c.page);
        EXPECT_TRUE(page->getAttributesAvailable());
        EXPECT_EQ(page->access(), ddAccessTypeOnline);
        EXPECT_EQ(page->label()->str(), "Overview  |de|\xDC" "bersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis");
        // Only the first 56 characters are compared, which is exactly the length of the quoted
        // text including its trailing blank.
        if (c.help)
            EXPECT_EQ(page->help()->str().substr(0, 56), "Column 1: limit, column 2: state, column 3: alarm value ");
        else
            EXPECT_FALSE(page->help().has_value());
        const auto& items = page->getMenuItems()->items();
        // Twelve entries are expected, four rows of three: the limit, then the alarm state, then
        // the alarm value.
        ASSERT_EQ(items.size(), 12u);
        const std::string prefix = c.prefix;
        const char* rows[] = {"hi_hi", "hi", "lo", "lo_lo"};
        for (int r = 0; r < 4; ++r) {
            // Row r starts at index 3r. For example, r = 2 gives items[6], which must be prefix +
            // "lo_lim".
            const CDDMenuItem& limit = items[3 * r];
            EXPECT_EQ(limit.definition()->getName().str(), prefix + rows[r] + "_lim");
            // The limits are read-only and have no description of their own.
            EXPECT_TRUE(limit.qualification().getBit(ddMenuItemQualificationTypeReadOnly));
            EXPECT_FALSE(limit.description().has_value());
            for (int k = 1; k <= 2; ++k) {
                const CDDMenuItem& entry = items[3 * r + k];
                const std::string member = std::string(rows[r]) + (k == 1 ? "_alm_state" : "_alm_value");
                EXPECT_EQ(entry.definition()->getName().str(), prefix + member);
                EXPECT_FALSE(entry.qualification().getBit(ddMenuItemQualificationTypeReadOnly));
                // A state or value entry takes its description from the matching member of the
                // collection. For example, r = 0, k = 2 looks up "hi_hi_alm_value".
                EXPECT_EQ(entry.description()->str(),
                          blank->getMemberSet()->getItem(CStrPP(member))->getDescription().str());
                EXPECT_EQ(entry.help()->str(), "");
            }
        }
        const auto& t = host().transcript;
        auto count = [&](const char* op) { return std::ranges::count_if(t, [&](const auto& call) { return call.op == op; }); };
        // The three counts add up to 48, the total checked below, so the page calculation makes no
        // other kind of host call.
        EXPECT_EQ(count("getDefinitionContainer"), 24);
        EXPECT_EQ(count("getCollectionObject"), 16);
        EXPECT_EQ(count("getCollectionMember"), 8);
        EXPECT_EQ(t.size(), 48u);
    }
}

}  // namespace
