// Reading other variables' current values through the host, and comparing them.
#pragma once

#include <cstdint>

#include "frame/attribute_calculation.h"
#include "frame/helpers.h"

namespace dtm {

enum class Cmp : std::uint8_t { Eq, Ne, Lt, Gt };

// The library operator for the comparison, current value on the left.
bool compareValues(const CDDCommonVariant& current, Cmp cmp, const CDDCommonVariant& constant);

// Asks the host anew (container, then value); the value stays on the caller's temporaries.
// A host that answers with no value reads as an empty value, equal to no number.
const CDDCommonVariant& readCurrentValue(AttributeCalculation& ac, DDLong context, OwnedTemporaries& temporaries,
                                         Id variable);

}  // namespace dtm
