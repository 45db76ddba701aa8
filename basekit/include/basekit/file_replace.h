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

/// Makes bytes the content of the file at path as a careful editor does, keeping everything the
/// user had:
/// - a link at path (or a chain of links) is followed: the file it names is written and every
///   link stays as it is;
/// - when a new file would keep all the old one had (ChooseReplaceWay: one link, the owner and
///   group a new file gets, a folder that lets the name be replaced, a temporary name that fits),
///   the bytes go to a new temporary file beside that file, created exclusively under a hidden
///   name nobody else holds (".<name>.XXXXXX", so no file or link that happens to lie there is
///   opened or followed), which is given its mode by modeRule and the old file's extended
///   attributes, flushed to the disk and renamed over the file; the folder is flushed after the
///   rename. The file holds all of its old content or all of the new one, also after a crash;
/// - otherwise, and when the attributes cannot be copied, the file itself is written in place:
///   the room for the new content is reserved first (so that a full disk refuses the save before
///   anything is changed), then it is written, cut to length and flushed; it stays the same file.
/// Returns the system's reason when the new content could not be put in place; then no temporary
/// file is left behind, and the file is as it was unless writing it in place failed past the
/// reservation (which is said on standard error). Once the new content is in place the save has
/// succeeded: a folder that cannot be flushed afterwards is said on standard error, not returned.
BASEKIT_EXPORT std::error_code ReplaceFileContent(const std::string &path, std::string_view bytes,
                                                  FileModeRule modeRule);

/// Whether entry, a name in a folder, is one ReplaceFileContent gives its temporary file when it
/// replaces the file named fileName there: such a file is left only by a process killed mid-save.
BASEKIT_EXPORT bool IsReplaceTemporaryName(std::string_view entry, std::string_view fileName);

/// The file path names once its links are followed: path itself when it is no link, the target
/// of a link (relative targets read from the link's folder) even when that file does not exist
/// yet. ELOOP after 40 links, as the kernel counts.
BASEKIT_EXPORT std::string FollowLinks(const std::string &path, std::error_code &error);

} // namespace basekit
