// The one condition language: precedence, short-circuit reads, the value kinds, and If(condition)
// in a step stream.
#include <gtest/gtest.h>

#include "built_module.h"
#include "frame/conditions.h"
#include "items/forms/forms.h"

namespace {

using dtm::Id;
using namespace dtm;
using refhost::Call;
using namespace std::string_view_literals;

// Each case sets these four variables. Their names are what reads() expects to find in the host
// transcript.
constexpr Id kA = Id::trans1_status_access, kB = Id::trans1_gas_mode, kC = Id::phys_measid, kD = Id::phys_ident_number;

// (a and b) or (c and d)
constexpr Condition kTwoGroups = anyOf(allOf(eq(kA, 1), eq(kB, 2)), allOf(eq(kC, 3), eq(kD, 4)));
// True if a == 1, b > 5 or c < 0. The tests are tried left to right and stop at the first that
// holds.
constexpr Condition kOneOfThree = anyOf(eq(kA, 1), gt(kB, 5), lt(kC, 0));

// Fields a, b, c and d are the values given to kA, kB, kC and kD. The reads field lists the
// variable names the reader must fetch, in order.
struct CondCase {
    const char* title;
    const Condition* condition;
    int a, b, c, d;
    bool holds;
    std::vector<std::string> reads;  // in order
};

// Lets gtest print a case by its title instead of dumping its bytes.
void PrintTo(const CondCase& c, std::ostream* os) { *os << c.title; }

// Worked cases. In FirstFailsEarlySecondHolds, a = 0 fails eq(kA, 1), so kB is never read; c = 3
// and d = 4 then make the second group hold. In AndBindsTighter, a = 0 and c = 0 each end their
// group after one read, so the result is false after reading A and C.
const CondCase kCases[] = {
    {"FirstGroupHolds", &kTwoGroups, 1, 2, 0, 0, true, {"trans1_status_access", "trans1_gas_mode"}},
    {"FirstFailsEarlySecondHolds", &kTwoGroups, 0, 2, 3, 4, true, {"trans1_status_access", "phys_measid", "phys_ident_number"}},
    {"NeitherGroup", &kTwoGroups, 1, 0, 3, 0, false,
     {"trans1_status_access", "trans1_gas_mode", "phys_measid", "phys_ident_number"}},
    {"AndBindsTighter", &kTwoGroups, 0, 2, 0, 4, false, {"trans1_status_access", "phys_measid"}},
    {"OrStopsAtFirstHolding", &kOneOfThree, 0, 6, 0, 0, true, {"trans1_status_access", "trans1_gas_mode"}},
    {"OrAllFail", &kOneOfThree, 0, 5, 0, 0, false, {"trans1_status_access", "trans1_gas_mode", "phys_measid"}},
};

class Conditions : public testsupport::SharedModuleTest<>, public ::testing::WithParamInterface<CondCase> {
protected:
    // Keeps each getVariableValue call's detail up to its first space. A detail such as "name
    // context=4" thus becomes just the variable name.
    std::vector<std::string> reads() const {
        std::vector<std::string> out;
        for (const Call& c : callsOf("getVariableValue")) out.push_back(c.detail.substr(0, c.detail.find(' ')));
        return out;
    }
};

TEST_P(Conditions, HoldsAndReadsExactlyWhatItNeeds) {
    const CondCase& c = GetParam();
    set(kA, CDDCommonVariant(c.a));
    set(kB, CDDCommonVariant(c.b));
    set(kC, CDDCommonVariant(c.c));
    set(kD, CDDCommonVariant(c.d));
    // Cleared after the values are set, so the transcript holds only the reads made by holds().
    host().transcript.clear();
    OwnedTemporaries temporaries;
    // The temporaries are declared before the reader, so they outlive it.
    ConditionReader reader(ac(), 0, temporaries);
    EXPECT_EQ(reader.holds(*c.condition), c.holds);
    EXPECT_EQ(reads(), c.reads);
}

INSTANTIATE_TEST_SUITE_P(Table, Conditions, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.title); });

class ConditionValues : public Conditions {};

TEST_F(ConditionValues, ComputedValuesAndTheirReadOrder) {
    set(Id::trans1_calibration_factor, CDDCommonVariant(7.0f));
    set(Id::trans1_k_factor, CDDCommonVariant(1.0f));
    OwnedTemporaries temporaries;
    ConditionReader reader(ac(), 0, temporaries);
    const auto run = [&](const Value& x) {
        host().transcript.clear();
        return reader.value(x);
    };
    // (7 - 1) / 2 = 3. By default the minuend, calibration_factor, is read first.
    EXPECT_DOUBLE_EQ(run(differenceDivided(Id::trans1_calibration_factor, Id::trans1_k_factor, 2.0)).getDouble(), 3.0);
    EXPECT_EQ(reads(), (std::vector<std::string>{"trans1_calibration_factor", "trans1_k_factor"}));
    // With ReadOrder::SubtrahendFirst the result is the same 3.0, but k_factor is read before
    // calibration_factor.
    EXPECT_DOUBLE_EQ(run(differenceDivided(Id::trans1_calibration_factor, Id::trans1_k_factor, 2.0,
                                           ReadOrder::SubtrahendFirst))
                         .getDouble(),
                     3.0);
    EXPECT_EQ(reads(), (std::vector<std::string>{"trans1_k_factor", "trans1_calibration_factor"}));
    // Each run clears the transcript first. The expected values follow from calibration_factor =
    // 7: 7 * 2 = 14, 7 - 0.5 = 6.5, 7 / 2 = 3.5, and the text "7".
    EXPECT_DOUBLE_EQ(run(readTimes(Id::trans1_calibration_factor, 2)).getDouble(), 14.0);
    EXPECT_DOUBLE_EQ(run(readMinus(Id::trans1_calibration_factor, 0.5)).getDouble(), 6.5);
    EXPECT_DOUBLE_EQ(run(readDivided(Id::trans1_calibration_factor, 2.0)).getDouble(), 3.5);
    EXPECT_EQ(run(readText(Id::trans1_calibration_factor)).getString().str(), "7");
    // currentValue returns the host's Float unchanged, and v(3) stays an Int. The reads() check
    // that follows covers only the last run, v(3), which reads nothing.
    const CDDCommonVariant same = run(currentValue(Id::trans1_calibration_factor));
    EXPECT_EQ(same.kind(), CDDCommonVariant::Kind::Float);  // as the host answers it
    EXPECT_EQ(run(v(3)).kind(), CDDCommonVariant::Kind::Int);
    EXPECT_TRUE(reads().empty());
    // The compared value is computed before the compared variable is read.
    host().transcript.clear();
    // readMinus gives 7 - 6.5 = 0.5, and k_factor 1 > 0.5 holds. The right-hand read of
    // calibration_factor comes first.
    EXPECT_TRUE(reader.compare(gt(Id::trans1_k_factor, readMinus(Id::trans1_calibration_factor, 6.5))));
    EXPECT_EQ(reads(), (std::vector<std::string>{"trans1_calibration_factor", "trans1_k_factor"}));
}

// clang-format off
constexpr forms::Step kStream[] = {
    forms::item(Id::trans1_calibration_factor),
        forms::If(kTwoGroups), forms::label("yes"sv), forms::Else(), forms::label("no"sv), forms::EndIf(),
};
// clang-format on

TEST_F(ConditionValues, StepStreamIfTakesACondition) {
    // kStream describes one item, so there is one binding, and it carries its own row.
    const auto binding = forms::bindSteps(kStream).front();
    // Worked cases for (a and b) or (c and d): (0,0,3,4) holds through the second group, (1,2,0,0)
    // through the first, and (1,0,0,4) through neither, which gives "no".
    for (const auto& [a, b, c, d, text] : {std::tuple{0, 0, 3, 4, "yes"}, std::tuple{1, 2, 0, 0, "yes"},
                                          std::tuple{1, 0, 0, 4, "no"}}) {
        set(kA, CDDCommonVariant(a));
        set(kB, CDDCommonVariant(b));
        set(kC, CDDCommonVariant(c));
        set(kD, CDDCommonVariant(d));
        // A fresh variable on each pass, so the label reflects only this pass's condition.
        CDDVariable var(def(Id::trans1_calibration_factor));
        binding.calc(ac(), 0, &var, binding.row);
        EXPECT_EQ(var.label()->str(), text);
    }
}

}  // namespace
