// The collection, refresh-relation and unit-relation forms, each on a small test description.
#include <gtest/gtest.h>

#include "built_module.h"
#include "items/forms/forms.h"

namespace {

using dtm::Id;
using namespace dtm::forms;
using refhost::Call;
using Calls = std::vector<Call>;

// clang-format off
constexpr Member kMembers[] = {
    {"factor"sv, Id::trans1_calibration_factor, "Factor|de|Faktor"sv, "Help|de|Hilfe"sv},
    {"k"sv, Id::trans1_k_factor, "K"sv, ""sv},
};
// A collection on func1 with members "factor" and "k". checkCollections accepts it at compile
// time.
constexpr CollectionRow kCollection{Id::func1, kMembers};
static_assert(checkCollections({&kCollection, 1}));

// The menu names members by member name, "k", not by description. The second entry is read-only.
constexpr Step kMenu[] = {
    item(Id::Menu_File),
        menuItems(),
        member(kCollection, "k"sv),                      // checked: "K" would not build
        member(kCollection, "factor"sv, ddMenuItemQualificationTypeReadOnly),
};

constexpr Id kReread[] = {Id::trans1_on_value_low_flow_cutoff, Id::trans1_off_value_low_flow_cutoff};
// Maps selector values 0 to 3 to unit variables. Any other selector value matches no case.
constexpr UnitCase kCutoffUnits[] = {
    {0, Id::dummy_cr_1942}, {1, Id::trans1_mass_flow_units}, {2, Id::trans1_volume_flow_units}, {3, Id::trans1_unit_corr_vol_flow},
};
// Two rows with the same id differ only in .unit. In the test, selector 7 gives no unit on row 0
// but DummyUnit on row 1, while selector 1 on row 1 still picks mass_flow_units, so a matching
// case comes before .unit.
constexpr UnitRow kUnits[] = {
    {.id = Id::Bug_No_1942, .reread = kReread, .selector = Id::trans1_assign_low_flow_cutoff, .cases = kCutoffUnits},
    {.id = Id::Bug_No_1942, .unit = Id::DummyUnit, .reread = kReread, .selector = Id::trans1_assign_low_flow_cutoff,
     .cases = kCutoffUnits},
};
static_assert(checkUnits(kUnits));

constexpr Id kTotal[] = {Id::func2_TOT_unit_tot};
constexpr Id kChannel[] = {Id::func2_TOT_channel_new};
constexpr RefreshRow kRefresh[] = {{.id = Id::CR_1940_Tot2, .reread = kTotal, .changed = kChannel}};
static_assert(checkRefreshes(kRefresh));
// Wrong kinds are refused.
constexpr UnitRow kUnitOnAMenu[] = {{.id = Id::Bug_No_1942, .unit = Id::Menu_File, .reread = kReread}};
// The following rows are each refused at compile time: a unit that names a menu, cases without a
// selector, a refresh on a collection id, and a member name given twice.
static_assert(!checkUnits(kUnitOnAMenu));
constexpr UnitRow kCasesWithoutSelector[] = {{.id = Id::Bug_No_1942, .unit = Id::DummyUnit, .reread = kReread, .cases = kCutoffUnits}};
static_assert(!checkUnits(kCasesWithoutSelector));
constexpr RefreshRow kRefreshOfACollection[] = {{.id = Id::func1, .reread = kTotal, .changed = kChannel}};
static_assert(!checkRefreshes(kRefreshOfACollection));
constexpr Member kTwice[] = {{"a"sv, Id::trans1_k_factor, ""sv, ""sv}, {"a"sv, Id::trans1_k_factor, ""sv, ""sv}};
constexpr CollectionRow kDuplicateMember{Id::func1, kTwice};
static_assert(!checkCollections({&kDuplicateMember, 1}));
// clang-format on

class Relations : public testsupport::SharedModuleTest<> {
protected:
    template <class T>
    T calc(const dtm::ItemBinding& b, DDLong context = 4) {
        T object(def(static_cast<Id>(b.id)));
        host().transcript.clear();
        b.calc(ac(), context, &object, b.row);
        return object;
    }
    static std::vector<std::string> names(const CDDVariableDefinitionSet* set) {
        std::vector<std::string> out;
        // Definition names in the set's own order.
        for (const CDDDefinition& d : set->items()) out.push_back(d.getName().str());
        return out;
    }
};

TEST_F(Relations, CollectionMembersAndMenuEntriesNamingThem) {
    const auto collection = calc<CDDCollection>(bindCollections(std::span(&kCollection, 1)).front());
    // Building the collection makes no host calls. Its label stays empty because the row gives
    // none.
    EXPECT_TRUE(host().transcript.empty());
    ASSERT_TRUE(collection.getAttributesAvailable());
    EXPECT_EQ(collection.label()->str(), "");
    const auto& members = collection.memberSet()->items();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].getName().str(), "factor");
    EXPECT_EQ(members[0].getDefinition().getName().str(), "trans1_calibration_factor");
    EXPECT_EQ(members[0].getDescription().str(), "Factor|de|Faktor");
    EXPECT_EQ(members[1].getHelp().str(), "");

    // The collection is stored in the host so the menu's member lookups can find it. Each entry
    // takes its description and help from its member, with one getCollectionMember call per entry.
    host().putCollectionObject(collection);
    const auto menu = calc<CDDMenu>(bindSteps(kMenu).front());
    const auto& entries = menu.getMenuItems()->items();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].definition()->getName().str(), "trans1_k_factor");
    EXPECT_EQ(entries[0].description()->str(), "K");
    EXPECT_EQ(entries[1].description()->str(), "Factor|de|Faktor");
    EXPECT_EQ(entries[1].help()->str(), "Help|de|Hilfe");
    EXPECT_EQ(callsOf("getCollectionMember").size(), 2u);
}

struct UnitCaseRow {
    int selector;
    std::size_t row;
    const char* unit;  // nullptr: none named
};

TEST_F(Relations, UnitChosenBySelectorReadOnce) {
    const auto bindings = bindUnits(kUnits);
    for (const UnitCaseRow& c : {UnitCaseRow{0, 0, "dummy_cr_1942"}, UnitCaseRow{3, 0, "trans1_unit_corr_vol_flow"},
                                 UnitCaseRow{7, 0, nullptr}, UnitCaseRow{7, 1, "DummyUnit"},
                                 UnitCaseRow{1, 1, "trans1_mass_flow_units"}}) {
        SCOPED_TRACE(c.selector);
        set(Id::trans1_assign_low_flow_cutoff, CDDCommonVariant(c.selector));
        const auto unit = calc<CDDUnit>(bindings[c.row]);
        EXPECT_EQ(host().transcript, (Calls{{"getDefinitionContainer", ""},
                                            {"getVariableValue", "trans1_assign_low_flow_cutoff context=4"}}));
        if (c.unit)
            EXPECT_EQ(unit.unit()->getName().str(), c.unit);
        else
            EXPECT_FALSE(unit.unit().has_value());
        EXPECT_EQ(names(unit.getReread()),
                  (std::vector<std::string>{"trans1_on_value_low_flow_cutoff", "trans1_off_value_low_flow_cutoff"}));
        EXPECT_TRUE(unit.getAttributesAvailable());
    }
}

TEST_F(Relations, RefreshRereadsAndChangedSets) {
    // A refresh is built without host calls. Its reread and changed sets list exactly the ids of
    // its row.
    const auto refresh = calc<CDDRefresh>(bindRefreshes(kRefresh).front());
    EXPECT_TRUE(host().transcript.empty());
    EXPECT_EQ(names(refresh.getReread()), std::vector<std::string>{"func2_TOT_unit_tot"});
    EXPECT_EQ(names(refresh.getChanged()), std::vector<std::string>{"func2_TOT_channel_new"});
    EXPECT_TRUE(refresh.getAttributesAvailable());
}

}  // namespace
