#include "validity/validity.h"

#include "frame/conditions.h"
#include "validity/rule.h"

namespace dtm::validity {

namespace {

// One validity request: every value it reads stays on its list until the rule has answered,
// then all are deleted, the newest first (also when the host or the library throws).
class Request {
public:
    Request(AttributeCalculation& ac, DDLong context) : ac_(ac), context_(context) {}

    bool run(const Rule& rule) {
        switch (rule.form) {
        case Form::Constant: return rule.answer;
        case Form::Condition: return holds(rule.condition);
        case Form::Unless: return !holds(rule.condition);
        case Form::Select: return select(rule);
        }
        return true;
    }

private:
    // Nothing is cached: each read asks the host for its container and the value anew.
    const CDDCommonVariant& read(Id variable) { return reader_.read(variable); }
    bool holds(const Condition& c) { return reader_.holds(c); }

    bool select(const Rule& rule) {
        CDDCommonVariant value;
        value = read(rule.selector);
        for (std::size_t i = 0; i < rule.caseCount; ++i) {
            const CDDCommonVariant constant(rule.cases[i].constant);
            if (value == constant) return run(*rule.cases[i].branch);
        }
        return run(*rule.fallback);
    }

    AttributeCalculation& ac_;
    const DDLong context_;
    OwnedTemporaries values_;
    ConditionReader reader_{ac_, context_, values_};
};

}  // namespace

bool evaluate(AttributeCalculation& ac, DDLong context, DDLong id) {
    const Rule* rule = ruleOf(id);
    if (!rule) return true;  // always valid: asks the host nothing
    Request request(ac, context);
    return request.run(*rule);
}

}  // namespace dtm::validity
