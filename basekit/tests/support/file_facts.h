// Test support: what a folder holds and a file's permission bits, to check what a write left behind.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace basekit::test_support {

// Every entry below the folder, as paths relative to it, sorted; links are listed, never followed,
// so a temporary file left anywhere shows.
inline std::vector<std::string> FolderEntries(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The permission bits of the file a path names (links followed); 0 when there is none.
inline mode_t PermissionBits(const std::string &path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace basekit::test_support
