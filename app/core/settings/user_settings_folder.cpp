/*
 * Guards the folder of the user's settings copy against other starts by taking an exclusive flock
 * on the folder itself. The lock lasts as long as the descriptor kept in folder_ stays open. Once
 * the lock is held, the guard removes leftovers of earlier starts: scratch files named after the
 * copy, and replacement temporaries beside the file the copy resolves to.
 */
#include "settings/user_settings_folder.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basekit/file_replace.h"
#include "basekit/path_parts.h"
#include "basekit/unique_name.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

// The folder, locked; none when another start kept it for longer than wait.
basekit::UniqueFd LockFolder(const std::string &folder, std::chrono::milliseconds wait)
{
    basekit::UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        return basekit::UniqueFd();
    }
    constexpr std::chrono::milliseconds kStep{20};
    for (auto waited = std::chrono::milliseconds::zero();; waited += kStep) {
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            return fd;
        }
        // Any error other than EWOULDBLOCK gives up at once. With a wait of 100 ms, locking is
        // tried at 0, 20, … 100 ms, six attempts, before giving up.
        if (errno != EWOULDBLOCK || waited >= wait) {
            return basekit::UniqueFd();
        }
        std::this_thread::sleep_for(kStep);
    }
}

// Removes the regular files of this user in folder whose names match.
void RemoveOwnFiles(const std::string &folder, const std::function<bool(const std::string &)> &matches)
{
    std::error_code error;
    // An unreadable folder stops the loop quietly and removes nothing.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        struct stat status {};
        // lstat does not follow links, so a matching symbolic link or another user's file is never
        // removed.
        if (matches(name) && ::lstat(entry->path().c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid()) {
            ::unlink(entry->path().c_str());
        }
    }
}

void RemoveLeftovers(const std::string &copy)
{
    const std::string scratchPrefix = basekit::NameOf(copy) + ".";
    RemoveOwnFiles(basekit::FolderOf(copy),
                   [&](const std::string &name) { return basekit::IsUniqueName(name, scratchPrefix); });

    std::error_code error;
    // If the copy's links cannot be resolved, only the scratch files beside the copy are swept.
    const std::string file = basekit::FollowLinks(copy, error);
    if (!error) {
        const std::string fileName = basekit::NameOf(file);
        RemoveOwnFiles(basekit::FolderOf(file), [&](const std::string &name) {
            return basekit::IsReplaceTemporaryName(name, fileName);
        });
    }
}

} // namespace

UserSettingsFolderGuard::UserSettingsFolderGuard(const std::string &copy, std::chrono::milliseconds wait)
    : folder_(LockFolder(basekit::FolderOf(copy), wait))
{
    // Without the lock nothing is removed, since another start may still be writing its scratch
    // file.
    if (held()) {
        RemoveLeftovers(copy);
    }
}

} // namespace qel
