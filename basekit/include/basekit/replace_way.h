/// \file
/// \brief How a file is replaced: a new file renamed over it, or the file itself written in place.
#pragma once

#include <cstddef>
#include <string>

#include <sys/types.h>

#include "basekit/basekit_export.h"

namespace basekit {

/// What decides how a file is replaced: the file, its folder, and what a file made there now gets.
struct ReplaceFacts {
    bool exists = false;            ///< a regular file is there under the name
    nlink_t links = 1;              ///< the names the file has (its hard links)
    uid_t owner = 0;                ///< the file's owner
    gid_t group = 0;                ///< the file's group
    uid_t newOwner = 0;             ///< the owner a file made now in the folder gets
    gid_t newGroup = 0;             ///< the group it gets: the folder's when it is set-group-id
    bool folderWritable = false;    ///< this process may add and remove names in the folder
    bool folderSticky = false;      ///< the folder is shared: a name there is only its owner's to replace
    bool temporaryNameFits = false; ///< the temporary file's name is within the folder's name limit
};

enum class ReplaceWay {
    /// A new file is written beside the old one and renamed over it: the name holds the old or the
    /// new content whatever happens, but the file is a new one (inode, owner, group, links).
    Rename,
    /// The old file itself is written: space reserved first, then written, cut to length and
    /// flushed. It stays the same file (inode, owner, group, every hard link, attributes).
    InPlace,
};

/// Rename only when the new file would keep everything the old one had: one link, the owner and
/// group a new file gets, a folder that lets this process replace the name, and a temporary name
/// that fits. A file that is not there yet has nothing to lose: it is made by a rename unless its
/// temporary name does not fit.
BASEKIT_EXPORT ReplaceWay ChooseReplaceWay(const ReplaceFacts &facts);

/// The facts of target as the system gives them now; target is the file itself, no link (see
/// FollowLinks), and temporaryNameLength the length of the name its temporary file would have.
BASEKIT_EXPORT ReplaceFacts ReadReplaceFacts(const std::string &target, std::size_t temporaryNameLength);

} // namespace basekit
