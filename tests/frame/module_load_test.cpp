// The module's own path, computed while it loads, as the information object reports it.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frame_support.h"

namespace {

namespace fs = std::filesystem;

struct Paths {
    std::string module, base;
};

Paths pathsOf(GetInformationFn getInformation) {
    std::unique_ptr<DeviceInformationBase> info(getInformation());
    return {info->getModulePath().str(), info->getModuleBasePath().str()};
}

std::string withoutExtension(const std::string& path) {
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

// The module file opened by path, as a host opens it.
TEST(ModuleLoad, LoadedModuleKnowsItsOwnFile) {
    const std::string file = DTM_MODULE_FILE;
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << ::dlerror();
    auto getInformation = reinterpret_cast<GetInformationFn>(::dlsym(handle, "GetInformation"));
    ASSERT_NE(getInformation, nullptr);
    const Paths paths = pathsOf(getInformation);
    ::dlclose(handle);

    EXPECT_EQ(paths.module, file);
    EXPECT_EQ(paths.base, file.substr(0, file.size() - std::string(".so").size()));
}

// Linked into this test program, the module's objects report the program's own file.
TEST(ModuleLoad, PathIsAnAbsoluteExistingFile) {
    const Paths paths = pathsOf(GetInformation);
    EXPECT_TRUE(fs::path(paths.module).is_absolute()) << paths.module;
    EXPECT_TRUE(fs::is_regular_file(paths.module)) << paths.module;
    EXPECT_TRUE(fs::equivalent(paths.module, "/proc/self/exe")) << paths.module;
    EXPECT_EQ(paths.base, withoutExtension(paths.module));
}

}  // namespace
