// Shared by the frame tests: the module's exports as a host declares them, and a module
// whose catalogue is built against a recording host.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "built_module.h"
#include "frame/interface.h"

extern "C" {
AttributeCalculationBase* GetAttributeCalculation();
void GetAttributeCalcDataCategory(const std::uint16_t** table, DDLong* count);
DeviceInformationBase* GetInformation();
std::int32_t DllRegisterServer();
std::int32_t DllUnregisterServer();
}

// A host resolves the exports by name into these types; the definitions must agree.
static_assert(std::is_same_v<decltype(&GetAttributeCalculation), GetAttributeCalculationFn>);
static_assert(std::is_same_v<decltype(&GetAttributeCalcDataCategory), GetAttributeCalcDataCategoryFn>);
static_assert(std::is_same_v<decltype(&GetInformation), GetInformationFn>);
static_assert(std::is_same_v<decltype(&DllRegisterServer), DllRegisterServerFn>);
static_assert(std::is_same_v<decltype(&DllUnregisterServer), DllUnregisterServerFn>);

namespace frametest {

inline constexpr DDLong kContext = 0x5A5A;

// A suite whose tests share one built module and reach it through the interface a host holds.
class SharedModuleTest : public testsupport::SharedModuleTest<> {
protected:
    static AttributeCalculationBase& module() { return ac(); }
};

// A definition as the catalogue has it, for objects a host would pass in.
inline CDDDefinition catalogueDefinition(dtm::Id id) {
    const dtm::ItemRow& row = dtm::itemRow(id);
    return CDDDefinition(row.id, CStrPP(row.name), dtm::objectKind(row.kind));
}

}  // namespace frametest
