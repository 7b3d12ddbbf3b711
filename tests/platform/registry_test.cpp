/*
 * Tests RegistryFile, a store of keys and values kept in one text file in the registry-editor
 * export format, and registryFilePath, which picks that file's place from the environment.
 * setValues creates a key or updates its values in place, read returns a key with its values in
 * stored order, and removeKey deletes a key with its subkeys and answers Removed, Absent or
 * Failed. Key and value names ignore case. Each test gets a fresh temporary directory whose
 * config/dtm folder does not exist until a write creates it. Refused input, malformed files and
 * missing write access must leave the file byte for byte as it was, and writers running at the
 * same time in threads or processes must lose no key.
 */
#include "platform/registry.h"

#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <latch>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "test_names.h"

namespace {

namespace fs = std::filesystem;
using platform::Key;
using platform::RegistryFile;
using platform::RegValue;
using platform::RemoveResult;

// The device key's last component contains blanks, slashes and dots, which must be kept as one
// component.
const std::string kParent = R"(HKEY_LOCAL_MACHINE\SOFTWARE\Ruvudi\PB\DTMs\E15)";
const std::string kDevice = kParent + R"(\Veredo / 83 / PA / V1.01.xx)";
// Blanks, backslashes, quotes and a byte above 127 must all survive.
const std::string kModulePath = "C:\\Program Files\\Dev \"Q\"\\M\xE9" "dule File.dll";

// Five values in a fixed order; the round trip compares them in order.
std::vector<RegValue> entryValues(const std::string& modulePath = kModulePath) {
    return {RegValue::string("DLLPATH", modulePath),
            RegValue::string("Description", "Flow (Mass)"),
            RegValue::string("TechnicalDescription", "1:17;5418,0,1"),
            RegValue::dword("BottomBarStyle", 1),
            RegValue::dword("WriteNotAvailableVariablesToDevice", 1)};
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

class Registry : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dtm_reg_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        dir_ = root_ / "config" / "dtm";
        file_ = dir_ / "registry.reg";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root_, ignored);
    }

    RegistryFile registry() const { return RegistryFile(file_.string()); }

    fs::path root_, dir_, file_;
};

TEST_F(Registry, EntryRoundTripsWithOrderTypesAndSizes) {
    ASSERT_TRUE(registry().setValues(kDevice, entryValues()));

    const std::optional<Key> key = registry().read(kDevice);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->path, kDevice);
    EXPECT_EQ(key->values, entryValues());
    std::vector<std::size_t> sizes;
    for (const RegValue& v : key->values) sizes.push_back(v.byteSize());
    // A string's size counts its terminating zero: "Flow (Mass)" has 11 characters and gives 12,
    // "1:17;5418,0,1" has 13 and gives 14. A dword always gives 4.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{kModulePath.size() + 1, 12, 14, 4, 4}));
    EXPECT_EQ(key->values[3].type(), platform::RegType::Dword);
}

TEST_F(Registry, FileIsRegistryEditorText) {
    ASSERT_TRUE(registry().setValues(kDevice, {RegValue::string("DLLPATH", R"(C:\a "b".dll)"),
                                               RegValue::dword("BottomBarStyle", 0xAB01)}));
    // Lines end in CRLF, and the file ends with a blank line. Backslashes and quotes in text get a
    // backslash in front. A dword is written as eight lowercase hex digits: 0xAB01 becomes
    // 0000ab01.
    EXPECT_EQ(bytesOf(file_),
              "Windows Registry Editor Version 5.00\r\n"
              "\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Ruvudi\\PB\\DTMs\\E15\\Veredo / 83 / PA / V1.01.xx]\r\n"
              "\"DLLPATH\"=\"C:\\\\a \\\"b\\\".dll\"\r\n"
              "\"BottomBarStyle\"=dword:0000ab01\r\n"
              "\r\n");
}

TEST_F(Registry, ReadsHandWrittenFile) {
    fs::create_directories(dir_);
    // This text uses bare LF endings, uppercase hex and "@" for the value with an empty name, and
    // must still be read.
    writeBytes(file_,
               "Windows Registry Editor Version 5.00\n\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\A]\n"
               "@=\"default\"\n"
               "\"N\"=dword:FFFFFFFF\n\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\a]\n"
               "\"n\"=dword:00000002\n"
               "\"T\"=\"x\"\n");
    const auto key = registry().read(R"(HKEY_LOCAL_MACHINE\SOFTWARE\A)");
    ASSERT_TRUE(key.has_value());
    // Names ignore case, so the second section adds to the first.
    EXPECT_EQ(key->values, (std::vector<RegValue>{RegValue::string("", "default"),
                                                  RegValue::dword("N", 2),
                                                  RegValue::string("T", "x")}));
}

TEST_F(Registry, SettingAgainReplacesValuesInPlace) {
    ASSERT_TRUE(registry().setValues(kDevice, entryValues()));
    // DLLPATH keeps its place in the order with the new path, and the new name Extra is appended
    // at the end.
    ASSERT_TRUE(registry().setValues(kDevice, {RegValue::string("dllpath", "/opt/m.so"),
                                               RegValue::dword("Extra", 7)}));

    std::vector<RegValue> expected = entryValues("/opt/m.so");
    expected.push_back(RegValue::dword("Extra", 7));
    EXPECT_EQ(registry().read(kDevice).value().values, expected);
}

TEST_F(Registry, RemovalTakesSubkeysAndLeavesParentAndSiblings) {
    const std::string sibling = kParent + R"(\Other)";
    ASSERT_TRUE(registry().setValues(kDevice, entryValues()));
    // The subkey must go with its parent key.
    ASSERT_TRUE(registry().setValues(kDevice + R"(\Sub)", {RegValue::dword("X", 1)}));
    ASSERT_TRUE(registry().setValues(sibling, {RegValue::string("Description", "kept")}));

    EXPECT_EQ(registry().removeKey(kDevice), RemoveResult::Removed);
    EXPECT_FALSE(registry().read(kDevice).has_value());
    EXPECT_FALSE(registry().read(kDevice + R"(\Sub)").has_value());
    EXPECT_EQ(registry().read(sibling).value().values,
              (std::vector<RegValue>{RegValue::string("Description", "kept")}));

    // The parent was only ever created on the way; it must outlive its last child.
    EXPECT_EQ(registry().removeKey(sibling), RemoveResult::Removed);
    const auto parent = registry().read(kParent);
    ASSERT_TRUE(parent.has_value());
    EXPECT_TRUE(parent->values.empty());
}

// Dev1 is a text prefix of Dev10, so removal must match whole components.
TEST_F(Registry, RemovalDoesNotTouchKeyWithLongerName) {
    ASSERT_TRUE(registry().setValues(kParent + R"(\Dev1)", {RegValue::dword("A", 1)}));
    ASSERT_TRUE(registry().setValues(kParent + R"(\Dev10)", {RegValue::dword("B", 2)}));

    EXPECT_EQ(registry().removeKey(kParent + R"(\Dev1)"), RemoveResult::Removed);
    EXPECT_TRUE(registry().read(kParent + R"(\Dev10)").has_value());
}

TEST_F(Registry, KeyNamesIgnoreCase) {
    ASSERT_TRUE(registry().setValues(kDevice, entryValues()));
    std::string lower = kDevice;
    // The unsigned char cast keeps tolower defined for bytes above 127.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    ASSERT_TRUE(registry().read(lower).has_value());
    // A lookup with other case returns the path as it was stored.
    EXPECT_EQ(registry().read(lower).value().path, kDevice);
    EXPECT_EQ(registry().removeKey(lower), RemoveResult::Removed);
    EXPECT_FALSE(registry().read(kDevice).has_value());
}

TEST_F(Registry, RemovingMissingKeySucceedsAndChangesNothing) {
    // Removing from a store whose file does not exist creates no file.
    EXPECT_EQ(registry().removeKey(kDevice), RemoveResult::Absent);
    EXPECT_FALSE(fs::exists(file_));

    ASSERT_TRUE(registry().setValues(kParent + R"(\Other)", {RegValue::dword("A", 1)}));
    const std::string before = bytesOf(file_);
    // Removing a missing key from an existing file must not rewrite it.
    EXPECT_EQ(registry().removeKey(kDevice), RemoveResult::Absent);
    EXPECT_EQ(bytesOf(file_), before);
}

TEST_F(Registry, UnwritableLocationFailsBeforeTouchingAnything) {
    const fs::path blocker = root_ / "plain-file";
    writeBytes(blocker, "x");
    RegistryFile underFile((blocker / "registry.reg").string());
    // The directory cannot be made beneath a plain file, so setValues fails. removeKey answers
    // Absent, since no file can exist there, while an empty path answers Failed.
    EXPECT_FALSE(underFile.setValues(kDevice, entryValues()));
    EXPECT_EQ(underFile.removeKey(kDevice), RemoveResult::Absent);
    EXPECT_EQ(RegistryFile("").removeKey(kDevice), RemoveResult::Failed);
    EXPECT_EQ(bytesOf(blocker), "x");
}

// ---- missing write access ----

constexpr int kCannotDropRoot = 99;
constexpr uid_t kNobody = 65534;

// Root ignores file modes, so then the operation runs in a child as an
// ordinary user that owns the tree, as the owner would without root.
template <class Op>
int withoutRoot(const fs::path& tree, Op op) {
    // Without root, file modes already apply, so op runs in this process.
    if (::geteuid() != 0) return op();
    ::chmod(tree.c_str(), 0755);
    // If ownership cannot be handed over, the caller gets kCannotDropRoot and skips the test.
    if (::lchown(tree.c_str(), kNobody, kNobody) != 0) return kCannotDropRoot;
    for (const auto& entry : fs::recursive_directory_iterator(tree))
        if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) return kCannotDropRoot;
    const pid_t child = ::fork();
    if (child == 0) {
        // setgroups needs privilege, so it must come first, and setgid must come before setuid,
        // which gives up the right to change the group.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(kCannotDropRoot);
        ::_exit(op());
    }
    int status = 0;
    // -1 covers a failed fork, a failed wait and a child that did not exit normally.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

struct NoAccessCase {
    const char* name;
    bool directoryReadOnly;
};

void PrintTo(const NoAccessCase& c, std::ostream* os) { *os << c.name; }

class RegistryNoAccess : public Registry, public testing::WithParamInterface<NoAccessCase> {};

TEST_P(RegistryNoAccess, ReportsFailureAndKeepsFile) {
    ASSERT_TRUE(registry().setValues(kDevice, entryValues()));
    const std::string before = bytesOf(file_);
    // Either the directory loses write permission, so no file can be created in it, or the file
    // itself becomes read-only.
    if (GetParam().directoryReadOnly)
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    else
        fs::permissions(file_, fs::perms::owner_read);

    const RegistryFile reg = registry();
    // Each operation runs in its own child when root, so each lambda copies reg and returns its
    // result as the exit status.
    const int set = withoutRoot(root_, [&] {
        RegistryFile r = reg;
        return r.setValues(kParent + R"(\New)", {RegValue::dword("A", 1)}) ? 1 : 0;
    });
    if (set == kCannotDropRoot) GTEST_SKIP() << "cannot run without root";
    EXPECT_EQ(set, 0);
    const int remove = withoutRoot(root_, [&] {
        RegistryFile r = reg;
        // The enum is returned as an int so that it can travel as an exit status.
        return static_cast<int>(r.removeKey(kDevice));
    });
    EXPECT_EQ(remove, static_cast<int>(RemoveResult::Failed));
    const int removeMissing = withoutRoot(root_, [&] {
        RegistryFile r = reg;
        return static_cast<int>(r.removeKey(kParent + R"(\Missing)"));
    });
    // A missing key needs no write, so it answers Absent even without write access.
    EXPECT_EQ(removeMissing, static_cast<int>(RemoveResult::Absent));

    // None of the three attempts may change the file, and its key must still read back whole.
    EXPECT_EQ(bytesOf(file_), before);
    EXPECT_EQ(registry().read(kDevice).value().values, entryValues());
}

INSTANTIATE_TEST_SUITE_P(Cases, RegistryNoAccess,
                         testing::Values(NoAccessCase{"ReadOnlyDirectory", true},
                                         NoAccessCase{"ReadOnlyFile", false}),
                         testsupport::caseName);

// ---- files this store did not write ----

struct MalformedCase {
    const char* name;
    std::string text;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class RegistryMalformed : public Registry, public testing::WithParamInterface<MalformedCase> {};

// The store refuses any file it cannot parse: setValues fails, removeKey answers Failed, read
// finds nothing, and the bytes stay as they were.
TEST_P(RegistryMalformed, IsNeverRewritten) {
    fs::create_directories(dir_);
    writeBytes(file_, GetParam().text);

    EXPECT_FALSE(registry().setValues(kDevice, entryValues()));
    EXPECT_EQ(registry().removeKey(kDevice), RemoveResult::Failed);
    EXPECT_FALSE(registry().read(kDevice).has_value());
    EXPECT_EQ(bytesOf(file_), GetParam().text);
}

const std::string kHead = "Windows Registry Editor Version 5.00\r\n\r\n";
const std::string kKeyLine = "[" + kDevice + "]\r\n";

// Rejected are any other header, comment lines, values before a key, types other than string and
// dword, dwords with fewer than eight digits, open quotes, escapes other than backslash and quote,
// deletion entries, empty components and unclosed brackets.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryMalformed,
    testing::Values(
        MalformedCase{"OtherHeader", "REGEDIT4\r\n\r\n" + kKeyLine},
        MalformedCase{"Comment", kHead + kKeyLine + "; note\r\n"},
        MalformedCase{"ValueBeforeKey", kHead + "\"A\"=dword:00000001\r\n" + kKeyLine},
        MalformedCase{"OtherValueType", kHead + kKeyLine + "\"A\"=hex:01,02\r\n"},
        MalformedCase{"ShortDword", kHead + kKeyLine + "\"A\"=dword:1\r\n"},
        MalformedCase{"UnterminatedText", kHead + kKeyLine + "\"A\"=\"open\r\n"},
        MalformedCase{"UnknownEscape", kHead + kKeyLine + "\"A\"=\"a\\n\"\r\n"},
        MalformedCase{"DeletionEntry", kHead + "[-" + kDevice + "]\r\n"},
        MalformedCase{"EmptyKeyComponent", kHead + "[HKEY_LOCAL_MACHINE\\\\X]\r\n"},
        MalformedCase{"UnclosedKey", kHead + "[" + kDevice + "\r\n"}),
    testsupport::caseName);

// ---- names a line of the file cannot hold ----

struct InvalidCase {
    const char* name;
    std::string key;
    RegValue value;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

class RegistryInvalid : public Registry, public testing::WithParamInterface<InvalidCase> {};

// A name the file cannot hold is refused before anything is written, so the file is never created.
TEST_P(RegistryInvalid, IsRefusedWithoutWriting) {
    EXPECT_FALSE(registry().setValues(GetParam().key, {GetParam().value}));
    EXPECT_FALSE(fs::exists(file_));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryInvalid,
    testing::Values(
        InvalidCase{"EmptyKey", "", RegValue::dword("A", 1)},
        InvalidCase{"EmptyComponent", "HKEY_LOCAL_MACHINE\\\\X", RegValue::dword("A", 1)},
        InvalidCase{"TrailingBackslash", "HKEY_LOCAL_MACHINE\\X\\", RegValue::dword("A", 1)},
        InvalidCase{"LineBreakInKey", "HKEY_LOCAL_MACHINE\\X\nY", RegValue::dword("A", 1)},
        InvalidCase{"LineBreakInText", kDevice, RegValue::string("A", "x\r\ny")},
        InvalidCase{"ZeroInName", kDevice, RegValue::string(std::string("A\0B", 3), "x")}),
    testsupport::caseName);

// ---- concurrent registration ----

constexpr int kWriters = 4;
// Four writers with 25 keys each make 100 keys to find afterwards.
constexpr int kKeysEach = 25;

std::string writerKey(int writer, int n) {
    return kParent + "\\Writer " + std::to_string(writer) + " / " + std::to_string(n);
}

// Each writer opens the file through its own RegistryFile. The count of failed writes, at most 25,
// also serves as a child's exit status.
int writeKeys(const std::string& file, int writer) {
    RegistryFile reg(file);
    int failures = 0;
    for (int n = 0; n < kKeysEach; ++n)
        if (!reg.setValues(writerKey(writer, n), {RegValue::dword("N", static_cast<std::uint32_t>(n))}))
            ++failures;
    return failures;
}

class RegistryConcurrent : public Registry, public testing::WithParamInterface<bool> {};

TEST_P(RegistryConcurrent, WritersLoseNoEntry) {
    const bool processes = GetParam();
    int failures = 0;
    if (processes) {
        std::vector<pid_t> children;
        for (int w = 0; w < kWriters; ++w) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            // A child leaves through _exit with its failure count, so it never runs the parent's
            // test machinery.
            if (child == 0) ::_exit(writeKeys(file_.string(), w));
            children.push_back(child);
        }
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            failures += WEXITSTATUS(status);
        }
    } else {
        std::vector<int> results(kWriters);
        std::vector<std::thread> threads;
        // Started together, so that their writes overlap in every run.
        std::latch start(kWriters);
        for (int w = 0; w < kWriters; ++w)
            threads.emplace_back([&, w] {
                start.arrive_and_wait();
                results[w] = writeKeys(file_.string(), w);
            });
        for (auto& t : threads) t.join();
        for (int r : results) failures += r;
    }
    EXPECT_EQ(failures, 0);

    int found = 0;
    for (int w = 0; w < kWriters; ++w)
        for (int n = 0; n < kKeysEach; ++n) {
            const auto key = registry().read(writerKey(w, n));
            // A key counts only if it exists and holds exactly its one value N = n.
            if (key && key->values == std::vector<RegValue>{RegValue::dword("N", static_cast<std::uint32_t>(n))})
                ++found;
        }
    EXPECT_EQ(found, kWriters * kKeysEach);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegistryConcurrent, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Processes" : "Threads"; });

// ---- location ----

class EnvironmentGuard {
public:
    // Each name's value is saved, or its absence, so the destructor can put both back.
    explicit EnvironmentGuard(std::vector<std::string> names) : names_(std::move(names)) {
        for (const auto& n : names_) {
            const char* v = std::getenv(n.c_str());
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    ~EnvironmentGuard() {
        for (std::size_t i = 0; i < names_.size(); ++i)
            set(names_[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    // A null value removes the variable instead of setting it to an empty string.
    static void set(const std::string& name, const char* value) {
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::vector<std::string> names_;
    std::vector<std::optional<std::string>> saved_;
};

struct LocationCase {
    const char* name;
    const char* file;
    const char* config;
    const char* home;
    std::string expected;
};

void PrintTo(const LocationCase& c, std::ostream* os) { *os << c.name; }

class RegistryLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(RegistryLocation, FollowsEnvironment) {
    // The guard is built before any change, so each variable is restored when the test ends.
    EnvironmentGuard guard({"DTM_REGISTRY_FILE", "XDG_CONFIG_HOME", "HOME"});
    EnvironmentGuard::set("DTM_REGISTRY_FILE", GetParam().file);
    EnvironmentGuard::set("XDG_CONFIG_HOME", GetParam().config);
    EnvironmentGuard::set("HOME", GetParam().home);
    EXPECT_EQ(platform::registryFilePath(), GetParam().expected);
}

// DTM_REGISTRY_FILE wins when it is set and not empty. Otherwise an absolute XDG_CONFIG_HOME gives
// <config>/dtm/registry.reg, and otherwise HOME gives <home>/.config/dtm/registry.reg; a relative
// XDG_CONFIG_HOME is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryLocation,
    testing::Values(
        LocationCase{"ExplicitFile", "/srv/r.reg", "/cfg", "/home/u", "/srv/r.reg"},
        LocationCase{"EmptyFileMeansUnset", "", "/cfg", "/home/u", "/cfg/dtm/registry.reg"},
        LocationCase{"ConfigHome", nullptr, "/cfg", "/home/u", "/cfg/dtm/registry.reg"},
        LocationCase{"RelativeConfigIgnored", nullptr, "cfg", "/home/u",
                     "/home/u/.config/dtm/registry.reg"},
        LocationCase{"HomeOnly", nullptr, nullptr, "/home/u", "/home/u/.config/dtm/registry.reg"}),
    testsupport::caseName);

}  // namespace
