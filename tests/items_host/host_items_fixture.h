// A module of its own for each test, with helpers to run items.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_module.h"

namespace hostitems {

using dtm::Id;
using refhost::Call;
using testsupport::Calls;
using testsupport::nameOf;

class HostItemsTest : public testsupport::SharedModuleTest<> {
protected:
    // Each test builds a module of its own: what one run stores must not reach the next test.
    static void SetUpTestSuite() {}
    void SetUp() override { SharedModuleTest::SetUpTestSuite(); }

    CDDCommonVariant stored(Id id) const { return host().storedValue(nameOf(id)).value_or(CDDCommonVariant()); }

    DDLong run(const CDDMethod& method, DDLong context = 0, DDLong argument = 0, bool suppressAbort = false) {
        CDDMethod copy(method);
        return ac().executeMethod(context, &copy, argument, suppressAbort);
    }
    DDLong run(Id id, DDLong context = 0, DDLong argument = 0, bool suppressAbort = false) {
        return run(CDDMethod(def(id)), context, argument, suppressAbort);
    }

    // The calls of a run between its beginMethod and its endMethod.
    Calls statements() const {
        Calls inner;
        bool inside = false;
        for (const Call& c : host().transcript) {
            if (c.op == "endMethod") inside = false;
            if (inside) inner.push_back(c);
            if (c.op == "beginMethod") inside = true;
        }
        return inner;
    }

    // The frame around a run's statements, as every procedure makes it.
    static Calls framed(Id method, const Calls& inner, DDLong context = 0, DDLong argument = 0) {
        Calls all = {{"createMethodServices", std::to_string(context)},
                     {"beginMethod", nameOf(method) + " context=" + std::to_string(context) +
                                         " argument=" + std::to_string(argument)}};
        all.insert(all.end(), inner.begin(), inner.end());
        all.push_back({"endMethod", "0"});
        return all;
    }
};

}  // namespace hostitems
