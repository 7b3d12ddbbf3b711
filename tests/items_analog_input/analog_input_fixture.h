// Block 12 calculated through the frame against the reference host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "built_module.h"
#include "instance_names.h"

namespace analog_input_test {

using dtm::Id;
using refhost::Call;
using testsupport::Calls;
using testsupport::nameOf;
using testsupport::names;
using testsupport::readsOf;
using testsupport::enumValues;

class ModuleTest : public testsupport::SharedModuleTest<> {
protected:
    static std::unique_ptr<CDDVariable> variable(Id id, DDLong context = 0) { return calc<CDDVariable>(id, context); }
    static std::string display(const CDDVariable& v) { return v.getTypeInfo()->displayFormat()->str(); }
    static std::vector<std::string> postEdit(const CDDVariable& v) {
        const CDDDefinitionList* list = v.actions(CDDVariable::PostEdit);
        return list ? names(list->items()) : std::vector<std::string>{"(no list)"};
    }
};

// Each test of a procedure builds a module of its own: what one run stores must not reach the next.
class ProcedureTest : public ModuleTest {
protected:
    static void SetUpTestSuite() {}
    void SetUp() override { SharedModuleTest::SetUpTestSuite(); }

    DDLong run(Id id, bool suppressAbort = false) {
        CDDMethod method(def(id));
        host().transcript.clear();
        return ac().executeMethod(0, &method, 0, suppressAbort);
    }
    CDDCommonVariant stored(Id id) const { return host().storedValue(nameOf(id)).value_or(CDDCommonVariant()); }

    // A run's calls between beginMethod and endMethod.
    static Calls statements() {
        Calls inner;
        bool inside = false;
        for (const Call& c : host().transcript) {
            if (c.op == "endMethod") inside = false;
            if (inside) inner.push_back(c);
            if (c.op == "beginMethod") inside = true;
        }
        return inner;
    }
};

}  // namespace analog_input_test
