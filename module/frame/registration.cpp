// Self-registration: the module's entry in the host's registry.
#include "frame/helpers.h"
#include "frame/interface.h"
#include "frame/static_strings.h"
#include "platform/registry.h"

namespace {

// The device's key lies under this one; removal leaves it in place.
constexpr const char* kDevicesKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Ruvudi\\PB\\DTMs\\E15";

// The device's key is the devices key, a backslash, then the device name, and both registration
// and removal address it.
CStrPP deviceKey() { return dtm::concatStrings(CStrPP(kDevicesKey), dtm::concatStrings("\\", dtm::strings::deviceName())); }

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t DllRegisterServer() {
    using platform::RegValue;
    namespace s = dtm::strings;
    // DLLPATH is the module path worked out at load, and both flags are written as the DWORD 1.
    const std::vector<RegValue> values = {
        RegValue::string("DLLPATH", s::modulePath().str()),
        RegValue::string("Description", s::deviceDescription().str()),
        RegValue::string("TechnicalDescription", s::technicalDescription().str()),
        RegValue::dword("BottomBarStyle", 1),
        RegValue::dword("WriteNotAvailableVariablesToDevice", 1),
    };
    // Each call opens the registry file at the platform's path anew.
    platform::RegistryFile registry(platform::registryFilePath());
    // Answers 0 when setValues succeeds, else kSelfRegErrorClass.
    return registry.setValues(deviceKey().str(), values) ? 0 : kSelfRegErrorClass;
}

extern "C" __attribute__((visibility("default"))) std::int32_t DllUnregisterServer() {
    platform::RegistryFile registry(platform::registryFilePath());
    // Only a Failed removal answers kSelfRegErrorClass; every other result of removeKey answers 0.
    return registry.removeKey(deviceKey().str()) == platform::RemoveResult::Failed ? kSelfRegErrorClass : 0;
}
