#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class RegType : std::uint32_t { String = 1, Dword = 4 };  // REG_SZ, REG_DWORD

// One named value. Texts are byte strings (ISO 8859-1) and stay byte-exact.
// An empty name is the key's default value.
struct RegValue {
    std::string name;
    std::variant<std::string, std::uint32_t> data;

    static RegValue string(std::string name, std::string text);
    static RegValue dword(std::string name, std::uint32_t value);

    RegType type() const;
    const std::string* text() const;
    std::optional<std::uint32_t> number() const;
    // What the system reports as the value's size: a text with its
    // terminating zero, or 4 for a DWORD.
    std::size_t byteSize() const;

    bool operator==(const RegValue&) const = default;
};

// A key with its full path, hive included, such as
// "HKEY_LOCAL_MACHINE\SOFTWARE\Ruvudi\PB\DTMs\E15\Veredo / 83 / PA / V1.01.xx".
struct Key {
    std::string path;
    std::vector<RegValue> values;  // in the order of first writing
};

enum class RemoveResult {
    Removed,     // the key was there and is gone now
    Absent,      // the key was never there; gone all the same
    Failed,      // the key may still be there: no access, or unreadable store
};

// Where the registry of this user lives: $DTM_REGISTRY_FILE if set and not
// empty, else $XDG_CONFIG_HOME/dtm/registry.reg, else
// $HOME/.config/dtm/registry.reg.
std::string registryFilePath();

// A registry kept in one text file in the .reg format of the Windows
// Registry Editor. Every change locks "<file>.lock", reads the file, and
// replaces it by renaming a complete new file over it, so a crash or a
// concurrent writer never leaves a partial or stale file behind. A file that
// does not parse is never rewritten. Key and value names compare without
// regard to ASCII case, as on Windows. A path that is a symbolic link stands
// for the file it leads to, which is changed while the link stays; a path to
// anything but a regular file, and a file over 16 MiB, is refused.
class RegistryFile {
public:
    explicit RegistryFile(std::string path);

    const std::string& path() const { return path_; }

    // Creates the key if it is missing (keys above it exist from then on)
    // and sets the values in order; a value already there keeps its place.
    // False when nothing was written: bad name, no access, unparsable file.
    bool setValues(const std::string& keyPath, const std::vector<RegValue>& values);

    // Removes the key with its subkeys; the key above it stays.
    RemoveResult removeKey(const std::string& keyPath);

    // The key, if it exists (also when it exists only as the parent of
    // another key, then without values). Empty for an unreadable file.
    std::optional<Key> read(const std::string& keyPath) const;

private:
    std::string path_;
};

}  // namespace platform
