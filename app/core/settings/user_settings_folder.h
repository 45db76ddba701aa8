/// \file
/// \brief The folder of the user's settings database while a start makes or rebuilds the copy.
#pragma once

#include <chrono>
#include <string>

#include "basekit/unique_fd.h"

namespace qel {

/// How long a start waits for another one that is making or rebuilding the same copy: that takes
/// well under a second.
inline constexpr std::chrono::milliseconds kSettingsFolderWait{5000};

/// Holds the folder of the user's copy (an exclusive lock on the folder, released when the guard
/// goes, or when the process ends however it ends) while this start makes or rebuilds the copy,
/// and, once it holds it, removes what a start killed half-way left there, which no running start
/// can then be using:
/// - the scratch copies made beside the copy ("<copy>.XXXXXX", see ScratchCopy);
/// - the temporary file of a save over the file the copy names (".<name>.XXXXXX" beside that
///   file, the target of a link).
/// Only names of exactly that form are removed, and only regular files of this user: never a link,
/// a folder or another user's file. When the folder stays held by another start for longer than
/// wait, or cannot be locked at all, nothing is removed and the caller goes on as before.
class UserSettingsFolderGuard {
public:
    UserSettingsFolderGuard(const std::string &copy, std::chrono::milliseconds wait = kSettingsFolderWait);

    /// Whether this start holds the folder.
    bool held() const { return folder_.valid(); }

private:
    basekit::UniqueFd folder_;
};

} // namespace qel
