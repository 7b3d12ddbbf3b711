// Self-registration into a registry file chosen through DTM_REGISTRY_FILE.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "frame_support.h"
#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;
using platform::RegistryFile;
using platform::RegType;

// Parent key of the device's entry. The unregistration tests check that this key, and any sibling
// under it, is still there after the device's key is removed.
const std::string kParentKey = R"(HKEY_LOCAL_MACHINE\SOFTWARE\Ruvudi\PB\DTMs\E15)";
// The key DllRegisterServer fills. It is a raw string, so the backslashes stay literal.
const std::string kDeviceKey = kParentKey + R"(\Veredo / 83 / PA / V1.01.xx)";

// Reads the whole file as raw bytes so tests can compare a file before and after a call byte for
// byte. A file that cannot be opened gives an empty string.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets a fresh temporary directory and DTM_REGISTRY_FILE pointing at registry.reg inside
// it, which does not exist yet. The variable's previous value is put back afterwards.
class Registration : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array, not a
        // string literal.
        char pattern[] = "/tmp/dtm-frame-registry-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Saved before useFile overwrites the variable, so TearDown can restore or unset it.
        if (const char* old = ::getenv("DTM_REGISTRY_FILE")) saved_ = old;
        useFile(dir_ / "registry.reg");
    }
    void TearDown() override {
        if (saved_)
            ::setenv("DTM_REGISTRY_FILE", saved_->c_str(), 1);
        else
            ::unsetenv("DTM_REGISTRY_FILE");
        // Errors are collected here and not thrown, so a failed cleanup cannot turn a passing test
        // into a failing one.
        std::error_code ignored;
        // ReadOnlyDirectoryFailsAndWritesNothing strips write permission from the directory; it is
        // added back first so remove_all can delete what is inside.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    // Sets both the fixture's path and the environment variable, so registry() reads the same file
    // the module writes. Tests that need another location call it after SetUp.
    void useFile(const fs::path& file) {
        file_ = file;
        ::setenv("DTM_REGISTRY_FILE", file_.c_str(), 1);
    }
    RegistryFile registry() const { return RegistryFile(file_.string()); }

    fs::path dir_, file_;
    std::optional<std::string> saved_;
};

TEST_F(Registration, WritesTheFiveValuesOfTheDevice) {
    ASSERT_EQ(DllRegisterServer(), 0);
    const auto key = registry().read(kDeviceKey);
    ASSERT_TRUE(key.has_value());
    // Exactly five values, checked by index below, so their order in the file matters too.
    ASSERT_EQ(key->values.size(), 5u);

    const std::string modulePath = std::unique_ptr<DeviceInformationBase>(GetInformation())->getModulePath().str();
    ASSERT_FALSE(modulePath.empty());
    struct Expected {
        const char* name;
        RegType type;
        std::size_t size;
    };
    // Byte sizes count the terminating zero of strings: "Flow (Mass)" has 11 characters, giving
    // 12, and "1:17;5418,0,1" has 13, giving 14. Dwords take 4 bytes and are all expected to be 1.
    const Expected expected[] = {
        {"DLLPATH", RegType::String, modulePath.size() + 1},
        {"Description", RegType::String, 12},
        {"TechnicalDescription", RegType::String, 14},
        {"BottomBarStyle", RegType::Dword, 4},
        {"WriteNotAvailableVariablesToDevice", RegType::Dword, 4},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        const platform::RegValue& v = key->values[i];
        EXPECT_EQ(v.name, expected[i].name);
        EXPECT_EQ(v.type(), expected[i].type) << v.name;
        EXPECT_EQ(v.byteSize(), expected[i].size) << v.name;
        if (v.type() == RegType::Dword) {
            EXPECT_EQ(v.number(), 1u) << v.name;
        }
    }
    EXPECT_EQ(*key->values[0].text(), modulePath);
    EXPECT_EQ(*key->values[1].text(), "Flow (Mass)");
    EXPECT_EQ(*key->values[2].text(), "1:17;5418,0,1");
}

// A second registration must leave the file byte-identical, with no duplicated key or value.
TEST_F(Registration, RegisteringAgainKeepsOneEntry) {
    ASSERT_EQ(DllRegisterServer(), 0);
    const std::string once = bytesOf(file_);
    ASSERT_EQ(DllRegisterServer(), 0);
    EXPECT_EQ(bytesOf(file_), once);
}

TEST_F(Registration, UnregisterRemovesOnlyTheDevicesKey) {
    const std::string sibling = kParentKey + R"(\Another device)";
    // A sibling written before registering proves that unregistration deletes just the device's
    // key and keeps the parent and its other children.
    ASSERT_TRUE(registry().setValues(sibling, {platform::RegValue::dword("Kept", 1)}));
    ASSERT_EQ(DllRegisterServer(), 0);

    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_FALSE(registry().read(kDeviceKey).has_value());
    EXPECT_TRUE(registry().read(kParentKey).has_value());
    const auto kept = registry().read(sibling);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->values.size(), 1u);
}

TEST_F(Registration, UnregisterOfAMissingEntrySucceeds) {
    // With no file at all, unregistering succeeds without creating one. With only the parent key
    // present, it leaves the bytes unchanged.
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_FALSE(fs::exists(file_));
    ASSERT_TRUE(registry().setValues(kParentKey, {}));
    const std::string before = bytesOf(file_);
    EXPECT_EQ(DllUnregisterServer(), 0);
    EXPECT_EQ(bytesOf(file_), before);
}

// Where the entry cannot be written, registration says so and leaves every file as it was.
TEST_F(Registration, UnwritableLocationFailsAndWritesNothing) {
    const fs::path blocker = dir_ / "plain-file";
    std::ofstream(blocker) << "x";
    // A regular file used as a directory in the path makes the registry file impossible to create.
    useFile(blocker / "registry.reg");
    EXPECT_EQ(DllRegisterServer(), kSelfRegErrorClass);
    EXPECT_EQ(bytesOf(blocker), "x");
    // Nothing can be there to remove.
    EXPECT_EQ(DllUnregisterServer(), 0);
}

// Not even root may create files in /proc.
TEST_F(Registration, ReadOnlyFileSystemFails) {
    useFile("/proc/dtm-registry/registry.reg");
    EXPECT_EQ(DllRegisterServer(), kSelfRegErrorClass);
    EXPECT_FALSE(fs::exists(file_.parent_path()));
    EXPECT_EQ(DllUnregisterServer(), 0);
}

TEST_F(Registration, ReadOnlyDirectoryFailsAndWritesNothing) {
    // Root bypasses file modes, so the directory below would still be writable.
    if (::geteuid() == 0) GTEST_SKIP() << "file modes do not bind root";
    // Read and execute only: the directory can be listed but no file created in it.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(DllRegisterServer(), kSelfRegErrorClass);
    EXPECT_FALSE(fs::exists(file_));
}

// A file this store cannot read is never replaced: neither registering nor removing touches it.
TEST_F(Registration, UnreadableStoreFailsBothWays) {
    const std::string foreign = "not a registry file\n";
    // Content the registry reader cannot parse. Both calls must fail rather than overwrite it.
    std::ofstream(file_, std::ios::binary) << foreign;
    EXPECT_EQ(DllRegisterServer(), kSelfRegErrorClass);
    EXPECT_EQ(DllUnregisterServer(), kSelfRegErrorClass);
    EXPECT_EQ(bytesOf(file_), foreign);
}

}  // namespace
