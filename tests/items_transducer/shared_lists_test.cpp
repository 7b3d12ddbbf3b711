// The lists later blocks reuse: one check each, and that the transducer's items carry them.
#include <algorithm>
#include <set>

#include "items/shared/fragments.h"
#include "items/shared/units.h"
#include "transducer_fixture.h"

namespace transducer_test {
namespace {

namespace shared = dtm::items::shared;
using dtm::forms::EnumRow;

// Collects each row's value in table order, so comparing the result with a literal vector checks
// both which codes a table holds and their order.
std::vector<DDLong> codes(std::span<const EnumRow> rows) {
    std::vector<DDLong> out;
    for (const EnumRow& r : rows) out.push_back(r.value);
    return out;
}

// Linear search that returns a pointer to the first row whose value equals code, pointing into the
// rows the span views, or nullptr when no row matches; the tests compare with nullptr to prove a
// code is absent.
const EnumRow* find(std::span<const EnumRow> rows, DDLong code) {
    for (const EnumRow& r : rows)
        if (r.value == code) return &r;
    return nullptr;
}

// Duplicate values collapse in the set, so the two sizes differ exactly when some code repeats;
// for example, codes {1, 2, 2} give a set of size 2 against 3. An empty table counts as unique.
bool unique(std::span<const EnumRow> rows) {
    const std::vector<DDLong> c = codes(rows);
    return std::set<DDLong>(c.begin(), c.end()).size() == c.size();
}

class SharedListsTest : public ModuleTest {
protected:
    // The enumerators an item ends up with, as (value, description, help).
    static void expectCarries(Id id, std::span<const EnumRow> rows) {
        // Labels every failure below with the item's name, because one test can run this helper
        // for several items.
        SCOPED_TRACE(name(id));
        auto var = variable(id);
        const auto& items = var->getTypeInfo()->enumerators().items();
        // A fatal assertion here returns only from this helper, so on a size mismatch the row loop
        // is skipped rather than indexing past the shorter list, and the calling test continues
        // with its next check.
        ASSERT_EQ(items.size(), rows.size());
        // Enumerator i must match table row i in value, description and help, so the order of the
        // rows matters as well as their content.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(items[i].getValue(), rows[i].value);
            EXPECT_EQ(items[i].getDescription().str(), rows[i].description);
            EXPECT_EQ(items[i].getHelp().str(), rows[i].help);
        }
    }
};

TEST_F(SharedListsTest, ModeCodesAreSingleBitsAndTheirParts) {
    EXPECT_EQ(codes(shared::kModeCodes), (std::vector<DDLong>{2, 8, 16, 32, 128}));
    // x & (x - 1) clears the lowest set bit, so the result is zero only when x has a single bit:
    // 16 & 15 is 0, while 24 & 23 is 16 and would fail with 24 streamed into the message.
    for (const EnumRow& r : shared::kModeCodes) EXPECT_EQ(r.value & (r.value - 1), 0) << r.value;
    // Both sublists are drawn from the full list: kModeAutoMan holds 8 and 16, and kModeAuto holds
    // only 8; the next three lines check that each list ends up on its own mode item.
    EXPECT_EQ(codes(shared::kModeAutoMan), (std::vector<DDLong>{8, 16}));
    EXPECT_EQ(codes(shared::kModeAuto), (std::vector<DDLong>{8}));
    expectCarries(Id::trans1_target_mode, shared::kModeAutoMan);
    expectCarries(Id::trans1_actual_mode, shared::kModeCodes);
    expectCarries(Id::trans1_normal_mode, shared::kModeAuto);
}

TEST_F(SharedListsTest, AlarmSumsDeclareNoAlarmAndParameterModification) {
    EXPECT_EQ(codes(shared::kAlarmSumCodes), (std::vector<DDLong>{0, 0x8000}));
    for (Id id : {Id::trans1_current_state_alarm_sum, Id::trans1_unacknowledged_state_alarm_sum,
                  Id::trans1_unreported_state_alarm_sum, Id::trans1_disabled_state_alarm_sum}) {
        auto var = variable(id);
        // Only the count and the second bit enumerator's description are compared with the
        // calculated items; entry 0, code 0, is checked only in the shared table above.
        ASSERT_EQ(var->getTypeInfo()->bitEnumerators().items().size(), 2u);
        EXPECT_EQ(var->getTypeInfo()->bitEnumerators().items()[1].getDescription().str(),
                  shared::kAlarmSumCodes[1].description);
    }
}

TEST_F(SharedListsTest, ProfilesHaveNoGermanPart) {
    EXPECT_EQ(codes(shared::kProfiles), (std::vector<DDLong>{0x4001, 0x4002, 0x4081, 0x4082}));
    // A "|de|" marker anywhere in any profile description fails that row.
    for (const EnumRow& r : shared::kProfiles) EXPECT_EQ(r.description.find("|de|"), std::string_view::npos);
    expectCarries(Id::trans1_blk_profile, shared::kProfiles);
}

TEST_F(SharedListsTest, CommonBlockClassesCloseTheClassList) {
    EXPECT_EQ(codes(shared::kCommonBlockClasses), (std::vector<DDLong>{250, 251, 252, 253}));
    set(Id::trans1_blk_parent_class, 3);
    // The class list is calculated after the parent class is set to 3, so the checks below run
    // against the list for that parent.
    auto var = variable(Id::trans1_blk_class);
    const auto& items = var->getTypeInfo()->enumerators().items();
    // Ensures that items.size() - 4 cannot wrap before it is used as an index.
    ASSERT_GE(items.size(), 4u);
    // The four common classes must close the list in table order: the first of them sits four from
    // the end and the last at the back. Only these two descriptions are compared.
    EXPECT_EQ(items[items.size() - 4].getDescription().str(), shared::kCommonBlockClasses[0].description);
    EXPECT_EQ(items.back().getDescription().str(), shared::kCommonBlockClasses[3].description);
}

TEST_F(SharedListsTest, StatusQualityDecodesTheStatusByte) {
    const std::span<const EnumRow> quality = shared::kStatusQuality;
    // 25 rows: nine Good, eight Uncertain and eight Bad, as the expected list below spells out.
    ASSERT_EQ(quality.size(), 25u);
    EXPECT_TRUE(unique(quality));
    // Good (0b10xxxx), then Uncertain (0b01xxxx), then Bad (0b00xxxx), each ascending.
    std::vector<DDLong> expected = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(codes(quality), expected);
    for (const EnumRow& r : quality) EXPECT_EQ(r.help, "");
    // The quality is the status byte shifted right by two.
    EXPECT_EQ(find(quality, 0x80 >> 2)->description.substr(0, 6), "Good  ");
    EXPECT_EQ(find(quality, 0x1F >> 2)->description.substr(0, 19), "Bad: out of service");
    // 0x9C >> 2 is 39, which falls in the gap between Good codes 38 and 40, and 0x60 >> 2 is 24,
    // one past the last Uncertain code 23, so neither may be found.
    EXPECT_EQ(find(quality, 0x9C >> 2), nullptr);
    EXPECT_EQ(find(quality, 0x60 >> 2), nullptr);
    expectCarries(Id::trans1_volume_flow_status_quality, quality);
    expectCarries(Id::trans1_sampling_freq_status_quality, quality);
}

TEST_F(SharedListsTest, StatusLimitDecodesTheLowBits) {
    const std::span<const EnumRow> limit = shared::kStatusLimit;
    EXPECT_EQ(codes(limit), (std::vector<DDLong>{0, 1, 2, 3}));
    // The limit is the two low bits of the status byte: 0x80 & 3 is 0 and 0x1F & 3 is 3, the first
    // and last limit codes.
    EXPECT_EQ(find(limit, 0x80 & 3)->description, "OK  |fr|OK  |it|OK  |es|OK");
    EXPECT_EQ(find(limit, 0x1F & 3)->description.substr(0, 14), "Value constant");
    expectCarries(Id::trans1_volume_flow_status_limit, limit);
    expectCarries(Id::trans1_sampling_freq_status_limit, limit);
    // The limit carries the quality's help.
    EXPECT_EQ(variable(Id::trans1_volume_flow_status_limit)->help()->str(),
              variable(Id::trans1_volume_flow_status_quality)->help()->str());
}

// One unit selector to check: the item, the shared table it must carry, the expected table size, a
// default code that must be in the table and equal the item's calculated default, and the expected
// leading codes.
struct UnitTableCase {
    Id selector;
    std::span<const EnumRow> table;
    std::size_t count;
    DDLong defaultCode;
    std::vector<DDLong> firstCodes;
};

TEST_F(SharedListsTest, UnitTablesKeepTheDeviceOrder) {
    const UnitTableCase cases[] = {
        {Id::trans1_volume_flow_units, shared::kVolumeFlowUnits, 85, 1349, {1511, 1512, 1513, 1514, 32768}},
        {Id::trans1_temperature_units, shared::kTemperatureUnits, 4, 1001, {1000, 1001, 1002, 1003}},
        {Id::trans1_mass_flow_units, shared::kMassFlowUnits, 24, 1324, {1318, 1319}},
        {Id::trans1_density_units, shared::kDensityUnits, 20, 1103, {1100, 34817, 1099, 1103}},
    };
    for (const UnitTableCase& c : cases) {
        SCOPED_TRACE(name(c.selector));
        EXPECT_EQ(c.table.size(), c.count);
        EXPECT_TRUE(unique(c.table));
        EXPECT_NE(find(c.table, c.defaultCode), nullptr);
        // Compares firstCodes with the same number of leading table codes; the density case
        // expects 1100, 34817, 1099, 1103, so the tables are not sorted by code.
        EXPECT_TRUE(std::equal(c.firstCodes.begin(), c.firstCodes.end(), codes(c.table).begin()));
        expectCarries(c.selector, c.table);
        auto var = variable(c.selector);
        EXPECT_EQ(var->getTypeInfo()->defaultValue()->getInt(), c.defaultCode);
        // Every selector here is expected to report maxEnumIndex 0.
        EXPECT_EQ(var->getTypeInfo()->maxEnumIndex(), 0);
    }
    // The own ounce codes stand between t/d and lb/s.
    const std::vector<DDLong> mass = codes(shared::kMassFlowUnits);
    // Finds 1329, then requires the next six codes to be 1329, the four codes 33024 to 33027, and
    // 1330.
    const auto at = std::find(mass.begin(), mass.end(), 1329);
    ASSERT_NE(at, mass.end());
    EXPECT_EQ(std::vector<DDLong>(at, at + 6), (std::vector<DDLong>{1329, 33024, 33025, 33026, 33027, 1330}));
}

TEST_F(SharedListsTest, VolumeFlowHelpsFollowTheirForms) {
    const std::span<const EnumRow> volume = shared::kVolumeFlowUnits;
    const EnumRow& last = volume.back();
    EXPECT_EQ(last.value, 1998);
    EXPECT_EQ(last.help, "");
    // None of these three codes may appear in the volume flow table.
    for (DDLong absent : {32788, 32789, 32790}) EXPECT_EQ(find(volume, absent), nullptr);
    int spanishFirst = 0;
    for (const EnumRow& r : volume) {
        SCOPED_TRACE(r.value);
        // Only rows whose help contains a "  |sp|" section are counted and checked; all other rows
        // are skipped.
        const auto sp = r.help.find("  |sp|");
        if (sp == std::string_view::npos) continue;
        ++spanishFirst;
        // These put the Spanish part before the Italian one, after German and French.
        EXPECT_LT(r.help.find("  |de|"), r.help.find("  |fr|"));
        EXPECT_LT(r.help.find("  |fr|"), sp);
        EXPECT_LT(sp, r.help.find("  |it|"));
        EXPECT_EQ(r.help.find("|es|"), std::string_view::npos);
    }
    // Exactly 20 rows must use this order.
    EXPECT_EQ(spanishFirst, 20);
    // The mega imperial gallons have no German part.
    for (DDLong code : {1466, 1470, 1474, 1478}) EXPECT_EQ(find(volume, code)->help.find("|de|"), std::string_view::npos);
}

TEST_F(SharedListsTest, LabelVariableRowsExpandToTheirSteps) {
    using shared::LabelVariable;
    constexpr LabelVariable rows[] = {
        {Id::std_DevMat_V0H0, "a"}, {Id::std_DevMat_V0H1, "b", "help"}, {Id::std_DevMat_V0H2, "c", "", "see"}};
    // Six steps each, one more for a help (even an empty one) and one for an enumerator.
    static_assert(shared::labelVariableSteps(rows) == 6 + 7 + 8);
    // The array size comes from the same rows at compile time, so steps and rows agree: row a
    // takes steps 0 to 5, row b takes 6 to 12 and row c takes 13 to 20, 21 in all.
    constexpr auto steps = shared::labelVariables<shared::labelVariableSteps(rows)>(rows);
    EXPECT_EQ(steps[0].op, dtm::forms::Op::Item);
    // Step 6 is row b's first step, and it is an Item, as step 0 is for row a.
    EXPECT_EQ(steps[6].op, dtm::forms::Op::Item);
    // Step 8 lies inside row b's steps and must be a Help; step 19 lies inside row c's steps 13 to
    // 20 and must be an Enumerator, since only row c has one.
    EXPECT_EQ(steps[8].op, dtm::forms::Op::Help);
    EXPECT_EQ(steps[19].op, dtm::forms::Op::Enumerator);
}

}  // namespace
}  // namespace transducer_test
