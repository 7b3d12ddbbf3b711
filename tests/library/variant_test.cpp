// Values of every kind meet the comparison and arithmetic operators of the validity rules
// and the item functions; unlike kinds must answer sensibly and never crash.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dd/basics.h"
#include "test_names.h"

namespace {

using V = CDDCommonVariant;
using K = V::Kind;

// A default-constructed value, which has kind Empty; it serves as the empty operand in every table
// below.
const V kEmpty;
// ofLong is needed for a Long value because V(7) gives an Int.
V longOf(DDLong v) { return V::ofLong(v); }

// kNames is indexed by the kind's integer value, so its entries must follow the order of V::Kind's
// enumerators, from Empty to String.
std::string describe(const V& v) {
    static const char* const kNames[] = {"empty", "int", "long", "float", "double", "bool", "string"};
    return std::string(kNames[static_cast<int>(v.kind())]) + "(" + v.getString().str() + ")";
}

// A null char pointer still gives a String value, not an Empty one.
TEST(Variant, EachConstructorKeepsItsKind) {
    struct Case {
        V value;
        K kind;
    };
    const Case cases[] = {
        {kEmpty, K::Empty},           {V(7), K::Int},         {longOf(7), K::Long},
        {V(1.5f), K::Float},          {V(1.5), K::Double},    {V(true), K::Bool},
        {V("text"), K::String},       {V(CStrPP("t")), K::String},
        {V(static_cast<const char*>(nullptr)), K::String},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.kind(), c.kind) << describe(c.value);
}

// ---- comparisons ----

enum class Order { Equal, Less, Greater, Unordered };

struct CompareCase {
    const char* name;
    V a, b;
    // Unordered means ==, < and > are all false and != is true, so != cannot be taken as the
    // negation of < or >.
    Order order;
};

void PrintTo(const CompareCase& c, std::ostream* os) { *os << describe(c.a) << " vs " << describe(c.b); }

class VariantCompare : public testing::TestWithParam<CompareCase> {};

// Checking all four operators catches a != that is only the negation of an ordering; for an
// unordered pair all three of ==, < and > must be false.
TEST_P(VariantCompare, AnswersEveryOperatorConsistently) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(c.a == c.b, c.order == Order::Equal);
    EXPECT_EQ(c.a != c.b, c.order != Order::Equal);
    EXPECT_EQ(c.a < c.b, c.order == Order::Less);
    EXPECT_EQ(c.a > c.b, c.order == Order::Greater);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Pairs, VariantCompare,
    testing::Values(
        // Numbers compare by value, whatever their kinds.
        CompareCase{"IntEqualsLong", V(3), longOf(3), Order::Equal},
        CompareCase{"IntEqualsDouble", V(3), V(3.0), Order::Equal},
        CompareCase{"IntAboveFloat", V(3), V(2.5f), Order::Greater},
        CompareCase{"IntBelowDouble", V(2), V(2.5), Order::Less},
        CompareCase{"TrueEqualsOne", V(true), V(1), Order::Equal},
        CompareCase{"FalseEqualsZero", V(false), V(0.0), Order::Equal},
        CompareCase{"NegativeLongBelowZero", longOf(-1), V(0), Order::Less},
        CompareCase{"IntMinBelowIntMax", V(INT_MIN), V(INT_MAX), Order::Less},
        CompareCase{"FloatEqualsItself", V(0.1f), V(0.1f), Order::Equal},
        // Empty and string values never meet a number.
        CompareCase{"EmptyAndNumber", kEmpty, V(0), Order::Unordered},
        CompareCase{"NumberAndEmpty", V(0), kEmpty, Order::Unordered},
        CompareCase{"StringAndInt", V("3"), V(3), Order::Unordered},
        CompareCase{"DoubleAndString", V(3.0), V("3"), Order::Unordered},
        CompareCase{"EmptyStringAndFalse", V(""), V(false), Order::Unordered},
        CompareCase{"EmptyAndEmptyString", kEmpty, V(""), Order::Unordered},
        CompareCase{"EmptyEqualsEmpty", kEmpty, kEmpty, Order::Equal},
        // Strings compare byte by byte, bytes above 127 after ASCII.
        CompareCase{"StringEqualsItself", V("a"), V("a"), Order::Equal},
        CompareCase{"StringBelowTheNextLetter", V("a"), V("b"), Order::Less},
        CompareCase{"StringAboveItsPrefix", V("ab"), V("a"), Order::Greater},
        CompareCase{"UmlautAboveZ", V("ü"), V("z"), Order::Greater},
        // Not a number compares with nothing, itself included.
        CompareCase{"NaNAndItself", V(kNaN), V(kNaN), Order::Unordered},
        CompareCase{"NaNAndZero", V(kNaN), V(0), Order::Unordered}),
    testsupport::caseName);

// ---- arithmetic ----

enum class Op { Add, Sub, Mul, Div };

// The return after the switch is reached only for an Op outside its four values, and gives an
// empty value.
V apply(Op op, const V& a, const V& b) {
    switch (op) {
    case Op::Add: return a + b;
    case Op::Sub: return a - b;
    case Op::Mul: return a * b;
    case Op::Div: return a / b;
    }
    return {};
}

struct ArithCase {
    const char* what;
    V a;
    Op op;
    V b;
    K kind;
    double value;  // ignored for an empty result
};

void PrintTo(const ArithCase& c, std::ostream* os) { *os << c.what; }

class VariantArithmetic : public testing::TestWithParam<ArithCase> {};

// An empty result has no value to compare. Infinity is compared exactly, and finite values within
// a few ulps, because products such as 1.5 times 2 pass through float.
TEST_P(VariantArithmetic, GivesKindAndValue) {
    const ArithCase& c = GetParam();
    const V r = apply(c.op, c.a, c.b);
    ASSERT_EQ(r.kind(), c.kind) << describe(r);
    if (c.kind == K::Empty) return;
    if (std::isinf(c.value))
        EXPECT_EQ(r.getDouble(), c.value);
    else
        EXPECT_DOUBLE_EQ(r.getDouble(), c.value);
}

const double kInf = std::numeric_limits<double>::infinity();

// The wrapping cases follow 32-bit two's complement: INT_MAX + 1 gives INT_MIN, 65536 × 65537 =
// 2^32 + 65536 gives 65536, and INT_MIN / -1 = 2^31 gives INT_MIN again. The expected kinds show
// Long arithmetic wraps in 32 bits too. -7 / 2 truncates toward zero to -3.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariantArithmetic,
    testing::Values(
        ArithCase{"IntPlusInt", V(2), Op::Add, V(3), K::Int, 5},
        ArithCase{"IntPlusLongIsLong", V(2), Op::Add, longOf(3), K::Long, 5},
        ArithCase{"IntPlusDoubleIsDouble", V(2), Op::Add, V(0.5), K::Double, 2.5},
        ArithCase{"FloatTimesIntIsDouble", V(1.5f), Op::Mul, V(2), K::Double, 3},
        ArithCase{"BoolCountsAsOne", V(true), Op::Add, V(1), K::Int, 2},
        ArithCase{"IntDivisionTruncates", V(-7), Op::Div, V(2), K::Int, -3},
        ArithCase{"IntByZeroIsEmpty", V(7), Op::Div, V(0), K::Empty, 0},
        ArithCase{"LongByZeroIsEmpty", longOf(7), Op::Div, longOf(0), K::Empty, 0},
        ArithCase{"IntByFalseIsEmpty", V(7), Op::Div, V(false), K::Empty, 0},
        ArithCase{"DoubleByZeroIsInfinite", V(1.0), Op::Div, V(0), K::Double, kInf},
        ArithCase{"AddWrapsIn32Bits", V(INT_MAX), Op::Add, V(1), K::Int, INT_MIN},
        ArithCase{"SubWrapsIn32Bits", longOf(INT_MIN), Op::Sub, V(1), K::Long, INT_MAX},
        ArithCase{"MulWrapsIn32Bits", V(65536), Op::Mul, V(65537), K::Int, 65536},
        ArithCase{"MinByMinusOneWraps", longOf(INT_MIN), Op::Div, longOf(-1), K::Long, INT_MIN},
        ArithCase{"StringPlusNumberIsEmpty", V("1"), Op::Add, V(1), K::Empty, 0},
        ArithCase{"EmptyMinusNumberIsEmpty", kEmpty, Op::Sub, V(1), K::Empty, 0},
        ArithCase{"StringPlusStringIsEmpty", V("a"), Op::Add, V("b"), K::Empty, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// Empty values, numbers and strings: values order only within their own family.
int family(const V& v) { return v.isEmpty() ? 0 : (v.isNumber() ? 1 : 2); }

// Every pair of kinds through every operator: consistent answers, no undefined behaviour.
TEST(Variant, EveryKindPairAnswersEveryOperator) {
    // These 17 values give 289 ordered pairs, and each pair goes through all four operators. The
    // list mixes the limits, the zeros of each numeric kind, both bools, an empty string and a
    // byte above 127.
    const std::vector<V> values = {kEmpty,     V(0),       V(-5),     V(INT_MAX), V(INT_MIN), longOf(0),
                                   longOf(-1), longOf(INT_MIN), V(2.5f), V(-1e30), V(0.0),   V(1e300),
                                   V(true),    V(false),   V(""),     V("x"),     V("ü")};
    for (const V& a : values) {
        for (const V& b : values) {
            SCOPED_TRACE(describe(a) + " vs " + describe(b));
            // Each of the three comparisons gives 0 or 1, so the sum counts how many of ==, < and
            // > hold; at most one may.
            const int orders = (a == b) + (a < b) + (a > b);
            EXPECT_LE(orders, 1);
            EXPECT_NE(a == b, a != b);
            EXPECT_EQ(a == b, b == a);
            EXPECT_EQ(a < b, b > a);
            // Pairs from one family must order in exactly one way, and pairs from different
            // families in none.
            EXPECT_EQ(orders == 1, family(a) == family(b)) << "only values of one family order";
            for (Op op : {Op::Add, Op::Sub, Op::Mul, Op::Div}) {
                const V r = apply(op, a, b);
                // Arithmetic may give a non-empty value only for two numbers. Reading any result
                // as a long and as a string must stay defined, which the sanitizer build checks.
                EXPECT_TRUE(r.isEmpty() || (a.isNumber() && b.isNumber()));
                (void)r.getLong();
                (void)r.getString();
            }
        }
    }
}

}  // namespace
