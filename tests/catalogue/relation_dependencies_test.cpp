// The relation dependency sets handed to the host at the end of the catalogue build.
#include <gtest/gtest.h>

#include "built_catalogue.h"

namespace catalogue_test {
namespace {

using refhost::Call;

class RelationDependencies : public OneBuild {
protected:
    // at() throws for a variable that never received a set, which makes the test fail instead of
    // reading an empty list.
    static std::vector<Id> relationsOf(Id variable) {
        return idsOf(host().dependentRelations().at(dtm::num(variable)));
    }
    // The variables in the order handed over.
    static std::vector<Id> handOverOrder() {
        std::vector<Id> order;
        // Each call's detail holds the variable's name, and findItem maps that name back to its
        // Id.
        for (const Call& c : callsOf("putDependentRelations", buildCalls()))
            order.push_back(static_cast<Id>(dtm::findItem(c.detail)));
        return order;
    }
};

// 1185 variable rows, 1185 calls and 1185 map entries, all keyed by variables. Together these show
// every variable was handed over exactly once.
TEST_F(RelationDependencies, EveryVariableOnce) {
    std::size_t variables = 0;
    for (const dtm::ItemRow& row : dtm::kItems) variables += row.kind == dtm::ItemKind::Variable;
    EXPECT_EQ(variables, 1185u);
    EXPECT_EQ(host().dependentRelationCalls(), 1185);
    ASSERT_EQ(host().dependentRelations().size(), variables);
    for (const auto& [id, relations] : host().dependentRelations())
        EXPECT_EQ(dtm::itemKind(id), dtm::ItemKind::Variable) << id;
}

TEST_F(RelationDependencies, HandOverOrderIsNotIdOrder) {
    const std::vector<Id> order = handOverOrder();
    ASSERT_EQ(order.size(), 1185u);
    // Positions are zero-based, but failures print them one-based.
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end()));
    // clang-format off
    const std::pair<std::size_t, Id> positions[] = {
        {0, Id::trans1_assign_low_flow_cutoff},
        {6, Id::phys_hmi_mult_assign_line_info},
        {7, Id::phys_pa_set_unit_to_bus},       // the first with an empty set
        {8, Id::phys_actual_error_code},
        {12, Id::phys_measid},
        {1005, Id::func6_AI_hi_hi_alm_value},   // last of the first run
        {1006, Id::func6_AI_out_lower_range_value},
    };
    // clang-format on
    for (const auto& [at, variable] : positions) EXPECT_EQ(order[at], variable) << "entry " << at + 1;
    // The last ten variables handed over, in order.
    const std::vector<Id> tail = {Id::dummy_cr_1942,        Id::__TRV__phys_software_rev, Id::__TRV__software_rev,
                                  Id::__TRV__dummy__8bit,   Id::__TRV__dummy__16bit,      Id::__TRV__dummy__32bit,
                                  Id::__TRV__ident_number,  Id::__TRV__phys_ident_number, Id::menudummy,
                                  Id::DummyUnit};
    // Compares the final tail.size() entries of the hand-over order with tail.
    EXPECT_EQ(std::vector<Id>(order.end() - static_cast<std::ptrdiff_t>(tail.size()), order.end()), tail);
}

TEST_F(RelationDependencies, SevenSelectorsNameTheirUnitRelation) {
    // clang-format off
    const std::pair<Id, Id> selectors[] = {
        {Id::trans1_assign_low_flow_cutoff,  Id::Bug_No_1942},
        {Id::phys_hmi_assign_line,           Id::phys_hmi_100pc_value_UNIT},
        {Id::phys_hmi_mult_assign_line,      Id::phys_hmi_mult_100pc_value_UNIT},
        {Id::phys_hmi_assign_line_add,       Id::phys_hmi_100pc_value_add_UNIT},
        {Id::phys_hmi_mult_assign_line_add,  Id::phys_hmi_mult_100pc_value_add_UNIT},
        {Id::phys_hmi_assign_line_info,      Id::phys_hmi_100pc_value_info_UNIT},
        {Id::phys_hmi_mult_assign_line_info, Id::phys_hmi_mult_100pc_value_info_UNIT},
    };
    // clang-format on
    const std::vector<Id> order = handOverOrder();
    // The seven selectors are the first seven variables handed over, in this order.
    for (std::size_t i = 0; i < std::size(selectors); ++i) {
        const auto [variable, relation] = selectors[i];
        SCOPED_TRACE(nameOf(variable));
        EXPECT_EQ(order.at(i), variable);
        // Each selector's set holds exactly one relation: the unit definition named by its pair.
        EXPECT_EQ(relationsOf(variable), std::vector<Id>{relation});
        const CDDDefinition& handed = host().dependentRelations().at(dtm::num(variable)).front();
        EXPECT_EQ(handed.getName().str(), nameOf(relation));
        EXPECT_EQ(handed.getKind(), ddObjectKindUnit);
    }
    int nonEmpty = 0;
    // Counts non-empty sets across all variables; together with the seven checked above, this
    // shows no other variable has a relation.
    for (const auto& [id, relations] : host().dependentRelations()) nonEmpty += !relations.empty();
    EXPECT_EQ(nonEmpty, 7);
}

// A variable that a relation only names (as its unit, for rereading, or as changed) does
// not make the relation depend on it.
TEST_F(RelationDependencies, NamedVariablesGetEmptySets) {
    // Variables that the selectors' relations name, all of which must still get empty sets.
    for (Id variable : {Id::trans1_mass_flow_units, Id::trans1_volume_flow_units, Id::trans1_unit_corr_vol_flow,
                        Id::dummy_cr_1942, Id::DummyUnit, Id::trans1_on_value_low_flow_cutoff,
                        Id::trans1_off_value_low_flow_cutoff, Id::phys_hmi_mult_100pc_value_info,
                        Id::func2_TOT_channel_new, Id::phys_pa_set_unit_to_bus})
        EXPECT_TRUE(relationsOf(variable).empty()) << nameOf(variable);
}

// After the last command's reply set: the container once, 1,006 variables, the container
// again, the other 179, and nothing after.
TEST_F(RelationDependencies, ContainerFetchedAtTheStartOfEachRun) {
    // Only calls after the last prototype registration are searched for the final reply set.
    const std::vector<Call> after = afterPrototypes(buildCalls());
    const auto lastReply = std::find_if(after.rbegin(), after.rend(),
                                        [](const Call& c) { return c.op == "putTransactionReplySet"; });
    ASSERT_NE(lastReply, after.rend());
    EXPECT_EQ(lastReply->detail, nameOf(Id::write_phys_pa_set_unit_to_bus));
    // step starts with the call right after that reply set.
    const std::vector<Call> step(lastReply.base(), after.end());
    // 1187 calls make up 1185 putDependentRelations calls plus two container fetches.
    ASSERT_EQ(step.size(), 1187u);
    for (std::size_t i = 0; i < step.size(); ++i) {
        // Index 0 fetches, 1..1006 are the first 1006 variables, 1007 fetches again, and
        // 1008..1186 are the remaining 179.
        const bool fetch = i == 0 || i == 1007;
        EXPECT_EQ(step[i].op, fetch ? "getDefinitionContainer" : "putDependentRelations") << "call " << i;
    }
    // The first run's last variable, which is also position 1005 in handOverOrder.
    EXPECT_EQ(step[1006].detail, nameOf(Id::func6_AI_hi_hi_alm_value));
    EXPECT_EQ(step[1008].detail, nameOf(Id::func6_AI_out_lower_range_value));
    // DummyUnit, the last entry of the tail, is also the last call of the build.
    EXPECT_EQ(step.back().detail, nameOf(Id::DummyUnit));
}

}  // namespace
}  // namespace catalogue_test
