// How item subsystems attach their calculation and execution to item ids.
#pragma once

#include <vector>

#include "dd/objects.h"

namespace dtm {

class AttributeCalculation;

// A calculation callback: fills the item object from the item's description.
using CalcFn = CDDObject* (*)(AttributeCalculation& ac, DDLong context, CDDObject* object, const void* row);
// An execute wrapper: runs the method and answers the host's result.
using ExecFn = DDLong (*)(AttributeCalculation& ac, DDLong context, CDDMethod* method, DDLong callArgument,
                          bool suppressAbort, const void* row);

struct ItemBinding {
    DDLong id = 0;
    CalcFn calc = nullptr;
    ExecFn exec = nullptr;  // methods only
    const void* row = nullptr;
};

// Every subsystem's bindings: one per catalogue item, an execute wrapper for every method.
const std::vector<ItemBinding>& allBindings();

}  // namespace dtm
