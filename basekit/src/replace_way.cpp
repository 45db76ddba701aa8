#include "basekit/replace_way.h"

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basekit/path_parts.h"

namespace basekit {

ReplaceWay ChooseReplaceWay(const ReplaceFacts &facts)
{
    if (!facts.temporaryNameFits) {
        return ReplaceWay::InPlace;
    }
    if (!facts.exists) {
        return ReplaceWay::Rename;
    }
    const bool keepsEveryName = facts.links == 1;
    const bool keepsOwnerAndGroup = facts.owner == facts.newOwner && facts.group == facts.newGroup;
    // A sticky folder is shared with others, who may have made the file for this user: whether its
    // name may be replaced there depends on who owns what, so the file is kept and written.
    const bool folderLetsReplace = facts.folderWritable && !facts.folderSticky;
    return keepsEveryName && keepsOwnerAndGroup && folderLetsReplace ? ReplaceWay::Rename
                                                                     : ReplaceWay::InPlace;
}

ReplaceFacts ReadReplaceFacts(const std::string &target, std::size_t temporaryNameLength)
{
    ReplaceFacts facts;
    struct stat file {};
    if (::lstat(target.c_str(), &file) == 0 && S_ISREG(file.st_mode)) {
        facts.exists = true;
        facts.links = file.st_nlink;
        facts.owner = file.st_uid;
        facts.group = file.st_gid;
    }
    const std::string folder = FolderOf(target);
    facts.newOwner = ::geteuid();
    facts.newGroup = ::getegid();
    struct stat folderStatus {};
    if (::stat(folder.c_str(), &folderStatus) == 0) {
        facts.folderSticky = (folderStatus.st_mode & S_ISVTX) != 0;
        if ((folderStatus.st_mode & S_ISGID) != 0) {
            facts.newGroup = folderStatus.st_gid;
        }
    }
    // As the effective user: the one whose files the process makes.
    facts.folderWritable = ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    facts.temporaryNameFits =
        temporaryNameLength <= static_cast<std::size_t>(nameMax > 0 ? nameMax : NAME_MAX);
    return facts;
}

} // namespace basekit
