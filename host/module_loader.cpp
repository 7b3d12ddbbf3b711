#include "module_loader.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

namespace dtmhost {

namespace {

constexpr const char* kModuleFileName = "libveredo83pa.so";

std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

template <class Fn>
void resolve(void* handle, const std::string& path, const char* name, Fn& fn) {
    void* symbol = ::dlsym(handle, name);
    if (!symbol) {
        ::dlclose(handle);
        throw BadInput(path + " is no device module: it does not export " + name);
    }
    fn = reinterpret_cast<Fn>(symbol);
}

}  // namespace

LoadedModule::LoadedModule(const std::string& path) : path_(path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw BadInput("module file not found: " + path);
    // A bare file name would send dlopen through the library search path instead.
    const std::string absolute = std::filesystem::absolute(path, error).string();
    handle_ = ::dlopen(error ? path.c_str() : absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = ::dlerror();
        throw BadInput("cannot load module " + path + ": " + oneLine(why ? why : "unknown reason"));
    }
    resolve(handle_, path, "GetAttributeCalculation", getAttributeCalculation);
    resolve(handle_, path, "GetAttributeCalcDataCategory", getAttributeCalcDataCategory);
    resolve(handle_, path, "GetInformation", getInformation);
    resolve(handle_, path, "DllRegisterServer", registerServer);
    resolve(handle_, path, "DllUnregisterServer", unregisterServer);
}

LoadedModule::~LoadedModule() {
    if (handle_) ::dlclose(handle_);
}

std::string defaultModulePath() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return kModuleFileName;
    return (self.parent_path() / kModuleFileName).string();
}

}  // namespace dtmhost
