/*
 * Compares variants with the library's operators, and reads a variable's current value while the
 * caller's temporaries keep the host's object.
 */
#include "frame/current_values.h"

#include "frame/lasting.h"

namespace dtm {

bool compareValues(const CDDCommonVariant& current, Cmp cmp, const CDDCommonVariant& constant) {
    switch (cmp) {
    case Cmp::Eq: return current == constant;
    case Cmp::Ne: return current != constant;
    case Cmp::Lt: return current < constant;
    case Cmp::Gt: return current > constant;
    }
    // Reached only for a Cmp outside the four named ones.
    return false;
}

const CDDCommonVariant& readCurrentValue(AttributeCalculation& ac, DDLong context, OwnedTemporaries& temporaries,
                                         Id variable) {
    static const Lasting<CDDCommonVariant> noValue([] { return CDDCommonVariant(); });
    // container() throws HostAnswerMissing when there is no host or no container; the returned
    // reference lasts as long as temporaries.
    const CDDCommonVariant* value =
        temporaries.add(ac.container().getVariableValue(context, ac.definition(variable)));
    return value ? *value : noValue.get();
}

}  // namespace dtm
