// Asking the validity of items, and the variables the rules read.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "built_module.h"
#include "validity/rule.h"

namespace validity_test {

// Asks the validity of an item through the operation of its kind.
inline bool askValidity(dtm::AttributeCalculation& ac, const CDDDefinition& def, dtm::ItemKind kind, DDLong context = 0) {
    switch (kind) {
    case dtm::ItemKind::Menu: {
        CDDMenu menu(def);
        return ac.calcMenuValidity(context, &menu);
    }
    case dtm::ItemKind::Method: {
        CDDMethod method(def);
        return ac.calcMethodValidity(context, &method);
    }
    default: {
        CDDVariable variable(def);
        return ac.calcVariableValidity(context, &variable);
    }
    }
}

inline bool askValidity(dtm::AttributeCalculation& ac, dtm::Id id, DDLong context = 0) {
    return askValidity(ac, ac.definition(id), dtm::itemKind(dtm::num(id)), context);
}

// Calls f for each variable the rule names, branches and nested selects included.
template <class F>
void forEachVariable(const dtm::validity::Rule& rule, F&& f) {
    for (std::size_t t = 0; t < rule.condition.termCount; ++t) f(rule.condition.terms[t].variable);
    if (rule.form != dtm::validity::Form::Select) return;
    f(rule.selector);
    for (std::size_t c = 0; c < rule.caseCount; ++c) forEachVariable(*rule.cases[c].branch, f);
    forEachVariable(*rule.fallback, f);
}

// Every variable some rule reads, in id order.
inline std::vector<dtm::Id> variablesRead() {
    std::vector<bool> read(dtm::kTableSize);
    for (DDLong id = 1; id <= dtm::kMaxItemId; ++id)
        if (const dtm::validity::Rule* rule = dtm::validity::ruleOf(id))
            forEachVariable(*rule, [&read](dtm::Id v) { read[static_cast<std::size_t>(dtm::num(v))] = true; });
    std::vector<dtm::Id> ids;
    for (std::size_t id = 1; id < read.size(); ++id)
        if (read[id]) ids.push_back(static_cast<dtm::Id>(id));
    return ids;
}

}  // namespace validity_test
