// Vocabulary that few items use yet, each on a small test description: what the item gets and
// which values it reads, for a few device states.
#include <gtest/gtest.h>

#include <functional>

#include "built_module.h"
#include "items/forms/forms.h"

namespace {

using dtm::Cmp;
using dtm::Id;
using namespace dtm::forms;
using namespace std::string_view_literals;

// The four values each case writes before calculating. Every read the calculation makes is
// recorded under one of these ids' names, and the expected read lists in kCases are written
// against them.
constexpr Id kSel = Id::trans1_status_access, kOther = Id::trans1_gas_mode, kNum = Id::trans1_k_factor,
             kText = Id::trans1_tag_desc;
// The fixed pre-edit action list for trans1_zero_point_adjust. ActionListWithEntry expects exactly
// one pre-edit item, matching this one element.
constexpr Id kMethods[] = {Id::std_Save};

// clang-format off
constexpr Step kStream[] = {
    // OrIf and AndIf fold left to right: (sel = 1 or sel = 2) and other = 3.
    item(Id::trans1_calibration_factor),
        If(kSel, Cmp::Eq, 1), OrIf(kSel, Cmp::Eq, 2), AndIf(kOther, Cmp::Eq, 3), label("yes"sv), Else(), label("no"sv), EndIf(),
    // Computed, initial and dedicated values.
    item(Id::trans1_low_flow_cutoff),
        floatType(0), defaultValue(dtm::readTimes(kNum, 2.0)), initialValue(dtm::readMinus(kNum, 1)),
        maxValue(dtm::readDivided(kNum, 2.0)), dedicatedValue(0, "Off|de|Aus"sv),
    // An enumerator from a value's text.
    item(Id::trans1_flow_direction),
        enumType(1), enumerator(0, "fixed"sv), enumeratorOfValue(1, kText, "help"sv),
    // Format texts chosen by a condition.
    item(Id::trans1_zero_point),
        floatType(), If(kSel, Cmp::Gt, 1), formatText("8.3f"sv), Else(), formatText("8.1f"sv), EndIf(),
        putDisplayFormat(), putEditFormat(),
    // A conditional action list.
    item(Id::trans1_zero_point_adjust),
        actionsBegin(Actions::PostEdit), If(kSel, Cmp::Eq, 2), actionEntry(Id::std_Save), EndIf(), actionsEnd(),
        actions(Actions::PreEdit, kMethods),
};
// clang-format on
static_assert(checkSteps(kStream));

// One table row: which item's binding to run, the values written to kSel and kOther, the variable
// names the calculation must read in order (duplicates included), and a check on the calculated
// variable.
struct VocabularyCase {
    const char* title;
    Id item;
    int sel, other;
    std::vector<std::string> reads;
    std::function<void(const CDDVariable&)> expect;
};

// GoogleTest uses this overload to print a failing parameter, so a failure shows the case title
// rather than a byte dump of the struct.
void PrintTo(const VocabularyCase& c, std::ostream* os) { *os << c.title; }

std::string text(const CDDCommonVariant& v) { return v.getString().str(); }

const VocabularyCase kCases[] = {
    {"ChainFirstHoldsThenAnd", Id::trans1_calibration_factor, 1, 3, {"trans1_status_access", "trans1_gas_mode"},
     [](const CDDVariable& v) { EXPECT_EQ(v.label()->str(), "yes"); }},
    {"ChainSecondHoldsAndFails", Id::trans1_calibration_factor, 2, 0,
     {"trans1_status_access", "trans1_status_access", "trans1_gas_mode"},
     [](const CDDVariable& v) { EXPECT_EQ(v.label()->str(), "no"); }},
    {"ChainFailsSkipsAnd", Id::trans1_calibration_factor, 0, 3, {"trans1_status_access", "trans1_status_access"},
     [](const CDDVariable& v) { EXPECT_EQ(v.label()->str(), "no"); }},
    {"ComputedValues", Id::trans1_low_flow_cutoff, 0, 0, {"trans1_k_factor", "trans1_k_factor", "trans1_k_factor"},
     [](const CDDVariable& v) {
         // kNum is set to 2.5, and the three values are computed from it: default 2.5 × 2 = 5,
         // initial 2.5 − 1 = 1.5, maximum 2.5 / 2 = 1.25. Each value reads k_factor once, which
         // gives the three expected reads.
         const CDDType* t = v.getTypeInfo();
         EXPECT_EQ(text(*t->defaultValue()), "5");
         EXPECT_EQ(text(*t->initialValue()), "1.5");
         EXPECT_EQ(text(t->maxValues().at(0)), "1.25");
         ASSERT_EQ(t->dedicatedValues().items().size(), 1u);
         EXPECT_EQ(t->dedicatedValues().items()[0].getDescription().str(), "Off|de|Aus");
         EXPECT_EQ(t->dedicatedValues().items()[0].getValue().getInt(), 0);
     }},
    {"EnumeratorFromText", Id::trans1_flow_direction, 0, 0, {"trans1_tag_desc"},
     [](const CDDVariable& v) {
         // The enumerator of value 1 takes its description from kText, which the test sets to
         // "Pipe 7"; the help text comes from the stream. Index 0 is the fixed enumerator.
         const auto& e = v.getTypeInfo()->enumerators().items();
         ASSERT_EQ(e.size(), 2u);
         EXPECT_EQ(e[1].getValue(), 1);
         EXPECT_EQ(e[1].getDescription().str(), "Pipe 7");
         EXPECT_EQ(e[1].getHelp().str(), "help");
     }},
    {"FormatWhenHigh", Id::trans1_zero_point, 2, 0, {"trans1_status_access"},
     [](const CDDVariable& v) {
         // With sel = 2, Gt 1 holds, so "8.3f" is chosen. putDisplayFormat and putEditFormat both
         // take that one chosen text.
         EXPECT_EQ(v.getTypeInfo()->displayFormat()->str(), "8.3f");
         EXPECT_EQ(v.getTypeInfo()->editFormat()->str(), "8.3f");
     }},
    {"FormatOtherwise", Id::trans1_zero_point, 1, 0, {"trans1_status_access"},
     [](const CDDVariable& v) { EXPECT_EQ(v.getTypeInfo()->displayFormat()->str(), "8.1f"); }},
    {"ActionListWithEntry", Id::trans1_zero_point_adjust, 2, 0, {"trans1_status_access"},
     [](const CDDVariable& v) {
         // With sel = 2, the If around the post-edit entry holds, giving one entry. The pre-edit
         // list comes from kMethods whatever sel is.
         ASSERT_EQ(v.actions(CDDVariable::PostEdit)->items().size(), 1u);
         EXPECT_EQ(v.actions(CDDVariable::PreEdit)->items().size(), 1u);
     }},
    {"ActionListEmpty", Id::trans1_zero_point_adjust, 0, 0, {"trans1_status_access"},
     [](const CDDVariable& v) { EXPECT_TRUE(v.actions(CDDVariable::PostEdit)->items().empty()); }},
};

// Combines the shared-module fixture with one VocabularyCase parameter per instantiation.
class Vocabulary : public testsupport::SharedModuleTest<>, public ::testing::WithParamInterface<VocabularyCase> {};

TEST_P(Vocabulary, AttributesAndReads) {
    // Static, so the bindings are built from kStream once and then reused by every case.
    static const std::vector<dtm::ItemBinding> bindings = bindSteps(kStream);
    const VocabularyCase& c = GetParam();
    set(kSel, CDDCommonVariant(c.sel));
    set(kOther, CDDCommonVariant(c.other));
    set(kNum, CDDCommonVariant(2.5));
    set(kText, CDDCommonVariant("Pipe 7"));
    CDDVariable var(def(c.item));
    // The transcript is cleared after the set calls, so the reads collected below come only from
    // the calculation.
    host().transcript.clear();
    // Only the binding whose id matches the case's item is run; the rest of the stream is not
    // evaluated.
    for (const dtm::ItemBinding& b : bindings)
        if (b.id == dtm::num(c.item)) b.calc(ac(), 0, &var, b.row);
    std::vector<std::string> reads;
    // The name is the detail up to its first space. If there is no space, find returns npos and
    // substr keeps the whole detail.
    for (const auto& call : callsOf("getVariableValue")) reads.push_back(call.detail.substr(0, call.detail.find(' ')));
    EXPECT_EQ(reads, c.reads);
    c.expect(var);
}

// Each instantiated test is named after its case title.
INSTANTIATE_TEST_SUITE_P(Table, Vocabulary, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
