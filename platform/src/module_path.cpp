/*
 * Rebuilds a path one component at a time from the names a search callback reports, turns a loaded
 * module's address into an absolute file path, and cuts a path at its last dot. longPathName hands
 * each growing prefix of the original path to the search, and posixFileSearch supplies a search
 * backed by lstat that reports the part after the last slash. If any prefix is not found,
 * longPathName returns its input unchanged, not a partial result.
 */
#include "platform/module_path.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace platform {

std::string longPathName(const std::string& path, char separator,
                         std::size_t firstSearchFrom, const FileSearch& search) {
    // An empty search, or a start at or past the end, leaves the path as it is.
    if (firstSearchFrom >= path.size() || !search) return path;
    std::size_t pos = path.find(separator, firstSearchFrom);
    if (pos == std::string::npos) return path;

    // Everything before the first separator found is kept as given. For "/a/b" searched from 0
    // this is empty, and the loop then adds "/" plus the names reported for "/a" and for "/a/b".
    std::string result = path.substr(0, pos);
    // Ends once pos reaches the end of the path; pos always lands on a separator or the end.
    while (pos < path.size() && path[pos] == separator) {
        std::size_t end = path.find(separator, pos + 1);
        if (end == std::string::npos) end = path.size();
        // The search sees the path as the system gave it, not the part
        // already converted.
        const FoundName name = search(path.substr(0, end));
        if (!name.found) return path;
        result += separator;
        result += name.longName;
        pos = end;
    }
    return result;
}

std::string basePath(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    // "lib/mod.so" gives "lib/mod"; a path without a dot comes back whole.
    return dot == std::string::npos ? path : path.substr(0, dot);
}

FileSearch posixFileSearch() {
    return [](const std::string& cutPath) -> FoundName {
        // lstat: a symbolic link is an entry of its own, as a found
        // directory entry would be.
        struct stat info {};
        // A failing lstat returns an empty FoundName.
        if (::lstat(cutPath.c_str(), &info) != 0) return {};
        const std::size_t slash = cutPath.rfind('/');
        // With no slash in the prefix, the whole prefix is the name.
        return {true, slash == std::string::npos ? cutPath : cutPath.substr(slash + 1)};
    };
}

std::string loadedModulePath(const void* addressInModule) {
    Dl_info info{};
    if (::dladdr(addressInModule, &info) == 0 || info.dli_fname == nullptr ||
        info.dli_fname[0] == '\0')
        return {};
    std::string path = info.dli_fname;
    // A relative name is joined to the current directory. If that directory cannot be read, the
    // relative name is returned as it is.
    if (path.front() != '/') {
        std::error_code error;
        const std::filesystem::path current = std::filesystem::current_path(error);
        if (!error) {
            std::string prefix = current.string();
            // The root "/" already ends in a slash, so none is added.
            if (prefix.empty() || prefix.back() != '/') prefix += '/';
            path = prefix + path;
        }
    }
    return path;
}

}  // namespace platform
