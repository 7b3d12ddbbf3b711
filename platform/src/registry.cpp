#include "platform/registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace platform {

RegValue RegValue::string(std::string name, std::string text) {
    return {std::move(name), std::move(text)};
}

RegValue RegValue::dword(std::string name, std::uint32_t value) {
    return {std::move(name), value};
}

RegType RegValue::type() const {
    return std::holds_alternative<std::string>(data) ? RegType::String : RegType::Dword;
}

const std::string* RegValue::text() const { return std::get_if<std::string>(&data); }

std::optional<std::uint32_t> RegValue::number() const {
    if (const auto* value = std::get_if<std::uint32_t>(&data)) return *value;
    return std::nullopt;
}

std::size_t RegValue::byteSize() const {
    if (const std::string* t = text()) return t->size() + 1;
    return sizeof(std::uint32_t);
}

namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kNewline = "\r\n";

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool isBelow(std::string_view ancestor, std::string_view key) {
    return key.size() > ancestor.size() && key[ancestor.size()] == '\\' &&
           sameName(key.substr(0, ancestor.size()), ancestor);
}

// Line breaks and zeros cannot be stored in a line of the file.
bool storableText(std::string_view text) {
    return text.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

bool validKeyPath(std::string_view path) {
    if (path.empty() || path.front() == '-' || !storableText(path)) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('\\', start);
        if (end == start) return false;  // empty component
        if (end == std::string_view::npos) return start < path.size();
        start = end + 1;
    }
}

bool validValues(const std::vector<RegValue>& values) {
    return std::all_of(values.begin(), values.end(), [](const RegValue& v) {
        const std::string* t = v.text();
        return storableText(v.name) && (t == nullptr || storableText(*t));
    });
}

Key* findKey(std::vector<Key>& keys, std::string_view path) {
    for (Key& key : keys)
        if (sameName(key.path, path)) return &key;
    return nullptr;
}

bool keyExists(const std::vector<Key>& keys, std::string_view path) {
    return std::any_of(keys.begin(), keys.end(), [&](const Key& k) {
        return sameName(k.path, path) || isBelow(path, k.path);
    });
}

void setValue(Key& key, const RegValue& value) {
    for (RegValue& old : key.values) {
        if (sameName(old.name, value.name)) {
            old.data = value.data;
            return;
        }
    }
    key.values.push_back(value);
}

// ---- text form ----

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

std::string serialize(const std::vector<Key>& keys) {
    std::string out(kHeader);
    out += kNewline;
    out += kNewline;
    for (const Key& key : keys) {
        out += '[';
        out += key.path;
        out += ']';
        out += kNewline;
        for (const RegValue& value : key.values) {
            if (value.name.empty())
                out += '@';
            else
                appendQuoted(out, value.name);
            out += '=';
            if (const std::string* t = value.text()) {
                appendQuoted(out, *t);
            } else {
                char digits[9];
                std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(*value.number()));
                out += "dword:";
                out += digits;
            }
            out += kNewline;
        }
        out += kNewline;
    }
    return out;
}

// Reads a quoted, escaped text starting at line[pos]; pos ends after it.
bool parseQuoted(std::string_view line, std::size_t& pos, std::string& out) {
    if (pos >= line.size() || line[pos] != '"') return false;
    for (std::size_t i = pos + 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            pos = i + 1;
            return true;
        }
        if (c == '\\') {
            if (++i == line.size() || (line[i] != '\\' && line[i] != '"')) return false;
            c = line[i];
        }
        out += c;
    }
    return false;
}

std::optional<std::uint32_t> parseDword(std::string_view digits) {
    if (digits.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(d);
    }
    return value;
}

std::optional<RegValue> parseValueLine(std::string_view line) {
    RegValue value;
    std::size_t pos = 0;
    if (!line.empty() && line[0] == '@')
        pos = 1;
    else if (!parseQuoted(line, pos, value.name))
        return std::nullopt;
    if (pos >= line.size() || line[pos] != '=') return std::nullopt;
    ++pos;
    if (pos < line.size() && line[pos] == '"') {
        std::string text;
        if (!parseQuoted(line, pos, text) || pos != line.size()) return std::nullopt;
        value.data = std::move(text);
        return value;
    }
    constexpr std::string_view kDword = "dword:";
    if (line.substr(pos, kDword.size()) != kDword) return std::nullopt;
    const auto number = parseDword(line.substr(pos + kDword.size()));
    if (!number) return std::nullopt;
    value.data = *number;
    return value;
}

std::string foldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = lowerAscii(c);
    return folded;
}

// Only what this store writes is accepted; anything else (comments, other
// value types, deletion entries) makes the file unparsable, so that a
// rewrite never drops it. Keys and values are found through indexes, so a
// large file reads in time linear in its size.
std::optional<std::vector<Key>> parse(std::string_view text) {
    std::vector<Key> keys;
    if (text.empty()) return keys;  // holds nothing that a rewrite could lose
    std::unordered_map<std::string, std::size_t> keyIndex;
    std::vector<std::unordered_map<std::string, std::size_t>> valueIndex;
    std::size_t current = 0;
    bool inKey = false;
    bool headerSeen = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (!headerSeen) {
            if (line != kHeader) return std::nullopt;
            headerSeen = true;
        } else if (line.empty()) {
            continue;
        } else if (line.front() == '[') {
            if (line.size() < 2 || line.back() != ']') return std::nullopt;
            const std::string_view path = line.substr(1, line.size() - 2);
            if (!validKeyPath(path)) return std::nullopt;
            const auto [entry, added] = keyIndex.try_emplace(foldedName(path), keys.size());
            if (added) {
                keys.push_back(Key{std::string(path), {}});
                valueIndex.emplace_back();
            }
            current = entry->second;
            inKey = true;
        } else {
            if (!inKey) return std::nullopt;
            auto value = parseValueLine(line);
            if (!value) return std::nullopt;
            std::vector<RegValue>& values = keys[current].values;
            const auto [entry, added] = valueIndex[current].try_emplace(foldedName(value->name), values.size());
            if (added)
                values.push_back(std::move(*value));
            else
                values[entry->second].data = std::move(value->data);
        }
    }
    if (!headerSeen) return std::nullopt;
    return keys;
}

// ---- file access ----

// Larger files are refused before they are read whole; a registry of a few
// devices takes some kilobytes.
constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;
// Symbolic links followed from the registry path before giving up, as the system does.
constexpr int kMaxLinks = 40;

enum class Load { Ok, Missing, Failed };

// A path through a plain file cannot hold a registry either.
bool nothingThere(int error) { return error == ENOENT || error == ENOTDIR; }

std::string directoryOf(const std::string& path) {
    const std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

// The file a registry path stands for: a symbolic link is followed to the
// user's real registry, which is changed in place of the link. Where nothing
// is there, the path itself (or the link's missing target). Empty for a loop.
std::string resolveLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string target(static_cast<std::size_t>(info.st_size) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        // A link changed while it was read is taken as unreadable.
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return {};
        target.resize(static_cast<std::size_t>(n));
        current = target.front() == '/' ? target : directoryOf(current) + "/" + target;
    }
    return {};
}

// What is at the path: nothing, a regular file, or anything else (a device,
// a FIFO, a directory, a socket), which no registry may be read from or
// replaced.
enum class Found { Nothing, File, Other, Failed };

Found whatIsAt(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return nothingThere(errno) ? Found::Nothing : Found::Failed;
    return S_ISREG(info.st_mode) ? Found::File : Found::Other;
}

Load readFile(const std::string& path, std::string& out) {
    if (whatIsAt(path) == Found::Other) return Load::Failed;
    // Without blocking: a FIFO put in place since the check must not hang the caller.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return nothingThere(errno) ? Load::Missing : Load::Failed;
    Load result = Load::Ok;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) > kMaxFileSize) {
        result = Load::Failed;
    } else {
        out.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                out.append(buffer, static_cast<std::size_t>(n));
                // The file may have grown since it was measured.
                if (out.size() <= kMaxFileSize) continue;
            } else if (n == 0) {
                break;
            } else if (errno == EINTR) {
                continue;
            }
            result = Load::Failed;
            break;
        }
    }
    ::close(fd);
    return result;
}

// Missing file: empty registry.
std::optional<std::vector<Key>> load(const std::string& path) {
    std::string text;
    switch (readFile(path, text)) {
        case Load::Missing: return std::vector<Key>{};
        case Load::Failed: return std::nullopt;
        case Load::Ok: break;
    }
    return parse(text);
}

// Writing replaces the file by rename, which only needs the directory; a
// file without write access is honoured as a registry without it.
bool mayReplace(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0 || errno == ENOENT;
}

// Writers build the new file under this name while they hold the lock, so
// one found there by the next writer was left by a writer that died.
std::string temporaryOf(const std::string& file) { return file + ".new"; }

class FileLock {
public:
    // The lock of the registry file; a link or anything but a regular file
    // planted at the lock's name is refused, never followed or created through.
    // A lock file made here has one name; a second one is a planted hard link.
    explicit FileLock(const std::string& file) {
        const std::string lockPath = file + ".lock";
        constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
        fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
        // Someone else's lock file still serves for a lock.
        if (fd_ < 0) fd_ = ::open(lockPath.c_str(), O_RDONLY | kFlags);
        if (fd_ < 0) return;
        struct stat info {};
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
            release();
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                release();
                return;
            }
        }
        ::unlink(temporaryOf(file).c_str());
    }
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    explicit operator bool() const { return fd_ >= 0; }

private:
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The old file stays in place until the complete new one is on disk. Called
// with the lock held. The new file keeps the old one's permissions, without
// the set-id and sticky bits.
bool replaceFile(const std::string& file, std::string_view content) {
    if (content.size() > kMaxFileSize) return false;  // could never be read again
    mode_t mode = 0644;
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0) mode = old.st_mode & 0777;

    const std::string temp = temporaryOf(file);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = writeAll(fd, content) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; the data is safe either way.
    const int dir = ::open(directoryOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// The file behind the path when it may hold a registry: a regular file, or
// nothing yet. Empty for a link loop and for anything else at the path.
std::string registryFileBehind(const std::string& path) {
    std::string file = resolveLinks(path);
    if (file.empty() || whatIsAt(file) == Found::Other) return {};
    return file;
}

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    std::vector<char> buffer(1024);
    for (;;) {
        passwd entry{};
        passwd* result = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result);
        if (error == ERANGE) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || result == nullptr || result->pw_dir == nullptr) return {};
        return result->pw_dir;
    }
}

}  // namespace

std::string registryFilePath() {
    if (const char* file = std::getenv("DTM_REGISTRY_FILE"); file != nullptr && *file != '\0')
        return file;
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/')
        return std::string(config) + "/dtm/registry.reg";
    const std::string home = homeDirectory();
    if (home.empty()) return {};
    return home + "/.config/dtm/registry.reg";
}

RegistryFile::RegistryFile(std::string path) : path_(std::move(path)) {}

bool RegistryFile::setValues(const std::string& keyPath, const std::vector<RegValue>& values) {
    if (path_.empty() || !validKeyPath(keyPath) || !validValues(values)) return false;

    const std::filesystem::path dir = std::filesystem::path(path_).parent_path();
    if (!dir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error) return false;
    }

    const std::string file = registryFileBehind(path_);
    if (file.empty()) return false;
    const FileLock lock(file);
    if (!lock || !mayReplace(file)) return false;
    auto keys = load(file);
    if (!keys) return false;

    Key* key = findKey(*keys, keyPath);
    if (key == nullptr) key = &keys->emplace_back(Key{keyPath, {}});
    for (const RegValue& value : values) setValue(*key, value);
    return replaceFile(file, serialize(*keys));
}

RemoveResult RegistryFile::removeKey(const std::string& keyPath) {
    if (path_.empty()) return RemoveResult::Failed;
    if (!validKeyPath(keyPath)) return RemoveResult::Absent;  // cannot be stored at all
    const std::string file = registryFileBehind(path_);
    if (file.empty()) return RemoveResult::Failed;
    if (whatIsAt(file) == Found::Nothing) return RemoveResult::Absent;

    const FileLock lock(file);
    auto keys = load(file);
    if (!keys) return RemoveResult::Failed;
    if (!keyExists(*keys, keyPath)) return RemoveResult::Absent;
    // Without the lock a present key cannot be removed safely.
    if (!lock || !mayReplace(file)) return RemoveResult::Failed;

    const auto doomed = [&](const Key& k) {
        return sameName(k.path, keyPath) || isBelow(keyPath, k.path);
    };
    const auto first = std::find_if(keys->begin(), keys->end(), doomed);
    const auto position = first - keys->begin();
    keys->erase(std::remove_if(keys->begin(), keys->end(), doomed), keys->end());

    // The key above may have existed only through this one; it must stay.
    const std::size_t cut = keyPath.rfind('\\');
    if (cut != std::string::npos && keyPath.find('\\') < cut) {
        const std::string_view parent = std::string_view(keyPath).substr(0, cut);
        if (!keyExists(*keys, parent))
            keys->insert(keys->begin() + position, Key{std::string(parent), {}});
    }
    return replaceFile(file, serialize(*keys)) ? RemoveResult::Removed : RemoveResult::Failed;
}

std::optional<Key> RegistryFile::read(const std::string& keyPath) const {
    if (path_.empty() || !validKeyPath(keyPath)) return std::nullopt;
    const std::string file = registryFileBehind(path_);
    if (file.empty()) return std::nullopt;
    auto keys = load(file);
    if (!keys) return std::nullopt;
    if (const Key* key = findKey(*keys, keyPath)) return *key;
    for (const Key& k : *keys)
        if (isBelow(keyPath, k.path)) return Key{k.path.substr(0, keyPath.size()), {}};
    return std::nullopt;
}

}  // namespace platform
