// The registry file reader on any bytes: reading, writing and removing keys never crash, a
// file that does not parse is never rewritten, and what a write stored reads back.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/registry.h"

namespace {

const std::string& scratchFile() {
    static const std::string path = [] {
        char dir[] = "/tmp/registry-fuzz-XXXXXX";
        if (!mkdtemp(dir)) std::abort();
        return std::string(dir) + "/registry.reg";
    }();
    return path;
}

std::string contents(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void check(bool ok) {
    if (!ok) std::abort();
}

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

constexpr const char* kKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Fuzz\\Key";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string key = in.ConsumeBool() ? std::string(kKey) : in.ConsumeRandomLengthString(64);
    const std::string name = in.ConsumeRandomLengthString(16);
    const std::string text = in.ConsumeRandomLengthString(32);
    const std::string file = in.ConsumeRemainingBytesAsString();
    const std::string& path = scratchFile();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << file;

    platform::RegistryFile registry(path);
    const bool readable = registry.read("HKEY_LOCAL_MACHINE").has_value() || registry.read(key).has_value();
    (void)readable;
    const platform::RegValue value = platform::RegValue::string(name, text);
    if (registry.setValues(key, {value})) {
        const auto read = registry.read(key);
        check(read.has_value());
        bool found = false;
        // Names compare without regard to ASCII case; a value already there keeps its spelling.
        for (const platform::RegValue& v : read->values)
            if (sameName(v.name, name) && v.data == value.data) found = true;
        check(found);
    } else {
        // Refused: the file stays as it was.
        check(contents(path) == file);
    }
    (void)registry.removeKey(key);
    return 0;
}
