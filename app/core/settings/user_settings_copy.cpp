#include "settings/user_settings_copy.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basekit/path_parts.h"
#include "basekit/unique_fd.h"
#include "settings/user_settings_folder.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

std::string Failure(const std::string &what, const std::string &file, int error)
{
    return what + " " + file + ": " + std::strerror(error);
}

// Makes the missing folders of path one by one with mode 0700: the user's data stays the user's.
bool MakeFolders(const fs::path &folder, std::string &problem)
{
    fs::path made;
    for (const fs::path &part : folder) {
        made /= part;
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            problem = Failure("cannot make the folder", made.string(), errno);
            return false;
        }
    }
    return true;
}

bool CopyBytes(int from, int to)
{
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = read(from, buffer.data(), buffer.size());
        if (got == 0) {
            return true;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = write(to, buffer.data() + written, static_cast<std::size_t>(got - written));
            if (put < 0 && errno != EINTR) {
                return false;
            }
            written += put < 0 ? 0 : put;
        }
    }
}

// Puts the finished scratch file in place without replacing a copy that is there already. A
// folder that knows no hard links (link fails with EPERM or EOPNOTSUPP) still gets it by a rename.
bool PlaceCopy(ScratchCopy &scratch, const std::string &copy, std::string &problem)
{
    if (link(scratch.path().c_str(), copy.c_str()) == 0 || errno == EEXIST) {
        return true;
    }
    struct stat existing {};
    return lstat(copy.c_str(), &existing) == 0 || scratch.RenameTo(copy, problem);
}

} // namespace

bool SettingsDatabaseWritableInPlace(const std::string &database)
{
    // access() lets root write anything; the owner's write bit is what marks a seed for root too.
    struct stat status {};
    return !database.empty() && stat(database.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & S_IWUSR) != 0 && access(database.c_str(), W_OK) == 0 &&
           access(basekit::FolderOf(database).c_str(), W_OK | X_OK) == 0;
}

ScratchCopy::~ScratchCopy()
{
    if (!path_.empty()) {
        unlink(path_.c_str());
    }
}

bool ScratchCopy::Make(const std::string &from, const std::string &besides, std::string &problem)
{
    basekit::UniqueFd source(open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.get() < 0) {
        problem = Failure("cannot read the settings database", from, errno);
        return false;
    }
    // mkostemp makes the file with mode 0600 whatever the umask.
    std::string name = besides + ".XXXXXX";
    basekit::UniqueFd to(mkostemp(name.data(), O_CLOEXEC));
    if (to.get() < 0) {
        problem = Failure("cannot write the settings database", besides, errno);
        return false;
    }
    path_ = name;
    if (!CopyBytes(source.get(), to.get()) || fsync(to.get()) != 0) {
        problem = Failure("cannot write the settings database", besides, errno);
        unlink(path_.c_str());
        path_.clear();
        return false;
    }
    return true;
}

bool ScratchCopy::RenameTo(const std::string &name, std::string &problem)
{
    if (rename(path_.c_str(), name.c_str()) != 0) {
        problem = Failure("cannot put the settings database in place at", name, errno);
        return false;
    }
    Placed();
    return true;
}

bool MakeUserSettingsCopy(const std::string &seed, const std::string &copy, std::string &problem)
{
    if (access(seed.c_str(), R_OK) != 0) {
        problem = Failure("cannot read the installed settings database", seed, errno);
        return false;
    }
    if (!MakeFolders(fs::path(basekit::FolderOf(copy)), problem)) {
        return false;
    }
    const UserSettingsFolderGuard folder(copy);
    ScratchCopy scratch;
    return scratch.Make(seed, copy, problem) && PlaceCopy(scratch, copy, problem);
}

} // namespace qel
