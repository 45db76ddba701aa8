// Test support: a scratch folder on a file system that keeps user extended attributes.
#pragma once

#include <memory>
#include <string>

#include <sys/xattr.h>

#include "support/file_facts.h"
#include "support/scratch_folder.h"

namespace basekit::test_support {

/// Whether the folder's file system keeps a "user." attribute on a file.
inline bool KeepsUserAttributes(const ScratchFolder &folder)
{
    const std::string probe = folder.Path("probe");
    PutFile(probe, "");
    const bool kept = ::setxattr(probe.c_str(), "user.probe", "1", 1, 0) == 0;
    std::remove(probe.c_str());
    return !folder.path().empty() && kept;
}

/// A scratch folder below the temporary folder when its file system keeps user attributes (a
/// tmpfs may not), else below the build tree (QEL_TEST_SCRATCH_DIR); none when neither does.
inline std::unique_ptr<ScratchFolder> ScratchFolderKeepingAttributes(const std::string &prefix)
{
    auto folder = std::make_unique<ScratchFolder>(prefix);
    if (KeepsUserAttributes(*folder)) {
        return folder;
    }
    std::filesystem::create_directories(QEL_TEST_SCRATCH_DIR);
    folder = std::make_unique<ScratchFolder>(prefix, QEL_TEST_SCRATCH_DIR);
    return KeepsUserAttributes(*folder) ? std::move(folder) : nullptr;
}

/// The value of the file's user attribute, "<none>" without it.
inline std::string UserAttribute(const std::string &path, const std::string &name)
{
    char value[256] = {};
    const ssize_t length = ::getxattr(path.c_str(), ("user." + name).c_str(), value, sizeof value);
    return length < 0 ? std::string("<none>") : std::string(value, static_cast<std::size_t>(length));
}

} // namespace basekit::test_support
