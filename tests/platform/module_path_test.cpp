/*
 * Tests the platform path helpers. longPathName rebuilds a path with long names, component by
 * component, by asking a FileSearch callback about each ever longer prefix of the original path;
 * if any component is not found, it returns the path unchanged. The start index keeps leading text
 * unsearched, such as a drive "C:" (2) or a server name, and the walk begins at the first
 * separator after it. basePath cuts at the last dot, posixFileSearch asks the real file system,
 * and loadedModulePath maps an address to the file of the module holding it.
 */
#include "platform/module_path.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "test_names.h"

namespace {

using platform::basePath;
using platform::FoundName;
using platform::longPathName;

// Answers from a fixed table of cut paths, as stored names would.
platform::FileSearch tableSearch(std::map<std::string, std::string> names,
                                 std::vector<std::string>* calls = nullptr) {
    // The table is moved into the lambda, so each search owns its copy. Each prefix asked for is
    // logged when calls is given. A miss returns a default FoundName, which reports not found.
    return [names = std::move(names), calls](const std::string& cut) -> FoundName {
        if (calls != nullptr) calls->push_back(cut);
        const auto it = names.find(cut);
        if (it == names.end()) return {};
        return {true, it->second};
    };
}

// The keys are the prefixes as longPathName passes them, with short names throughout, since it
// searches the original text and not the converted parts.
const std::map<std::string, std::string> kWindowsNames = {
    {R"(C:\PROGRA~1)", "Program Files"},
    {R"(C:\PROGRA~1\DEVICE~1)", "Device Modules"},
    {R"(C:\PROGRA~1\DEVICE~1\MODULE~1.DLL)", "Module File.dll"},
    {R"(\\SRV\SHARE~1)", "Shared Modules"},
    {R"(\\SRV\SHARE~1\X.DLL)", "x.dll"},
};

struct WalkCase {
    const char* what;
    std::string path;
    std::string expected;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.what; }

class WindowsWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(WindowsWalk, GivesLongNamesOrTheWholePath) {
    const WalkCase& c = GetParam();
    // The separator is a backslash, and the search starts at index 2, after a drive letter and
    // colon.
    EXPECT_EQ(longPathName(c.path, '\\', 2, tableSearch(kWindowsNames)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsWalk,
    testing::Values(
        WalkCase{"AllFound", R"(C:\PROGRA~1\DEVICE~1\MODULE~1.DLL)",
                 R"(C:\Program Files\Device Modules\Module File.dll)"},
        WalkCase{"FileMissing", R"(C:\PROGRA~1\DEVICE~1\MISSING.DLL)",
                 R"(C:\PROGRA~1\DEVICE~1\MISSING.DLL)"},
        WalkCase{"FolderMissingDropsConvertedParts", R"(C:\PROGRA~1\NOPE~1\MODULE~1.DLL)",
                 R"(C:\PROGRA~1\NOPE~1\MODULE~1.DLL)"},
        WalkCase{"NoSeparatorAfterDrive", "C:MODULE.DLL", "C:MODULE.DLL"},
        WalkCase{"DriveOnly", "C:", "C:"},
        WalkCase{"ShorterThanDrive", "C", "C"},
        WalkCase{"Empty", "", ""},
        // Separators before the search start are text of the prefix.
        WalkCase{"NetworkPath", R"(\\SRV\SHARE~1\X.DLL)", R"(\\SRV\Shared Modules\x.dll)"}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.what); });

// The log shows prefixes cut from the original text, and that the walk stops at the first miss:
// MODULE~1.DLL is never asked about.
TEST(LongPathName, SearchesOriginalPrefixesAndStopsAtFirstMiss) {
    std::vector<std::string> calls;
    const std::string path = R"(C:\PROGRA~1\NOPE~1\MODULE~1.DLL)";
    EXPECT_EQ(longPathName(path, '\\', 2, tableSearch(kWindowsNames, &calls)), path);
    EXPECT_EQ(calls, (std::vector<std::string>{R"(C:\PROGRA~1)", R"(C:\PROGRA~1\NOPE~1)"}));
}

TEST(LongPathName, PosixPathStartsAtRoot) {
    const auto search = tableSearch({{"/OPT", "opt"}, {"/OPT/DTM~1", "Dtm Modules"},
                                     {"/OPT/DTM~1/M.SO", "m.so"}});
    // Start index 0 makes the leading slash the first separator, so the first search is "/OPT".
    EXPECT_EQ(longPathName("/OPT/DTM~1/M.SO", '/', 0, search), "/opt/Dtm Modules/m.so");
}

struct BaseCase {
    const char* name;
    std::string path;
    std::string expected;
};

void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name; }

class BasePath : public testing::TestWithParam<BaseCase> {};

TEST_P(BasePath, CutsAtLastDot) { EXPECT_EQ(basePath(GetParam().path), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, BasePath,
    testing::Values(
        BaseCase{"WindowsExample", R"(C:\Program Files\Device Modules\Module File.dll)",
                 R"(C:\Program Files\Device Modules\Module File)"},
        BaseCase{"DottedFolderThenFile", R"(C:\Modules V1.01\module.dll)", R"(C:\Modules V1.01\module)"},
        BaseCase{"VersionedLibrary", "/usr/lib/libdtm.so.1", "/usr/lib/libdtm.so"},
        // The last dot of the whole path counts, even inside a folder name.
        BaseCase{"DotOnlyInFolder", "/opt/dtm.d/module", "/opt/dtm"},
        BaseCase{"NoDot", "/opt/dtm/module", "/opt/dtm/module"},
        BaseCase{"Empty", "", ""}),
    testsupport::caseName);

// mkdtemp gives each test its own directory, holding a folder and a file whose names contain
// blanks; TearDown removes it all.
class PosixSearch : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dtm_path_XXXXXX").string();
        // mkdtemp fills in the XXXXXX of the writable buffer in place and returns null on failure.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "Device Modules");
        std::ofstream(root_ / "Device Modules" / "Module File.so") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    std::filesystem::path root_;
};

TEST_F(PosixSearch, ExistingPathStaysAsItIs) {
    const std::string path = (root_ / "Device Modules" / "Module File.so").string();
    // On POSIX every found name equals its component, so an existing path comes back unchanged.
    EXPECT_EQ(longPathName(path, '/', 0, platform::posixFileSearch()), path);
}

TEST_F(PosixSearch, ReportsNameOfExistingEntryOnly) {
    const auto search = platform::posixFileSearch();
    // The long name is only the last component, not the whole path.
    const FoundName found = search((root_ / "Device Modules").string());
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.longName, "Device Modules");
    EXPECT_FALSE(search((root_ / "Missing").string()).found);
}

TEST_F(PosixSearch, MissingComponentKeepsWholePath) {
    const std::string path = (root_ / "Gone" / "Module File.so").string();
    EXPECT_EQ(longPathName(path, '/', 0, platform::posixFileSearch()), path);
}

TEST(LoadedModulePath, FindsThisExecutable) {
    // basePath is linked into the test program, so its address must map to this executable.
    // equivalent compares the files themselves, not how their paths are written.
    const std::string path = platform::loadedModulePath(reinterpret_cast<const void*>(&basePath));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe"));
}

TEST(LoadedModulePath, AddressOutsideAnyModuleGivesNothing) {
    int onStack = 0;
    // A stack address lies in no loaded module, so the result is an empty string.
    EXPECT_EQ(platform::loadedModulePath(&onStack), "");
}

}  // namespace
