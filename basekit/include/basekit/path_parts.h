/// \file
/// \brief The folder and the name of a path, as the file system reads them (no normalisation).
#pragma once

#include <string>

namespace basekit {

/// The folder part: "." for a bare name, "/" for a name in the root.
inline std::string FolderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

/// The last part, the name in its folder.
inline std::string NameOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace basekit
