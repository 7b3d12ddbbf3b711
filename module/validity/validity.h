// Validity rules of variables, menus and methods.
#pragma once

#include "frame/attribute_calculation.h"

namespace dtm::validity {

// The rule of a variable, menu or method id; reads other variables through the host.
// The caller has checked that the id is one of its kind.
bool evaluate(AttributeCalculation& ac, DDLong context, DDLong id);

}  // namespace dtm::validity
