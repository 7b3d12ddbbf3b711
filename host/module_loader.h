// Loading the module as a host does: dlopen and the five exports by name.
#pragma once

#include <stdexcept>
#include <string>

#include "frame/interface.h"

namespace dtmhost {

// Input the tool refuses: one line for the user, exit status 2.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LoadedModule {
public:
    // Throws BadInput when the file is missing, cannot be loaded or lacks an export.
    explicit LoadedModule(const std::string& path);
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    const std::string& path() const { return path_; }

    GetAttributeCalculationFn getAttributeCalculation = nullptr;
    GetAttributeCalcDataCategoryFn getAttributeCalcDataCategory = nullptr;
    GetInformationFn getInformation = nullptr;
    DllRegisterServerFn registerServer = nullptr;
    DllUnregisterServerFn unregisterServer = nullptr;

private:
    std::string path_;
    void* handle_ = nullptr;
};

// The module file next to the running executable.
std::string defaultModulePath();

}  // namespace dtmhost
