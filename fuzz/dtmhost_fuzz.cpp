// dtmhost's command line on any arguments: subcommands, options, items, --set and --device
// values. The input is the argument list, split at zero bytes. The module is the one next to the
// target; arguments naming another module are left out, as loading any file would run its code.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

int dtmhostMain(int argc, char** argv);

namespace {

class NullBuffer final : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

constexpr std::size_t kMaxArguments = 24;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Output goes nowhere; the fuzzer reports on stderr, which the tool's errors leave alone.
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) std::abort();
    close(null);
    char dir[] = "/tmp/dtmhost-fuzz-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    setenv("DTM_REGISTRY_FILE", (std::string(dir) + "/registry.reg").c_str(), 1);
    const std::string module =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libveredo83pa.so").string();
    setenv("DTM_MODULE", module.c_str(), 1);
    // Loaded once for good, so every run finds it in place and its coverage stays registered.
    if (!dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"dtmhost"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != 0) {
            current.push_back(static_cast<char>(data[i]));
            continue;
        }
        arguments.push_back(current);
        current.clear();
    }
    arguments.push_back(current);
    if (arguments.size() > kMaxArguments) return -1;
    for (const std::string& a : arguments)
        if (a.rfind("--module", 0) == 0) return -1;

    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    NullBuffer sink;
    std::streambuf* const err = std::cerr.rdbuf(&sink);
    dtmhostMain(static_cast<int>(arguments.size()), argv.data());
    std::cerr.rdbuf(err);
    return 0;
}
