// Every built variable calculates the type it is registered with, but for the listed variables,
// whose calculated type differs on purpose from the registered one.
#include <gtest/gtest.h>

#include <map>

#include "built_module.h"
#include "frame/bindings.h"

namespace {

using dtm::Id;

struct Differing {
    DDLong id;
    std::string_view name;
    int registered, calculated;
};

// clang-format off
constexpr Differing kDiffering[] = {
#define DD_CALCULATED_TYPE(id, name, registered, calculated) {id, #name, registered, calculated},
#include "catalogue/differing_types.inc"
#undef DD_CALCULATED_TYPE
};
// clang-format on

class CalculatedTypes : public testsupport::SharedModuleTest<> {};

TEST_F(CalculatedTypes, ListedVariablesAreRegisteredAsListed) {
    for (const Differing& d : kDiffering) {
        const dtm::ItemRow& row = dtm::kItems[static_cast<std::size_t>(d.id)];
        EXPECT_EQ(row.name, d.name);
        EXPECT_EQ(row.kind, dtm::ItemKind::Variable) << d.name;
        EXPECT_EQ(static_cast<int>(row.registeredType), d.registered) << d.name;
        EXPECT_NE(d.registered, d.calculated) << d.name;
    }
}

TEST_F(CalculatedTypes, EveryBuiltVariableCalculatesItsRegisteredTypeOrTheListedOne) {
    std::map<DDLong, int> listed;
    for (const Differing& d : kDiffering) listed[d.id] = d.calculated;
    std::size_t checked = 0;
    for (const dtm::ItemBinding& b : dtm::allBindings()) {
        if (dtm::itemKind(b.id) != dtm::ItemKind::Variable) continue;
        const dtm::ItemRow& row = dtm::kItems[static_cast<std::size_t>(b.id)];
        CDDVariable var(def(static_cast<Id>(b.id)));
        ac().calculateAttributes(0, &var);
        const CDDType* type = var.getTypeInfo();
        if (!type) continue;  // a variable without a type of its own
        const auto it = listed.find(b.id);
        const int expected = it != listed.end() ? it->second : static_cast<int>(row.registeredType);
        EXPECT_EQ(static_cast<int>(type->getCode()), expected) << row.name;
        ++checked;
    }
    EXPECT_GT(checked, 0u);
}

}  // namespace
