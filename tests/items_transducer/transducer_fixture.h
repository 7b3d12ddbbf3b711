// The transducer tests share one built module; views of the types its items end up with.
#pragma once

#include <memory>
#include <vector>

#include "built_module.h"

namespace transducer_test {

using dtm::Id;
using testsupport::names;
using testsupport::readsOf;
using testsupport::enumValues;

class ModuleTest : public testsupport::SharedModuleTest<> {
protected:
    static std::unique_ptr<CDDVariable> variable(Id id, DDLong context = 0) { return calc<CDDVariable>(id, context); }
    static std::vector<DDLong> bitValues(const CDDVariable& v) {
        std::vector<DDLong> out;
        for (const CDDBitEnumerator& e : v.getTypeInfo()->bitEnumerators().items()) out.push_back(e.getValue());
        return out;
    }
};

}  // namespace transducer_test
