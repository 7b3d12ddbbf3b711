// Validity rules as data: comparisons, and/or chains, the if-form and selects, all run by
// the one condition evaluator (frame/conditions.h) with the rule forms in validity.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "catalogue/items.h"
#include "frame/conditions.h"

namespace dtm::validity {

// Conditions are the one condition language (frame/conditions.h); a rule compares with
// integer constants only.
using Op = Cmp;
using dtm::allOf;
using dtm::anyOf;
using dtm::Comparison;
using dtm::Condition;
using dtm::eq;
using dtm::gt;
using dtm::ne;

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
