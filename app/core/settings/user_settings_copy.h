/// \file
/// \brief The user's own copy of the settings database, made from the installed one.
#pragma once

#include <string>

namespace qel {

/// True when the settings database can be changed where it lies: the file and its folder (where
/// SQLite keeps its journal) are writable by this process, and the file has its owner's write
/// permission. A file without it is a seed (the installed one is read-only, mode 0444), so that
/// root, whom no permission stops, does not write the database every user's copy is made from.
/// False for a missing file.
bool SettingsDatabaseWritableInPlace(const std::string &database);

/// Makes copy as a byte copy of seed, readable and writable by its owner only; the folders it
/// makes on the way are the owner's only as well. The copy appears whole or not at all (written
/// under a scratch name, then linked into place, or renamed where the file system has no hard
/// links), and a copy that exists already, made by another instance in the meantime, is kept. The
/// folder is held against other starts meanwhile, and tidied (UserSettingsFolderGuard). False,
/// with problem naming the file and the reason, when it could not be made.
bool MakeUserSettingsCopy(const std::string &seed, const std::string &copy, std::string &problem);

/// A byte copy of a file, flushed to the disk, under a fresh scratch name beside another file
/// ("<besides>.XXXXXX", mode 0600 whatever the umask); removed when the object goes, unless it was
/// put in place under another name meanwhile.
class ScratchCopy {
public:
    ScratchCopy() = default;
    ~ScratchCopy();
    ScratchCopy(const ScratchCopy &) = delete;
    ScratchCopy &operator=(const ScratchCopy &) = delete;

    /// Writes the copy of from beside besides, whose folder must exist. False, with problem, when
    /// it could not be written whole; nothing is left then.
    bool Make(const std::string &from, const std::string &besides, std::string &problem);
    /// Renames the copy to name, which it replaces; false, with problem, when that failed.
    bool RenameTo(const std::string &name, std::string &problem);
    /// Its path while it has one.
    const std::string &path() const { return path_; }
    /// It was put in place under another name: nothing is left to remove.
    void Placed() { path_.clear(); }

private:
    std::string path_;
};

} // namespace qel
