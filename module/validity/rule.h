// Validity rules as data: comparisons, and/or chains, the if-form and selects, all run by
// the one evaluator in validity.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "catalogue/items.h"
#include "frame/current_values.h"

namespace dtm::validity {

// The library operator a comparison calls: ==, != or >.
using Op = Cmp;

// The variable's current value (left operand) against an integer constant (right operand).
struct Comparison {
    Id variable{};
    Op op = Op::Eq;
    int constant = 0;
};

constexpr Comparison eq(Id variable, int constant) { return {variable, Op::Eq, constant}; }
constexpr Comparison ne(Id variable, int constant) { return {variable, Op::Ne, constant}; }
constexpr Comparison gt(Id variable, int constant) { return {variable, Op::Gt, constant}; }

// The largest condition, the Veredo 80 display format, holds nine comparisons.
inline constexpr std::size_t kMaxComparisons = 9;

// Comparisons joined by "and" form a group; the groups are joined by "or". A single
// comparison is one group of one, an "or" chain is groups of one each.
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

enum class Form : std::uint8_t {
    Constant,   // answers `answer`, reads nothing
    Condition,  // valid when the condition holds
    Unless,     // the if-form: never valid when the condition holds, valid otherwise
    Select,     // reads `selector` once; the first equal case's branch decides, else `fallback`
};

// The most cases one select compares: the information line's format.
inline constexpr std::size_t kMaxCases = 8;

struct Rule;

struct Case {
    int constant = 0;
    const Rule* branch = nullptr;
};

// A branch is itself a rule (constant, condition or nested select), so branches point to
// rules with static storage: kValid, kNeverValid or a named rule.
struct Rule {
    Form form = Form::Constant;
    bool answer = true;
    Condition condition{};
    Id selector{};
    std::array<Case, kMaxCases> cases{};
    std::uint8_t caseCount = 0;
    const Rule* fallback = nullptr;

    // Select building, in the order the cases are compared; consecutive cases may share a branch.
    constexpr Rule on(std::initializer_list<int> constants, const Rule& branch) const {
        Rule r = *this;
        for (int k : constants) r.cases[r.caseCount++] = Case{k, &branch};
        return r;
    }
    constexpr Rule otherwise(const Rule& branch) const {
        Rule r = *this;
        r.fallback = &branch;
        return r;
    }
};

constexpr Rule constantAnswer(bool valid) { return Rule{.form = Form::Constant, .answer = valid}; }
constexpr Rule validWhen(const Condition& c) { return Rule{.form = Form::Condition, .condition = c}; }
constexpr Rule neverValidWhen(const Condition& c) { return Rule{.form = Form::Unless, .condition = c}; }
constexpr Rule select(Id variable) { return Rule{.form = Form::Select, .selector = variable}; }

inline constexpr Rule kValid = constantAnswer(true);
inline constexpr Rule kNeverValid = constantAnswer(false);

// The rule of a variable, menu or method id; null for the always-valid ones and for ids
// that have no rule.
const Rule* ruleOf(DDLong id);

}  // namespace dtm::validity
