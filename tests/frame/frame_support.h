// Shared by the frame tests: the module's exports as a host declares them, and a module
// whose catalogue is built against a recording host.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "frame/attribute_calculation.h"
#include "frame/interface.h"
#include "reference_host.h"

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

namespace refhost {
inline void PrintTo(const Call& c, std::ostream* os) { *os << c.op << "(" << c.detail << ")"; }
}  // namespace refhost

namespace frametest {

inline constexpr DDLong kContext = 0x5A5A;

// An object from the export, attached to a recording host, catalogue built.
struct BuiltModule {
    refhost::ReferenceHost host;
    std::unique_ptr<AttributeCalculationBase> module{GetAttributeCalculation()};
    std::vector<refhost::Call> buildCalls;  // what the build asked of the host

    BuiltModule() {
        module->attachHost(&host);
        module->buildCatalogue();
        buildCalls.swap(host.transcript);
    }
    dtm::AttributeCalculation& frame() { return static_cast<dtm::AttributeCalculation&>(*module); }
};

// A suite whose tests share one built module; each test clears the transcript it reads.
class SharedModuleTest : public testing::Test {
protected:
    static void SetUpTestSuite() { built_ = std::make_unique<BuiltModule>(); }
    static void TearDownTestSuite() { built_.reset(); }

    static refhost::ReferenceHost& host() { return built_->host; }
    static AttributeCalculationBase& module() { return *built_->module; }
    static dtm::AttributeCalculation& frame() { return built_->frame(); }
    static const std::vector<refhost::Call>& buildCalls() { return built_->buildCalls; }

private:
    static inline std::unique_ptr<BuiltModule> built_;
};

// A definition as the catalogue has it, for objects a host would pass in.
inline CDDDefinition catalogueDefinition(dtm::Id id) {
    const dtm::ItemRow& row = dtm::itemRow(id);
    return CDDDefinition(row.id, CStrPP(row.name), dtm::objectKind(row.kind));
}

// The first item of that kind no subsystem has built yet (its binding carries neither an
// item row nor an execute wrapper), 0 when every one is built.
inline DDLong firstUnbuilt(const dtm::AttributeCalculation& frame, dtm::ItemKind kind) {
    for (const dtm::ItemRow& row : dtm::kItems)
        if (row.id && row.kind == kind && frame.binding(row.id).row == nullptr &&
            frame.binding(row.id).exec == nullptr)
            return row.id;
    return 0;
}

}  // namespace frametest
