// The device condition and display tests share one built module.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "built_module.h"

namespace device_test {

using dtm::Id;
using testsupport::Calls;
using testsupport::names;
using testsupport::readsOf;
using testsupport::enumValues;

// Fixture that the device variable and procedure tests derive from; it adds two helpers to the
// shared module test.
class DeviceTest : public testsupport::SharedModuleTest<> {
protected:
    // Computes the variable item for the id in the given context, 0 when none is passed.
    static std::unique_ptr<CDDVariable> variable(Id id, DDLong context = 0) { return calc<CDDVariable>(id, context); }
    // Returns the description of the first enumerator whose value matches, or "(no row)" when none
    // matches, so a missing row fails as a readable text mismatch.
    static std::string description(const CDDVariable& v, DDLong value) {
        for (const CDDEnumerator& e : v.getTypeInfo()->enumerators().items())
            if (e.getValue() == value) return e.getDescription().str();
        return "(no row)";
    }
};

}  // namespace device_test
