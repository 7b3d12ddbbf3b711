// The catalogue build: what the host's container receives, in which order, and the
// definition table it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame_support.h"

namespace {

using dtm::Id;
using dtm::ItemKind;
using dtm::kItems;
using dtm::num;

// The number of catalogue items with a nonzero id. It equals the sum of the kSteps counts: 12 +
// 1185 + 858 + 583 + 121 + 31 + 29 = 2819.
constexpr std::size_t kItemCount = 2819;

class Catalogue : public frametest::SharedModuleTest {};

// The list steps in the order the build runs them; relations of both kinds form one step.
struct Step {
    // The kinds this step registers. They are matched with std::count, so one step can cover
    // several kinds, as units and refreshes do.
    std::vector<ItemKind> kinds;
    // How many items the step registers. EachStepRunsFromItsLowestToItsHighestId also uses it as
    // the length of the step's slice of the registration order.
    std::size_t count;
};
// The order of these entries is the order the build is expected to run its steps. The tests below
// concatenate and slice in this order, so reordering changes what they demand.
const std::vector<Step> kSteps = {
    {{ItemKind::Block}, 12},       {{ItemKind::Variable}, 1185},  {{ItemKind::Command}, 858},
    {{ItemKind::Menu}, 583},       {{ItemKind::Method}, 121},     {{ItemKind::Collection}, 31},
    {{ItemKind::Unit, ItemKind::Refresh}, 29},
};

// Collects the ids of the step's kinds in kItems order, skipping rows whose id is 0.
std::vector<DDLong> idsOf(const Step& step) {
    std::vector<DDLong> ids;
    for (const dtm::ItemRow& row : kItems)
        if (row.id && std::count(step.kinds.begin(), step.kinds.end(), row.kind)) ids.push_back(row.id);
    return ids;
}

// Returns the index of id in order. If id is absent, the result is order.size(), which places it
// after every present id.
std::size_t positionOf(const std::vector<DDLong>& order, Id id) {
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), num(id)) - order.begin());
}

// The expected order is the concatenation of each step's ids. Comparing it with the whole
// registration order checks that each item is registered exactly once and in the right order.
TEST_F(Catalogue, RegistersEveryItemOnceByKindThenId) {
    std::vector<DDLong> expected;
    for (const Step& step : kSteps) {
        const std::vector<DDLong> ids = idsOf(step);
        EXPECT_EQ(ids.size(), step.count);
        expected.insert(expected.end(), ids.begin(), ids.end());
    }
    ASSERT_EQ(expected.size(), kItemCount);
    EXPECT_EQ(host().prototypeOrder(), expected);
}

// Registration i must be exactly calls 2i and 2i+1: a fresh container fetch, then
// registerPrototype with the item's name. The ASSERT_GE keeps the indexing inside the transcript.
TEST_F(Catalogue, FetchesTheContainerAnewForEveryRegistration) {
    const auto& calls = buildCalls();
    ASSERT_GE(calls.size(), 2 * kItemCount);
    const auto& order = host().prototypeOrder();
    ASSERT_EQ(order.size(), kItemCount);
    for (std::size_t i = 0; i < kItemCount; ++i) {
        ASSERT_EQ(calls[2 * i], (refhost::Call{"getDefinitionContainer", ""})) << "registration " << i;
        ASSERT_EQ(calls[2 * i + 1], (refhost::Call{"registerPrototype", std::string(kItems[order[i]].name)}));
    }
    // Whatever follows the registrations registers nothing more.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.op == "registerPrototype"; }),
              static_cast<long>(kItemCount));
}

// First and last registration of each step, ids as the device description numbers them.
TEST_F(Catalogue, EachStepRunsFromItsLowestToItsHighestId) {
    // Each row pins an item's enum number and checks that it is the first or last id registered in
    // its step.
    struct Bounds {
        Id first;
        DDLong firstId;
        Id last;
        DDLong lastId;
    };
    const Bounds bounds[] = {
        {Id::transducer_block_1, 97, Id::function_block_15, 2573},
        {Id::__TRV__phys_software_rev, 1, Id::DummyUnit, 2813},
        {Id::read__TRV__software_rev, 2, Id::write_phys_pa_set_unit_to_bus, 2807},
        {Id::Menu_File, 16, Id::Page_alarm_overview_func15, 2796},
        {Id::method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new, 10,
         Id::set_unit_to_bus_online_post_edit, 2810},
        {Id::func1, 717, Id::profil_par, 2495},
        {Id::TB_NOMINAL_SIZE_UNITS, 215, Id::phys_hmi_mult_100pc_value_info_UNIT, 2819},
    };
    const auto& order = host().prototypeOrder();
    // start is the step's offset in the order. Step 1 begins at 12, after the 12 blocks, and the
    // unit/refresh step begins at 2790.
    std::size_t start = 0;
    for (std::size_t s = 0; s < kSteps.size(); ++s) {
        const Bounds& b = bounds[s];
        EXPECT_EQ(num(b.first), b.firstId);
        EXPECT_EQ(num(b.last), b.lastId);
        ASSERT_LE(start + kSteps[s].count, order.size());
        EXPECT_EQ(order[start], b.firstId) << "step " << s;
        EXPECT_EQ(order[start + kSteps[s].count - 1], b.lastId) << "step " << s;
        start += kSteps[s].count;
    }
}

TEST_F(Catalogue, OrdersByIdNotByNumbersInNames) {
    const auto& order = host().prototypeOrder();
    // function_block_5 has id 1883, which is lower than function_block_2's, so it comes first
    // despite the digit in its name.
    EXPECT_LT(positionOf(order, Id::function_block_5), positionOf(order, Id::function_block_2));
    // The refresh relation sits between two unit relations.
    EXPECT_EQ(num(Id::func2_tot_unit_relation), 939);
    EXPECT_EQ(num(Id::CR_1940_Tot2), 982);
    EXPECT_EQ(num(Id::func3_tot_unit_relation), 1068);
    // 939 < 982 < 1068, and because units and refreshes form one step sorted by id, the refresh
    // sits directly between the two unit relations.
    EXPECT_EQ(positionOf(order, Id::CR_1940_Tot2), positionOf(order, Id::func2_tot_unit_relation) + 1);
    EXPECT_EQ(positionOf(order, Id::func3_tot_unit_relation), positionOf(order, Id::CR_1940_Tot2) + 1);
}

TEST_F(Catalogue, DefinitionTableHoldsEveryItemAtItsId) {
    // The table covers ids 1 through 2819. Index 0 and 2820 both give null.
    EXPECT_EQ(ac().definitionAt(0), nullptr);
    EXPECT_EQ(ac().definitionAt(static_cast<DDLong>(kItemCount) + 1), nullptr);
    for (DDLong id = 1; id <= static_cast<DDLong>(kItemCount); ++id) {
        const CDDDefinition* def = ac().definitionAt(id);
        ASSERT_NE(def, nullptr) << id;
        EXPECT_EQ(def->getID(), id);
        EXPECT_EQ(def->getName().str(), kItems[id].name) << id;
        EXPECT_EQ(def->getKind(), dtm::objectKind(kItems[id].kind)) << id;
    }
}

// Ids, names and kinds that are easy to get wrong when the list is regenerated.
TEST_F(Catalogue, NamesIdsAndKindsAsDescribed) {
    struct Case {
        Id id;
        DDLong number;
        enumDDObjectKind kind;
    };
    const Case cases[] = {
        {Id::profil_par, 2495, ddObjectKindCollection},
        {Id::CR_1940_Tot2, 982, ddObjectKindRefresh},
        {Id::function_block_5, 1883, ddObjectKindBlock},
        {Id::read_phys_phys_troubleshooting, 2185, ddObjectKindCommand},
        {Id::write_phys_troubleshooting, 2186, ddObjectKindCommand},
        {Id::Tab_s_QXV_QZT_Conf_Aplication, 2390, ddObjectKindMenu},
        {Id::Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Funktionsbloecke, 2458, ddObjectKindMenu},
        {Id::phys_tag_desc, 644, ddObjectKindVariable},
        {Id::std_Zuordnung_Zeile2, 227, ddObjectKindVariable},
        {Id::phys_hmi_mult_100pc_value_info_UNIT, 2819, ddObjectKindUnit},
    };
    for (const Case& c : cases) {
        // Looked up by the literal number, so a mismatch between the enum and the table shows up
        // as a wrong name or kind.
        const CDDDefinition* def = ac().definitionAt(c.number);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(num(c.id), c.number);
        EXPECT_EQ(def->getName().str(), dtm::itemName(c.id));
        EXPECT_EQ(def->getKind(), c.kind) << c.number;
    }
}

// Matches the prototype's dynamic class to the row's kind. A block must also be of ddBlockKind0.
// ItemKind::None, and any value not listed, give false.
bool isOfItsKind(const CDDObject* p, ItemKind kind) {
    switch (kind) {
    case ItemKind::Block: {
        const auto* block = dynamic_cast<const CDDBlock*>(p);
        return block && block->blockKind() == ddBlockKind0;
    }
    case ItemKind::Variable: return dynamic_cast<const CDDVariable*>(p) != nullptr;
    case ItemKind::Command: return dynamic_cast<const CDDCommand*>(p) != nullptr;
    case ItemKind::Menu: return dynamic_cast<const CDDMenu*>(p) != nullptr;
    case ItemKind::Method: return dynamic_cast<const CDDMethod*>(p) != nullptr;
    case ItemKind::Collection: return dynamic_cast<const CDDCollection*>(p) != nullptr;
    case ItemKind::Unit: return dynamic_cast<const CDDUnit*>(p) != nullptr;
    case ItemKind::Refresh: return dynamic_cast<const CDDRefresh*>(p) != nullptr;
    case ItemKind::None: break;
    }
    return false;
}

TEST_F(Catalogue, EveryPrototypeIsOfItsKindsClass) {
    for (const dtm::ItemRow& row : kItems) {
        if (!row.id) continue;
        // Each nonzero id must have a prototype whose definition carries that same id.
        const CDDObject* p = host().prototype(row.id);
        ASSERT_NE(p, nullptr) << row.id;
        EXPECT_TRUE(isOfItsKind(p, row.kind)) << row.id;
        EXPECT_EQ(p->getcDefinition()->getID(), row.id);
    }
}

// Throws instead of returning null, so a missing or non-variable prototype ends the test with a
// reported exception rather than a null dereference.
const CDDVariable& variablePrototype(const refhost::ReferenceHost& host, DDLong id) {
    const auto* v = dynamic_cast<const CDDVariable*>(host.prototype(id));
    if (!v) throw std::runtime_error("no variable prototype for " + std::to_string(id));
    return *v;
}

TEST_F(Catalogue, VariablePrototypesCarryTheRegisteredTypeAndClassBits) {
    for (const dtm::ItemRow& row : kItems) {
        if (row.kind != ItemKind::Variable) continue;
        const CDDVariable& v = variablePrototype(host(), row.id);
        ASSERT_NE(v.getTypeInfo(), nullptr) << row.id;
        EXPECT_EQ(v.getTypeInfo()->getCode(), row.registeredType) << row.id;
        // Only the low 19 bits of the row's class mask (0x7FFFF) are expected on the prototype.
        EXPECT_EQ(v.classBits().mask(), row.classMask & 0x7FFFFu) << row.id;
    }
}

TEST_F(Catalogue, VariablesRegisteredAsDescribed) {
    struct Case {
        Id id;
        DDLong number;
        enumDDVariableType type;
        std::uint32_t mask;
    };
    const Case cases[] = {
        {Id::__TRV__phys_software_rev, 1, ddVariableTypeString, 0x4000},
        {Id::__TRV__software_rev, 3, ddVariableTypeEnumerated, 0x1000},
        {Id::trans1_sonic_velocity, 274, ddVariableTypeFloat, 0x4},
        {Id::trans1_volume_flow_lower_limit, 145, ddVariableTypeFloat, 0x4800},
        {Id::func1_AI_out_value, 774, ddVariableTypeFloat, 0x8200},
        {Id::func1_AI_hi_hi_alm_time_stamp, 784, ddVariableTypeTimeStamp, 0x4200},
        {Id::trans1_permitted_mode, 116, ddVariableTypeBitEnumerated, 0x4000},
        // Registered under another code than the one the calculation later sets.
        {Id::func1_AI_blk_reserve, 746, ddVariableTypeInteger, 0x4000},
        {Id::func2_TOT_hi_hi_alm_value, 920, ddVariableTypeUnsigned, 0x4200},
        {Id::func2_TOT_hi_alm_value, 925, ddVariableTypeFloat, 0x4200},
        {Id::func2_TOT_lo_alm_value, 930, ddVariableTypeUnsigned, 0x4200},
        {Id::func2_TOT_lo_lo_alm_value, 935, ddVariableTypeUnsigned, 0x4200},
        {Id::phys_ident_number_DIAGNOSTIC, 2509, ddVariableTypeEnumerated, 0x400},
        {Id::phys_write_locking_DIAGNOSTIC, 2563, ddVariableTypeEnumerated, 0x400},
        {Id::DummyUnit, 2813, ddVariableTypeEnumerated, 0x1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(num(c.id), c.number);
        const CDDVariable& v = variablePrototype(host(), c.number);
        EXPECT_EQ(v.getTypeInfo()->getCode(), c.type) << c.number;
        EXPECT_EQ(v.classBits().mask(), c.mask) << c.number;
    }
}

// The counts by type code and by class mask over everything the host received.
TEST_F(Catalogue, VariableTypesAndMasksCountAsDescribed) {
    // Both maps count every variable in the registration order. Each map's counts add up to 1185,
    // the Variable step's count.
    std::map<int, int> byType, byMask;
    for (DDLong id : host().prototypeOrder()) {
        if (const auto* v = dynamic_cast<const CDDVariable*>(host().prototype(id))) {
            ++byType[v->getTypeInfo()->getCode()];
            ++byMask[static_cast<int>(v->classBits().mask())];
        }
    }
    EXPECT_EQ(byType, (std::map<int, int>{{0, 245}, {2, 18}, {3, 350}, {4, 437}, {5, 62}, {7, 45}, {18, 28}}));
    EXPECT_EQ(byMask, (std::map<int, int>{{0x4, 10}, {0x400, 2}, {0x1000, 190}, {0x4000, 635}, {0x4200, 288},
                                          {0x4800, 30}, {0x8200, 30}}));
}

}  // namespace
