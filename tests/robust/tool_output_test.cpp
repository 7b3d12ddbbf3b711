// dtmhost when its output cannot be written, with control characters in what it echoes, and
// with a module file cut short or whose headers reach past its end.
#include <elf.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_names.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string err;
};

// Runs the tool with standard output on the given descriptor and stderr in a file.
Outcome runTool(const std::vector<std::string>& args, int out) {
    char pattern[] = "/tmp/dtmhost_err_XXXXXX";
    const int err = ::mkstemp(pattern);
    if (err < 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        if (::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
        ::setenv("DTM_MODULE", DTM_MODULE_PATH, 1);
        ::setenv("DTM_REGISTRY_FILE", "/nonexistent/registry.reg", 1);
        std::vector<char*> argv{const_cast<char*>(DTMHOST_PATH)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(DTMHOST_PATH, argv.data());
        ::_exit(127);
    }
    Outcome r;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child)
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ::close(err);
    std::ifstream in(pattern, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    ::unlink(pattern);
    return r;
}

// ---- output that cannot be written ----

enum class Sink { FullDisk, ClosedPipe };

struct SinkCase {
    const char* name;
    Sink sink;
    std::vector<std::string> args;
};

void PrintTo(const SinkCase& c, std::ostream* os) { *os << c.name; }

class ToolOutput : public testing::TestWithParam<SinkCase> {};

TEST_P(ToolOutput, FailedWriteGivesStatus1AndOneLine) {
    const SinkCase& c = GetParam();
    int out = -1;
    std::string reason;
    if (c.sink == Sink::FullDisk) {
        out = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (out < 0) GTEST_SKIP() << "no /dev/full here";
        reason = "No space left on device";
    } else {
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        ::close(ends[0]);  // nobody reads
        out = ends[1];
        reason = "Broken pipe";
    }
    const Outcome r = runTool(c.args, out);
    ::close(out);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dtmhost: cannot write the output: " + reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolOutput,
    testing::Values(SinkCase{"InfoToAFullDisk", Sink::FullDisk, {"info"}},
                    SinkCase{"DumpToAFullDisk", Sink::FullDisk, {"dump"}},
                    SinkCase{"HelpToAFullDisk", Sink::FullDisk, {"--help"}},
                    SinkCase{"ShowToAClosedPipe", Sink::ClosedPipe, {"show", "1", "--json"}},
                    SinkCase{"CatalogueToAClosedPipe", Sink::ClosedPipe, {"catalogue"}}),
    testsupport::caseName);

// ---- control characters in echoed input ----

struct EchoCase {
    const char* name;
    std::vector<std::string> args;
    const char* says;  // part of the one line, escapes as shown
};

void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

class ToolEcho : public testing::TestWithParam<EchoCase> {};

TEST_P(ToolEcho, ErrorStaysOneLine) {
    const int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(out, 0);
    const Outcome r = runTool(GetParam().args, out);
    ::close(out);
    EXPECT_EQ(r.status, 2);
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.back(), '\n');
    const std::string line = r.err.substr(0, r.err.size() - 1);
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    })) << line;
    EXPECT_NE(line.find(GetParam().says), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolEcho,
    testing::Values(
        EchoCase{"Subcommand", {"in\nfo"}, R"(unknown subcommand: in\nfo)"},
        EchoCase{"Item", {"show", "a\r\nb"}, R"(unknown item: a\r\nb)"},
        EchoCase{"SetName", {"show", "1", "--set", "x\ty=1"}, R"(--set x\ty)"},
        EchoCase{"SetValue", {"show", "1", "--set", "trans1_calibration_factor=1\n2"}, R"(=1\n2)"},
        EchoCase{"Language", {"show", "1", "--lang", "e\x1bn"}, R"(e\x1Bn)"},
        EchoCase{"Argument", {"info", "x\x7f\ny"}, R"(x\x7F\ny)"},
        EchoCase{"ModulePath", {"--module", "/nonexistent/\nlib.so", "info"}, R"(/nonexistent/\nlib.so)"}),
    testsupport::caseName);

// ---- a module file cut short ----

std::string moduleBytes(std::size_t count) {
    std::ifstream whole(DTM_MODULE_PATH, std::ios::binary);
    std::string bytes(count, '\0');
    if (!whole.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) ADD_FAILURE() << "module too short";
    return bytes;
}

// Runs "info" with the bytes as the module file; `file` is the path it had.
Outcome runWithModule(const std::string& bytes, std::string& file) {
    char dir[] = "/tmp/dtmhost_cut_XXXXXX";
    if (!::mkdtemp(dir)) return {};
    file = std::string(dir) + "/libveredo83pa.so";
    std::ofstream(file, std::ios::binary) << bytes;
    const int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const Outcome r = runTool({"--module", file, "info"}, out);
    ::close(out);
    fs::remove_all(dir);
    return r;
}

// The first bytes of the module, as an interrupted copy or install leaves it: in the ELF
// header, in the program headers, in the first segment, and further on in the loaded part.
class ToolCutModule : public testing::TestWithParam<std::size_t> {};

TEST_P(ToolCutModule, IsRefusedWithOneLineAndStatus2) {
    std::string file;
    const Outcome r = runWithModule(moduleBytes(GetParam()), file);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("dtmhost: cannot load module " + file + ": ", 0), 0u) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cuts, ToolCutModule, testing::Values(40, 200, 4096, 100000, 1000000),
                         [](const auto& info) { return std::to_string(info.param) + "Bytes"; });

TEST(ToolCutModule, SaysHowManyBytesTheHeadersDescribe) {
    std::string file;
    const Outcome r = runWithModule(moduleBytes(4096), file);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("dtmhost: cannot load module " + file + ": the file is cut short (4096 of ", 0), 0u) << r.err;
}

// Headers whose numbers reach past the file: what the file should hold is unknown.
struct HeaderCase {
    const char* name;
    std::size_t at;  // offset of the 64-bit field
    std::uint64_t value;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class ToolModuleHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(ToolModuleHeader, DescribesMoreThanTheFileHolds) {
    std::string bytes = moduleBytes(4096);
    std::memcpy(bytes.data() + GetParam().at, &GetParam().value, sizeof GetParam().value);
    std::string file;
    const Outcome r = runWithModule(bytes, file);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "dtmhost: cannot load module " + file +
                         ": its ELF header describes more than the file holds (4096 bytes)\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ToolModuleHeader, testing::Values(
    HeaderCase{"ProgramHeadersFromTheLastByte", offsetof(Elf64_Ehdr, e_phoff), 4095},
    HeaderCase{"ProgramHeadersBeyondAnyFile", offsetof(Elf64_Ehdr, e_phoff), UINT64_MAX - 16},
    HeaderCase{"SegmentBeyondAnyFile", sizeof(Elf64_Ehdr) + offsetof(Elf64_Phdr, p_offset), UINT64_MAX}),
    testsupport::caseName);
// clang-format on

}  // namespace
