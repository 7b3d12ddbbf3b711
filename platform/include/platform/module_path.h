#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace platform {

// Answer of a file search for one cut path: whether it exists, and the name
// the file system stores for its last component (its long name).
struct FoundName {
    bool found = false;
    std::string longName;
};

using FileSearch = std::function<FoundName(const std::string& cutPath)>;

// Rebuilds `path` from the long names of its components. The text before the
// first separator at or after `firstSearchFrom` (a drive such as "C:" on
// Windows, nothing for an absolute POSIX path) is kept as it is; each
// component is then searched with the path cut right after it. If any
// component is not found, or no separator follows `firstSearchFrom`, the
// whole path is returned unchanged.
std::string longPathName(const std::string& path, char separator,
                         std::size_t firstSearchFrom, const FileSearch& search);

// The path up to its last "." (the file's extension removed); a path without
// any "." is its own base path.
std::string basePath(const std::string& path);

// Searches the local file system; POSIX names are already long, so a found
// component reports its name as given.
FileSearch posixFileSearch();

// Path of the executable or shared object that contains `addressInModule`,
// as the loader reports it, made absolute against the current directory if
// needed. Empty when the address belongs to no loaded object.
std::string loadedModulePath(const void* addressInModule);

}  // namespace platform
