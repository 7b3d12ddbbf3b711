#include "module_loader.h"

#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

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

std::uint64_t saturatingSum(std::uint64_t a, std::uint64_t b) { return b > UINT64_MAX - a ? UINT64_MAX : a + b; }

// The bytes of the file that the headers of a shared object of this platform's kind describe,
// headers included.
struct DescribedSize {
    std::uint64_t bytes = 0;
    bool known = true;  // false: program headers lie beyond the file, or the sum overflows
};

// Nothing for any other file, which dlopen refuses by itself.
std::optional<DescribedSize> describedSize(const std::string& path, std::uintmax_t fileSize) {
    std::ifstream in(path, std::ios::binary);
    Elf64_Ehdr header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    const bool native = std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64 &&
                        header.e_ident[EI_DATA] == (std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB);
    if (!native || header.e_phentsize != sizeof(Elf64_Phdr)) return std::nullopt;
    std::uint64_t end = saturatingSum(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr));
    // Segments that program headers past the end would describe are unknown.
    if (end > fileSize) return DescribedSize{end, false};
    in.seekg(static_cast<std::streamoff>(header.e_phoff));
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        if (!in.read(reinterpret_cast<char*>(&segment), sizeof segment)) return DescribedSize{end, false};
        end = std::max(end, saturatingSum(segment.p_offset, segment.p_filesz));
    }
    return DescribedSize{end, end != UINT64_MAX};
}

}  // namespace

LoadedModule::LoadedModule(const std::string& path) : path_(path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw BadInput("module file not found: " + path);
    // A file cut short (an interrupted copy or install) would have the loader touch pages past
    // its end and die of it.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (const auto needed = error ? std::nullopt : describedSize(path, size); needed && needed->bytes > size) {
        if (!needed->known)
            throw BadInput("cannot load module " + path + ": its ELF header describes more than the file holds (" +
                           std::to_string(size) + " bytes)");
        throw BadInput("cannot load module " + path + ": the file is cut short (" + std::to_string(size) + " of " +
                       std::to_string(needed->bytes) + " bytes)");
    }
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
