// The registry file against paths a careless or hostile user prepares: things that are no
// regular file, planted lock files, links, huge files and writers that die midway.
#include "platform/registry.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "test_names.h"

namespace {

namespace fs = std::filesystem;
using platform::RegistryFile;
using platform::RegValue;
using platform::RemoveResult;

const std::string kParent = R"(HKEY_LOCAL_MACHINE\SOFTWARE\Ruvudi\PB\DTMs\E15)";
const std::string kDevice = kParent + R"(\Veredo / 83 / PA / V1.01.xx)";
const std::string kHeader = "Windows Registry Editor Version 5.00\r\n\r\n";
constexpr std::size_t kLimit = std::size_t{16} << 20;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

// The file type as lstat sees it, so a link replaced by a file shows.
mode_t typeOf(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

class RegistryPath : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dtm_robust_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "registry.reg";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    RegistryFile at(const fs::path& path) const { return RegistryFile(path.string()); }
    RegistryFile registry() const { return at(file_); }

    fs::path dir_, file_;
};

// Fails the test instead of hanging it when an operation blocks (a FIFO opened for reading).
class Deadline {
public:
    Deadline() { ::alarm(30); }
    ~Deadline() { ::alarm(0); }
};

// ---- something other than a regular file at the registry path ----

struct NodeCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void PrintTo(const NodeCase& c, std::ostream* os) { *os << c.name; }

// A null device of its own where root may make one; otherwise a link to the system's,
// which must be refused the same way without anything being created beside it.
void makeDevice(const fs::path& path) {
    if (::geteuid() == 0 && ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) return;
    fs::create_symlink("/dev/null", path);
}

void makeFifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }

void makeSocket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

void makeDirectory(const fs::path& path) { fs::create_directory(path); }

class RegistryNode : public RegistryPath, public testing::WithParamInterface<NodeCase> {};

TEST_P(RegistryNode, IsRefusedAndLeftAlone) {
    GetParam().make(file_);
    const mode_t type = typeOf(file_);
    const auto before = namesIn(dir_);
    const Deadline deadline;

    EXPECT_FALSE(registry().setValues(kDevice, {RegValue::dword("A", 1)}));
    EXPECT_EQ(registry().removeKey(kDevice), RemoveResult::Failed);
    EXPECT_FALSE(registry().read(kDevice).has_value());

    EXPECT_EQ(typeOf(file_), type);
    EXPECT_EQ(namesIn(dir_), before);  // not even a lock file beside it
}

INSTANTIATE_TEST_SUITE_P(Cases, RegistryNode,
                         testing::Values(NodeCase{"DeviceNode", makeDevice}, NodeCase{"Fifo", makeFifo},
                                         NodeCase{"Socket", makeSocket}, NodeCase{"Directory", makeDirectory}),
                         testsupport::caseName);

// ---- something planted at the lock file's name ----

struct LockCase {
    const char* name;
    std::function<void(const fs::path& lock, const fs::path& victim)> plant;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class RegistryPlantedLock : public RegistryPath, public testing::WithParamInterface<LockCase> {};

TEST_P(RegistryPlantedLock, IsNeitherFollowedNorUsed) {
    ASSERT_TRUE(registry().setValues(kDevice, {RegValue::dword("A", 1)}));
    const std::string before = bytesOf(file_);
    const fs::path lock = dir_ / "registry.reg.lock";
    const fs::path victim = dir_ / "victim";
    fs::remove(lock);
    GetParam().plant(lock, victim);
    const mode_t victimType = typeOf(victim);
    const Deadline deadline;

    EXPECT_FALSE(registry().setValues(kParent + R"(\Other)", {RegValue::dword("B", 2)}));
    EXPECT_EQ(registry().removeKey(kDevice), RemoveResult::Failed);

    EXPECT_EQ(bytesOf(file_), before);
    EXPECT_EQ(typeOf(victim), victimType);
    if (victimType == S_IFREG) {
        EXPECT_EQ(bytesOf(victim), "mine");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryPlantedLock,
    testing::Values(LockCase{"LinkToNowhere", [](const fs::path& lock,
                                                 const fs::path& victim) { fs::create_symlink(victim, lock); }},
                    LockCase{"LinkToFile",
                             [](const fs::path& lock, const fs::path& victim) {
                                 writeBytes(victim, "mine");
                                 ::chmod(victim.c_str(), 0600);
                                 fs::create_symlink(victim, lock);
                             }},
                    LockCase{"HardLinkToFile",
                             [](const fs::path& lock, const fs::path& victim) {
                                 writeBytes(victim, "mine");
                                 fs::create_hard_link(victim, lock);
                             }},
                    LockCase{"Fifo", [](const fs::path& lock, const fs::path&) { makeFifo(lock); }},
                    LockCase{"Directory", [](const fs::path& lock, const fs::path&) { makeDirectory(lock); }}),
    testsupport::caseName);

// ---- a registry path that is a link ----

struct LinkCase {
    const char* name;
    std::vector<std::string> links;  // link name -> target, each the next one's target
    std::string file;                // where the registry really is, relative to the folder
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class RegistryLink : public RegistryPath, public testing::WithParamInterface<LinkCase> {};

TEST_P(RegistryLink, WritesThroughToTheTargetAndKeepsTheLinks) {
    fs::create_directories(dir_ / "real");
    const fs::path real = dir_ / GetParam().file;
    const bool existed = GetParam().name != std::string("Dangling");
    if (existed) {
        writeBytes(real, kHeader + "[" + kParent + "\\Mine]\r\n\"Keep\"=dword:00000007\r\n\r\n");
        // The set-id and sticky bits are not carried over; the permission bits are.
        ::chmod(real.c_str(), 07640);
    }
    const auto& links = GetParam().links;
    for (std::size_t i = 0; i + 1 < links.size(); i += 2) fs::create_symlink(links[i + 1], dir_ / links[i]);
    const fs::path path = dir_ / links.front();

    ASSERT_TRUE(at(path).setValues(kDevice, {RegValue::dword("A", 1)}));
    ASSERT_TRUE(at(path).setValues(kDevice, {RegValue::dword("B", 2)}));

    for (std::size_t i = 0; i + 1 < links.size(); i += 2) {
        EXPECT_EQ(typeOf(dir_ / links[i]), S_IFLNK) << links[i];
        EXPECT_EQ(fs::read_symlink(dir_ / links[i]), links[i + 1]);
    }
    EXPECT_EQ(typeOf(real), S_IFREG);
    const auto key = at(real).read(kDevice);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->values, (std::vector<RegValue>{RegValue::dword("A", 1), RegValue::dword("B", 2)}));
    if (existed) {
        EXPECT_TRUE(at(path).read(kParent + "\\Mine").has_value());
        EXPECT_EQ(fs::status(real).permissions(), static_cast<fs::perms>(0640));
    }
    EXPECT_EQ(at(path).removeKey(kDevice), RemoveResult::Removed);
    EXPECT_FALSE(at(real).read(kDevice).has_value());
    EXPECT_EQ(typeOf(path), S_IFLNK);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryLink,
    testing::Values(LinkCase{"Relative", {"link.reg", "real/registry.reg"}, "real/registry.reg"},
                    LinkCase{"Chain", {"a.reg", "b.reg", "b.reg", "real/../real/registry.reg"}, "real/registry.reg"},
                    LinkCase{"IntoOtherFolder", {"real/link.reg", "../registry.reg"}, "registry.reg"},
                    LinkCase{"Dangling", {"link.reg", "real/new.reg"}, "real/new.reg"}),
    testsupport::caseName);

TEST_F(RegistryPath, LinkLoopIsRefused) {
    fs::create_symlink("b.reg", dir_ / "a.reg");
    fs::create_symlink("a.reg", dir_ / "b.reg");
    EXPECT_FALSE(at(dir_ / "a.reg").setValues(kDevice, {RegValue::dword("A", 1)}));
    EXPECT_EQ(at(dir_ / "a.reg").removeKey(kDevice), RemoveResult::Failed);
    EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"a.reg", "b.reg"}));
}

TEST_F(RegistryPath, NewFileGetsOrdinaryPermissions) {
    ASSERT_TRUE(registry().setValues(kDevice, {RegValue::dword("A", 1)}));
    EXPECT_EQ(fs::status(file_).permissions(), static_cast<fs::perms>(0644));
}

// ---- size ----

// n keys with a value each, then one key with n values.
std::string manyKeys(int n) {
    std::string text = kHeader;
    for (int k = 0; k < n; ++k) text += "[" + kParent + "\\Device " + std::to_string(k) + "]\r\n\"N\"=dword:00000001\r\n\r\n";
    text += "[" + kParent + "\\Last]\r\n";
    for (int k = 0; k < n; ++k) text += "\"Value " + std::to_string(k) + "\"=dword:00000002\r\n";
    return text;
}

double cpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The shortest of three reads in processor time, so that a busy machine disturbs the measure little.
double shortestRead(const RegistryFile& registry, std::size_t values) {
    double shortest = 1e9;
    for (int i = 0; i < 3; ++i) {
        const double start = cpuSeconds();
        const auto key = registry.read(kParent + "\\Last");
        shortest = std::min(shortest, cpuSeconds() - start);
        EXPECT_EQ(key.value().values.size(), values);
    }
    return shortest;
}

TEST_F(RegistryPath, ReadingTimeGrowsInProportionToTheFile) {
    constexpr int kKeys = 2500;
    constexpr int kGrowth = 8;
    writeBytes(file_, manyKeys(kKeys));
    const double small = shortestRead(registry(), kKeys);
    writeBytes(file_, manyKeys(kGrowth * kKeys));
    const double large = shortestRead(registry(), kGrowth * kKeys);
    // Eight times the keys and values take about eight times as long; looking each one up
    // among those before took some fifty times as long (minutes for 40,000 keys).
    EXPECT_LT(large, 20 * small) << small << " s, then " << large << " s";

    EXPECT_TRUE(registry().setValues(kDevice, {RegValue::dword("A", 1)}));
    EXPECT_EQ(registry().removeKey(kParent + "\\Device 0"), RemoveResult::Removed);
    EXPECT_TRUE(registry().read(kParent + "\\Device " + std::to_string(kGrowth * kKeys - 1)).has_value());
    EXPECT_FALSE(registry().read(kParent + "\\Device 0").has_value());
}

// A valid registry of exactly the given size: one key whose text value pads it.
std::string registryOfSize(std::size_t size) {
    const std::string head = kHeader + "[" + kDevice + "]\r\n\"Pad\"=\"";
    const std::string tail = "\"\r\n\r\n";
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

TEST_F(RegistryPath, FileUpToTheLimitIsRead) {
    writeBytes(file_, registryOfSize(kLimit));
    EXPECT_TRUE(registry().read(kDevice).has_value());
}

TEST_F(RegistryPath, LargerFileIsRefusedUntouched) {
    const std::string text = registryOfSize(kLimit + 1);
    writeBytes(file_, text);
    EXPECT_FALSE(registry().read(kDevice).has_value());
    EXPECT_FALSE(registry().setValues(kParent + "\\Other", {RegValue::dword("A", 1)}));
    EXPECT_EQ(registry().removeKey(kDevice), RemoveResult::Failed);
    EXPECT_EQ(fs::file_size(file_), text.size());
}

// Growing the file past the limit would lock every later reader out of it.
TEST_F(RegistryPath, WriteThatWouldPassTheLimitIsRefused) {
    const std::string text = registryOfSize(kLimit - 8);
    writeBytes(file_, text);
    EXPECT_FALSE(registry().setValues(kParent + "\\Other", {RegValue::dword("A", 1)}));
    EXPECT_EQ(bytesOf(file_), text);
}

// ---- a writer that dies midway ----

TEST_F(RegistryPath, NextWriterRemovesWhatADeadWriterLeft) {
    ASSERT_TRUE(registry().setValues(kDevice, {RegValue::dword("A", 1)}));
    const std::string before = bytesOf(file_);

    // The writer is killed by the file size limit while it writes its new file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = registry().setValues(kDevice, {RegValue::string("Big", std::string(65536, 'x'))});
        ::_exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(bytesOf(file_), before);

    ASSERT_TRUE(registry().setValues(kDevice, {RegValue::dword("B", 2)}));
    EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"registry.reg", "registry.reg.lock"}));
}

}  // namespace
