/// \file
/// \brief Replacing the whole content of a file the way a careful editor does.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "basekit/basekit_export.h"

namespace basekit {

/// The permission bits the written file ends up with.
enum class FileModeRule {
    /// A user's document: an existing file keeps its permission bits (a file made private stays
    /// private), a new one gets what the process's umask gives any new file.
    KeepOrUmask,
    /// A store of the program's own that only its user may read: always 0600.
    OwnerOnly,
};

/// Makes bytes the content of the file at path, so that the file holds either all of its old
/// content or all of the new one, also after a crash or a power failure:
/// - a link at path (or a chain of links) is followed: the file it names is written and every
///   link stays as it is;
/// - the bytes go to a new temporary file beside that file, created exclusively under a hidden
///   name nobody else holds (so no file or link that happens to lie there is opened or followed),
///   which is flushed to the disk, given its mode by modeRule and then renamed over the file; the
///   folder is flushed after the rename, so that the rename itself is on the disk.
/// Returns the system's reason when that failed; the file is then as it was and no temporary file
/// is left behind.
BASEKIT_EXPORT std::error_code ReplaceFileContent(const std::string &path, std::string_view bytes,
                                                  FileModeRule modeRule);

/// The file path names once its links are followed: path itself when it is no link, the target
/// of a link (relative targets read from the link's folder) even when that file does not exist
/// yet. ELOOP after 40 links, as the kernel counts.
BASEKIT_EXPORT std::string FollowLinks(const std::string &path, std::error_code &error);

} // namespace basekit
