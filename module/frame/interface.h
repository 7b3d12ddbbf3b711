// What a host sees of the module: the two interfaces and the five exports.
#pragma once

#include <cstdint>

#include "dd/objects.h"
#include "host/interfaces.h"

// The host calls these operations by their position; keep the order.
class AttributeCalculationBase {
public:
    // Virtual, so that deleting through the base pointer the exports hand out runs the module's
    // destructor.
    virtual ~AttributeCalculationBase() = default;
    // The module counts host changes here and in detachHost, so that a catalogue build learns when
    // its host went.
    virtual void attachHost(HostContext* host) = 0;
    // The module's implementation answers true at once.
    virtual bool isReady() = 0;
    virtual void detachHost() = 0;
    // In the module, the built flag this sets, together with an attached host, is what lets
    // requests be served.
    virtual void buildCatalogue() = 0;
    // The overloads differ only in the object's static type. The module's versions, except the
    // CDDPersistent one, forward to dispatch, which returns the object it was given.
    virtual CDDVariable* calculateAttributes(DDLong context, CDDVariable* item) = 0;
    virtual CDDCommand* calculateAttributes(DDLong context, CDDCommand* item) = 0;
    virtual CDDMenu* calculateAttributes(DDLong context, CDDMenu* item) = 0;
    virtual CDDEditDisplay* calculateAttributes(DDLong context, CDDEditDisplay* item) = 0;
    virtual CDDMethod* calculateAttributes(DDLong context, CDDMethod* item) = 0;
    virtual CDDRefresh* calculateAttributes(DDLong context, CDDRefresh* item) = 0;
    virtual CDDUnit* calculateAttributes(DDLong context, CDDUnit* item) = 0;
    virtual CDDWriteAsOne* calculateAttributes(DDLong context, CDDWriteAsOne* item) = 0;
    virtual CDDArray* calculateAttributes(DDLong context, CDDArray* item) = 0;
    // Validity calls sit between the calculation overloads; their place follows the host's order,
    // not their kind.
    virtual bool calcMenuValidity(DDLong context, CDDMenu* menu) = 0;
    virtual CDDCollection* calculateAttributes(DDLong context, CDDCollection* item) = 0;
    virtual bool calcMethodValidity(DDLong context, CDDMethod* method) = 0;
    // Each method binding carries an execute wrapper with these same arguments, which answers the
    // result.
    virtual DDLong executeMethod(DDLong context, CDDMethod* method, DDLong callArgument, bool suppressAbort) = 0;
    virtual CDDItemArray* calculateAttributes(DDLong context, CDDItemArray* item) = 0;
    virtual CDDConnection* calculateAttributes(DDLong context, CDDConnection* item) = 0;
    virtual CDDBlock* calculateAttributes(DDLong context, CDDBlock* item) = 0;
    virtual CDDRecord* calculateAttributes(DDLong context, CDDRecord* item) = 0;
    virtual CDDVariableList* calculateAttributes(DDLong context, CDDVariableList* item) = 0;
    virtual bool calcVariableValidity(DDLong context, CDDVariable* variable) = 0;
    virtual CDDResponseCodes* calculateAttributes(DDLong context, CDDResponseCodes* item) = 0;
    virtual CDDObject* calculateAttributes(DDLong context, CDDObject* item) = 0;
    // Any library object; one that is no item object comes back unchanged.
    virtual CDDPersistent* calculateAttributes(DDLong context, CDDPersistent* item) = 0;
};

class DeviceInformationBase {
public:
    virtual ~DeviceInformationBase() = default;
    // In the module, the numbered getters answer fixed values.
    virtual DDLong getInfoNumber1() = 0;
    virtual DDLong getManufacturerId() = 0;
    virtual DDLong getInfoNumber3() = 0;
    virtual DDLong getInfoNumber4() = 0;
    virtual CStrPP getManufacturerName() = 0;
    virtual DDLong getIdentNumber() = 0;
    virtual DDLong getInfoNumber7() = 0;
    virtual DDLong getInfoNumber8() = 0;
    virtual CStrPP getDeviceName() = 0;
    virtual CStrPP getDescription() = 0;
    virtual DDLong getInfoNumber11() = 0;
    virtual CStrPP getHelpFileName() = 0;
    // In the module, unknown codes answer an empty name.
    virtual CStrPP getFunctionMenuName(DDLong functionCode) = 0;
    virtual CStrPP getParameterNameList() = 0;
    // Taken by non-const reference, though the module's lookup only reads it.
    virtual CStrPP getParameterValue(CStrPP& name) = 0;
    // In the module, an index past the last host item answers an empty name.
    virtual CStrPP getHostItemName(DDLong index) = 0;
    virtual CStrPP getModuleBasePath() = 0;
    virtual CStrPP getModulePath() = 0;
    virtual CStrPP getVersionCaption() = 0;
    virtual CStrPP getModuleVersion() = 0;
    virtual CStrPP getVersionString() = 0;
    virtual CStrPP getTechnicalDescription() = 0;
    virtual CStrPP getBuildTime() = 0;
};

// Failure code of self-registration when the entry cannot be written or removed.
inline constexpr std::int32_t kSelfRegErrorClass = static_cast<std::int32_t>(0x80040201u);

extern "C" {
using GetAttributeCalculationFn = AttributeCalculationBase* (*)();
using GetAttributeCalcDataCategoryFn = void (*)(const std::uint16_t** table, DDLong* count);
using GetInformationFn = DeviceInformationBase* (*)();
using DllRegisterServerFn = std::int32_t (*)();
using DllUnregisterServerFn = std::int32_t (*)();
}
