// The rule table as a whole: which forms and shapes it holds, which operator each comparison
// calls, and which variables the rules read. A wrong operator or variable in one row shows here.
#include <map>
#include <string>

#include "validity_fixture.h"

namespace {

using dtm::Id;
using dtm::validity::Form;
using dtm::validity::Op;
using dtm::validity::Rule;

// A Constant rule is a fixed answer. Inside a select, such a branch counts as a result rather than
// a condition.
bool isResult(const Rule& r) { return r.form == Form::Constant; }

// Any Op other than Eq and Ne is named ">".
std::string opName(Op op) { return op == Op::Eq ? "=" : op == Op::Ne ? "!=" : ">"; }

// The shape of a condition: "single =", "and 2", "or 3", "mixed".
std::string conditionShape(const Rule& r) {
    const auto& c = r.condition;
    // Checked in this order. One term is "single" whatever its grouping. One group with several
    // terms is an and-chain. As many groups as terms means one term per group, an or-chain.
    // Anything else, like the nine-term phys_hmi_format branch, is "mixed".
    if (c.termCount == 1) return "single " + opName(c.terms[0].op);
    if (c.groupCount == 1) return "and " + std::to_string(c.termCount);
    if (c.groupCount == c.termCount) return "or " + std::to_string(c.termCount);
    return "mixed";
}

// Select falls out of the switch to the branch scan below; every other form returns inside it.
std::string shapeOf(const Rule& r) {
    switch (r.form) {
    case Form::Constant: return r.answer ? "valid" : "never valid";
    case Form::Condition: return conditionShape(r);
    case Form::Unless: return "if-form " + conditionShape(r);
    case Form::Select: break;
    }
    // The fallback counts as a branch for allNever and allResults, but nested looks only at the
    // listed cases.
    bool allNever = !r.fallback->answer && isResult(*r.fallback), allResults = isResult(*r.fallback), nested = false;
    for (std::size_t i = 0; i < r.caseCount; ++i) {
        const Rule& b = *r.cases[i].branch;
        allNever = allNever && isResult(b) && !b.answer;
        allResults = allResults && isResult(b);
        nested = nested || b.form == Form::Select;
    }
    // allNever is tested first because every all-never select is also an all-results select.
    if (allNever) return "select never valid";
    if (allResults) return "select results";
    return nested ? "select nested" : "select conditions";
}

// Counts rules by shape over ids 1 to kMaxItemId. The expected counts add up to 165 rules, and the
// map comparison also fails on any shape not listed, such as "and 3".
TEST(RuleTable, ShapesOfAllRules) {
    std::map<std::string, int> shapes;
    for (DDLong id = 1; id <= dtm::kMaxItemId; ++id)
        if (const Rule* r = dtm::validity::ruleOf(id)) ++shapes[shapeOf(*r)];
    const std::map<std::string, int> expected = {
        {"never valid", 22},      {"valid", 1},
        {"single =", 40},         {"single !=", 50},          {"single >", 2},
        {"if-form single =", 12}, {"and 2", 8},               {"or 2", 2},
        {"or 3", 1},              {"select never valid", 8},  {"select results", 4},
        {"select conditions", 3}, {"select nested", 12},
    };
    EXPECT_EQ(shapes, expected);
}

// A nested select stands in a branch of the variant select; the Veredo 80 format is the one
// condition that mixes "and" groups under "or".
TEST(RuleTable, BranchShapes) {
    const Rule& format = *dtm::validity::ruleOf(dtm::num(Id::phys_hmi_format));
    // ASSERT ends the test before cases is indexed if the count differs.
    ASSERT_EQ(format.caseCount, 2);
    EXPECT_EQ(format.cases[0].constant, 4);
    EXPECT_EQ(conditionShape(*format.cases[0].branch), "mixed");
    EXPECT_EQ(format.cases[0].branch->condition.termCount, 9);
    EXPECT_EQ(conditionShape(*format.cases[1].branch), "and 2");

    const Rule& info = *dtm::validity::ruleOf(dtm::num(Id::phys_hmi_format_info));
    ASSERT_EQ(info.caseCount, 1);
    // The info rule selects on phys_measid with one case. That case's branch is itself a select on
    // phys_hmi_assign_line_info with eight cases.
    EXPECT_EQ(info.selector, Id::phys_measid);
    EXPECT_EQ(info.cases[0].branch->selector, Id::phys_hmi_assign_line_info);
    EXPECT_EQ(info.cases[0].branch->caseCount, 8);
}

// Several of these items also appear in the case table, answering valid with no reads. The ids 0,
// -1 and 2820 must find no row either.
TEST(RuleTable, AlwaysValidItemsHaveNoRow) {
    for (Id id : {Id::Menu_File, Id::std_Save, Id::trans1_target_mode, Id::func2_TOT_target_mode,
                  Id::OnlineDialog_simulation_func2, Id::OnlineWindow_S_alarm_func13, Id::phys_ident_number,
                  Id::method_set_status_limit_1, Id::phys_hmi_assign_line})
        EXPECT_EQ(dtm::validity::ruleOf(dtm::num(id)), nullptr) << dtm::itemName(id);
    for (DDLong id : {0, -1, 2820}) EXPECT_EQ(dtm::validity::ruleOf(id), nullptr);
}

// How many rules read each variable.
TEST(RuleTable, VariablesRead) {
    std::map<Id, int> rulesReading;
    for (DDLong id = 1; id <= dtm::kMaxItemId; ++id) {
        if (!dtm::validity::ruleOf(id)) continue;
        // seen counts each variable once per rule, so a rule naming mult in three terms adds 1,
        // not 3.
        std::map<Id, bool> seen;
        validity_test::forEachVariable(*dtm::validity::ruleOf(id), [&seen](Id v) { seen[v] = true; });
        for (const auto& [v, _] : seen) ++rulesReading[v];
    }
    const std::map<Id, int> expected = {
        {Id::phys_ident_number, 66},
        {Id::phys_measid, 39},
        {Id::trans1_status_access, 22},
        {Id::trans1_corr_vol_calc_mode, 4},
        {Id::trans1_assign_low_flow_cutoff, 3},
        {Id::trans1_gas_mode, 3},
        {Id::trans1_simulation_measurand, 1},
        {Id::monit_mode, 2},
        {Id::phys_hmi_assign_line, 3},
        {Id::phys_hmi_assign_line_2, 3},
        {Id::phys_hmi_mult_assign_line, 2},
        {Id::phys_hmi_assign_line_add, 3},
        {Id::phys_hmi_mult_assign_line_add, 3},
        {Id::phys_hmi_assign_line_info, 3},
        {Id::phys_hmi_mult_assign_line_info, 3},
        {Id::func1_AI_FSafeType, 1},
        {Id::func12_AI_FSafeType, 1},
        {Id::func13_AI_FSafeType, 1},
        {Id::func14_AI_FSafeType, 1},
        {Id::func15_AI_FSafeType, 1},
        {Id::func5_AI_FSafeType, 1},
        {Id::func6_AI_FSafeType, 1},
    };
    EXPECT_EQ(rulesReading, expected);
    // variablesRead, which setState relies on, must find as many distinct variables as are listed
    // here, that is, 22.
    EXPECT_EQ(validity_test::variablesRead().size(), expected.size());
}

}  // namespace
