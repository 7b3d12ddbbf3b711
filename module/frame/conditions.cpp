/*
 * Evaluates conditions against current values that the host answers. value turns a constant or
 * computed Value into a variant, compare computes that value before it reads the variable, and
 * holds tries the or-groups in order until one group has every term holding.
 */
#include "frame/conditions.h"

namespace dtm {

CDDCommonVariant ConditionReader::value(const Value& x) {
    // Built for every kind, but only the computed kinds use it; for Text it is the int 0.
    const CDDCommonVariant operand =
        x.doubleOperand ? CDDCommonVariant(x.d()) : CDDCommonVariant(static_cast<int>(x.i()));
    switch (x.kind) {
    case Value::Int: return CDDCommonVariant(static_cast<int>(x.i()));
    case Value::Double: return CDDCommonVariant(x.d());
    case Value::Text: return CDDCommonVariant(CStrPP(x.s()));
    case Value::ReadTimes: return read(x.var) * operand;
    case Value::ReadMinus: return read(x.var) - operand;
    case Value::ReadDivided: return read(x.var) / operand;
    case Value::ReadText: return CDDCommonVariant(read(x.var).getString());
    case Value::Read: return read(x.var);
    case Value::DifferenceDivided: {
        // With secondFirst, var2 is read first, and the swap then sets first back to var, so the
        // result is still (var − var2) ÷ the constant.
        const CDDCommonVariant* first = &read(x.secondFirst ? x.var2() : x.var);
        const CDDCommonVariant* second = &read(x.secondFirst ? x.var : x.var2());
        if (x.secondFirst) std::swap(first, second);
        return (*first - *second) / operand;
    }
    case Value::None: break;
    }
    return CDDCommonVariant();
}

bool ConditionReader::compare(const Comparison& c) {
    const CDDCommonVariant constant = value(c.value);
    return compareValues(read(c.variable), c.op, constant);
}

bool ConditionReader::holds(const Condition& c) {
    // t carries on across groups: with groupEnd {2, 5}, a failing term 0 sets t to 2, so the
    // second group starts at term 2. A condition with no groups gives false.
    std::size_t t = 0;
    for (std::size_t g = 0; g < c.groupCount; ++g) {
        bool all = true;
        for (; t < c.groupEnd[g]; ++t) {
            if (!compare(c.terms[t])) {
                all = false;
                t = c.groupEnd[g];
                break;
            }
        }
        if (all) return true;
    }
    return false;
}

}  // namespace dtm
