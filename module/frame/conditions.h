// The one condition language of validity rules, step streams and block items, and the values
// it compares with. A condition is comparisons joined by "and" into groups, the groups joined by
// "or": "and" binds tighter, so (a and b) or (c and d) is anyOf(allOf(a, b), allOf(c, d)).
// One evaluator (ConditionReader) runs them; every comparison reads its variable anew.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "catalogue/items.h"
#include "frame/current_values.h"

namespace dtm {

// A constant, or a value computed from variables' current values.
struct Value {
    enum Kind : std::uint8_t {
        None, Int, Double, Text,
        ReadTimes, ReadMinus, ReadDivided,  // current value of var ×, −, ÷ the constant
        ReadText,                           // the text of var's current value
        Read,                               // var's current value as the host answers it
        DifferenceDivided,                  // (var − var2) ÷ the constant
    };
    struct Number {
        double d = 0.0;
        std::int32_t i = 0;
        Id var2{};
    };
    // A text is never used with a number, so they share storage (the tables hold thousands of
    // values); only Text holds the text.
    union Constant {
        Number number;
        std::string_view text;
        constexpr Constant() : number{} {}
        constexpr Constant(Number x) : number(x) {}
        constexpr Constant(std::string_view t) : text(t) {}
    };
    Kind kind = None;
    bool doubleOperand = false;  // for the computed kinds: the constant is d, else i
    bool secondFirst = false;    // DifferenceDivided: var2 is read before var
    Id var{};
    Constant constant{};

    constexpr bool reads() const { return kind >= ReadTimes; }
    constexpr std::int32_t i() const { return kind == Text ? 0 : constant.number.i; }
    constexpr double d() const { return kind == Text ? 0.0 : constant.number.d; }
    constexpr std::string_view s() const { return kind == Text ? constant.text : std::string_view{}; }
    constexpr Id var2() const { return kind == Text ? Id{} : constant.number.var2; }
};
static_assert(sizeof(Value) <= 24);

constexpr Value v(int i) { return {.kind = Value::Int, .constant = Value::Number{.i = i}}; }
constexpr Value v(double d) { return {.kind = Value::Double, .constant = Value::Number{.d = d}}; }
constexpr Value v(std::string_view s) { return {.kind = Value::Text, .constant = s}; }
// var's current value with a constant: a double or an int.
constexpr Value computed(Value::Kind kind, Id var, double d) {
    return {.kind = kind, .doubleOperand = true, .var = var, .constant = Value::Number{.d = d}};
}
constexpr Value computed(Value::Kind kind, Id var, int i) {
    return {.kind = kind, .var = var, .constant = Value::Number{.i = i}};
}
constexpr Value readTimes(Id var, double d) { return computed(Value::ReadTimes, var, d); }
constexpr Value readTimes(Id var, int i) { return computed(Value::ReadTimes, var, i); }
constexpr Value readMinus(Id var, double d) { return computed(Value::ReadMinus, var, d); }
constexpr Value readMinus(Id var, int i) { return computed(Value::ReadMinus, var, i); }
constexpr Value readDivided(Id var, double d) { return computed(Value::ReadDivided, var, d); }
constexpr Value readDivided(Id var, int i) { return computed(Value::ReadDivided, var, i); }
// The text of a variable's current value.
constexpr Value readText(Id var) { return {.kind = Value::ReadText, .var = var}; }
// A variable's current value as the host answers it, of whatever kind.
constexpr Value currentValue(Id var) { return {.kind = Value::Read, .var = var}; }
// (minuend − subtrahend) ÷ divisor; the minuend is read first unless subtrahendFirst.
enum class ReadOrder : std::uint8_t { MinuendFirst, SubtrahendFirst };
constexpr Value differenceDivided(Id minuend, Id subtrahend, double divisor, ReadOrder order = ReadOrder::MinuendFirst) {
    return {.kind = Value::DifferenceDivided, .doubleOperand = true, .secondFirst = order == ReadOrder::SubtrahendFirst,
            .var = minuend, .constant = Value::Number{.d = divisor, .var2 = subtrahend}};
}
constexpr Value differenceDivided(Id minuend, Id subtrahend, int divisor, ReadOrder order = ReadOrder::MinuendFirst) {
    return {.kind = Value::DifferenceDivided, .secondFirst = order == ReadOrder::SubtrahendFirst, .var = minuend,
            .constant = Value::Number{.i = divisor, .var2 = subtrahend}};
}

// A variable's current value (left operand) against a value (right operand; computed first).
struct Comparison {
    Id variable{};
    Cmp op = Cmp::Eq;
    Value value{};
};

constexpr Comparison eq(Id variable, int constant) { return {variable, Cmp::Eq, v(constant)}; }
constexpr Comparison ne(Id variable, int constant) { return {variable, Cmp::Ne, v(constant)}; }
constexpr Comparison gt(Id variable, int constant) { return {variable, Cmp::Gt, v(constant)}; }
constexpr Comparison lt(Id variable, int constant) { return {variable, Cmp::Lt, v(constant)}; }
constexpr Comparison eq(Id variable, Value x) { return {variable, Cmp::Eq, x}; }
constexpr Comparison ne(Id variable, Value x) { return {variable, Cmp::Ne, x}; }
constexpr Comparison gt(Id variable, Value x) { return {variable, Cmp::Gt, x}; }
constexpr Comparison lt(Id variable, Value x) { return {variable, Cmp::Lt, x}; }

// The largest condition, the Veredo 80 display format, holds nine comparisons.
inline constexpr std::size_t kMaxComparisons = 9;

struct Condition {
    std::array<Comparison, kMaxComparisons> terms{};
    std::array<std::uint8_t, kMaxComparisons> groupEnd{};  // one past each group's last term
    std::uint8_t termCount = 0;
    std::uint8_t groupCount = 0;

    constexpr Condition() = default;
    constexpr Condition(Comparison c) { addGroup({c}); }  // implicit: one comparison is a condition

    constexpr void addGroup(std::initializer_list<Comparison> group) {
        for (const Comparison& c : group) terms[termCount++] = c;
        groupEnd[groupCount++] = termCount;
    }
    constexpr void addGroups(const Condition& other) {
        for (std::size_t g = 0, t = 0; g < other.groupCount; ++g) {
            for (; t < other.groupEnd[g]; ++t) terms[termCount++] = other.terms[t];
            groupEnd[groupCount++] = termCount;
        }
    }
};

// One group: every comparison must hold.
template <class... C>
constexpr Condition allOf(C... comparisons) {
    Condition c;
    c.addGroup({comparisons...});
    return c;
}

// Each argument, a comparison or an allOf group, is one alternative.
template <class... C>
constexpr Condition anyOf(const C&... alternatives) {
    Condition c;
    (c.addGroups(Condition(alternatives)), ...);
    return c;
}

// The variables a condition may read, for checks: each comparison's and its value's.
template <class F>
constexpr void forEachRead(const Condition& c, F f) {
    for (std::size_t t = 0; t < c.termCount; ++t) {
        if (c.terms[t].value.reads()) f(c.terms[t].value.var);
        if (c.terms[t].value.kind == Value::DifferenceDivided) f(c.terms[t].value.var2());
        f(c.terms[t].variable);
    }
}

// Reads current values through the host and keeps them until it is destroyed.
class ConditionReader {
public:
    ConditionReader(AttributeCalculation& ac, DDLong context, OwnedTemporaries& temporaries)
        : ac_(ac), context_(context), temporaries_(temporaries) {}

    // Asks the host anew at every call.
    const CDDCommonVariant& read(Id variable) { return readCurrentValue(ac_, context_, temporaries_, variable); }
    CDDCommonVariant value(const Value& x);
    // The value first, then the variable.
    bool compare(const Comparison& c);
    // Groups in order; within a group the first failing comparison ends it, the first group
    // that holds throughout decides. Comparisons not reached read nothing.
    bool holds(const Condition& c);

private:
    AttributeCalculation& ac_;
    DDLong context_;
    OwnedTemporaries& temporaries_;
};

}  // namespace dtm
