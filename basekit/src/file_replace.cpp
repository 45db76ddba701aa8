#include "basekit/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basekit/path_parts.h"
#include "basekit/replace_way.h"
#include "basekit/unique_fd.h"
#include "basekit/unique_name.h"
#include "extended_attributes.h"

namespace basekit {
namespace {

namespace fs = std::filesystem;

// The kernel's own limit on the links one path may pass through (MAXSYMLINKS).
constexpr int kMaxLinks = 40;

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

bool WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO; // nothing written and no reason given: the device took no more
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// ".<name>.": hidden beside the file, so that the rename stays on one file system.
std::string TemporaryPrefix(const std::string &name)
{
    return "." + name + ".";
}

std::string TemporaryName(const std::string &name)
{
    return TemporaryPrefix(name) + std::string(kUniqueNameSuffix);
}

std::string TemporaryTemplate(const std::string &target)
{
    const std::string name = NameOf(target);
    return target.substr(0, target.size() - name.size()) + TemporaryName(name);
}

// The permissions a newly created file gets under the process's umask. The mask is read from
// /proc rather than set and restored with umask(), which would race with other threads making
// files.
mode_t UmaskMode()
{
    mode_t mask = 022;
    if (std::FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned int value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        std::fclose(status);
    }
    return static_cast<mode_t>(0666 & ~mask);
}

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

mode_t ModeFor(const std::string &target, FileModeRule rule)
{
    if (rule == FileModeRule::OwnerOnly) {
        return kOwnerOnly;
    }
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        return existing.st_mode & 0777;
    }
    return UmaskMode();
}

// Puts a new name on the disk. A file system that cannot flush a folder (EINVAL) has nothing to
// flush; any other failure means the new name may not survive a power failure.
std::error_code FlushFolder(const std::string &folder)
{
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        return LastError();
    }
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        return LastError();
    }
    return {};
}

// Once the new content is under the file's name the save has happened, and says so: a folder
// that could not be flushed only puts the new name at risk of a power failure, which is said on
// standard error.
void FlushFolderOfWrittenFile(const std::string &target)
{
    const std::string folder = FolderOf(target);
    if (const std::error_code failure = FlushFolder(folder)) {
        std::fprintf(stderr, "qel: save: %s is written, but its folder %s could not be flushed (%s)\n",
                     target.c_str(), folder.c_str(), failure.message().c_str());
        std::fflush(stderr);
    }
}

// Gives the new temporary file its mode and the old file's extended attributes, then the bytes,
// flushed to the disk. Nothing when the attributes could not be copied.
std::optional<std::error_code> FillTemporary(int fd, const std::string &target, std::string_view bytes,
                                             mode_t mode, bool existing)
{
    if (::fchmod(fd, mode) != 0) {
        return LastError();
    }
    if (existing && !CopyExtendedAttributes(target, fd)) {
        return std::nullopt;
    }
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        return LastError();
    }
    return std::error_code();
}

// The rename way: the bytes go to a new temporary file beside target, which takes the old file's
// mode and extended attributes, is flushed, and is renamed over it. Nothing when it cannot keep
// the old file's extended attributes, or when no temporary file can be made beside a file that is
// there: that file is written in place instead.
std::optional<std::error_code> ReplaceByRename(const std::string &target, std::string_view bytes, mode_t mode,
                                               bool existing)
{
    const std::string pattern = TemporaryTemplate(target);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkostemp creates the file exclusively (O_EXCL): it never opens an existing file or follows
    // a link, whatever lies in the folder.
    UniqueFd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return existing ? std::nullopt : std::optional(LastError());
    }
    const std::string temporary(name.data());
    std::optional<std::error_code> filled = FillTemporary(fd.get(), target, bytes, mode, existing);
    if (!fd.Close() && filled && !*filled) {
        filled = LastError();
    }
    if (!filled || *filled) {
        ::unlink(temporary.c_str());
        return filled;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::error_code failure = LastError();
        ::unlink(temporary.c_str());
        return failure;
    }
    FlushFolderOfWrittenFile(target);
    return std::error_code();
}

// Reserves the blocks the new content needs without changing the file, so that a full disk
// refuses the save before the old content is touched. A file system that cannot reserve ahead
// (EOPNOTSUPP) is written without it.
bool ReserveSpace(int fd, std::size_t size)
{
    if (size == 0) {
        return true;
    }
    for (;;) {
        if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) {
            return true;
        }
        if (errno != EINTR) {
            return errno == EOPNOTSUPP || errno == ENOSYS;
        }
    }
}

std::error_code FillInPlace(int fd, const std::string &target, std::string_view bytes, FileModeRule modeRule)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return LastError();
    }
    if (!S_ISREG(status.st_mode)) {
        return std::make_error_code(std::errc::invalid_argument); // replaced by something else meanwhile
    }
    if (modeRule == FileModeRule::OwnerOnly && (status.st_mode & 07777) != kOwnerOnly &&
        ::fchmod(fd, kOwnerOnly) != 0) {
        return LastError();
    }
    if (!ReserveSpace(fd, bytes.size())) {
        return LastError(); // nothing is changed yet
    }
    if (!WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0) {
        // Past this point the old content is no longer whole: the caller's failure does not say so.
        const std::error_code failure = LastError();
        std::fprintf(stderr,
                     "qel: save: writing %s in place failed (%s); it may hold part of the new content\n",
                     target.c_str(), failure.message().c_str());
        std::fflush(stderr);
        return failure;
    }
    return {};
}

// The in-place way. An existing file is opened without being cut, so its old content stays until
// the new one has its room; a missing one (whose temporary name would not fit) is made under its
// own name, exclusively, and removed again when it could not be written.
std::error_code WriteInPlace(const std::string &target, std::string_view bytes, FileModeRule modeRule,
                             bool existing)
{
    const int flags =
        O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (existing ? 0 : O_CREAT | O_EXCL);
    // A new file: the umask shapes 0666 as it shapes every new file.
    const mode_t newMode = modeRule == FileModeRule::OwnerOnly ? kOwnerOnly : 0666;
    UniqueFd fd(::open(target.c_str(), flags, newMode));
    if (fd.get() < 0) {
        return LastError();
    }
    std::error_code failure = FillInPlace(fd.get(), target, bytes, modeRule);
    if (!fd.Close() && !failure) {
        failure = LastError();
    }
    if (!existing) {
        if (failure) {
            ::unlink(target.c_str());
        } else {
            FlushFolderOfWrittenFile(target);
        }
    }
    return failure;
}

} // namespace

std::string FollowLinks(const std::string &path, std::error_code &error)
{
    error.clear();
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return current; // a file, a folder, or nothing yet: written under this name
        }
        if (links == kMaxLinks) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return current;
        }
        fs::path target = fs::read_symlink(current, error);
        if (error) {
            return current;
        }
        if (target.is_relative()) {
            target = fs::path(FolderOf(current)) / target;
        }
        current = target.string();
    }
}

bool IsReplaceTemporaryName(std::string_view entry, std::string_view fileName)
{
    return IsUniqueName(entry, TemporaryPrefix(std::string(fileName)));
}

std::error_code ReplaceFileContent(const std::string &path, std::string_view bytes, FileModeRule modeRule)
{
    std::error_code failure;
    const std::string target = FollowLinks(path, failure);
    if (failure) {
        return failure;
    }
    const ReplaceFacts facts = ReadReplaceFacts(target, TemporaryName(NameOf(target)).size());
    if (ChooseReplaceWay(facts) == ReplaceWay::Rename) {
        if (std::optional<std::error_code> renamed =
                ReplaceByRename(target, bytes, ModeFor(target, modeRule), facts.exists)) {
            return *renamed;
        }
    }
    return WriteInPlace(target, bytes, modeRule, facts.exists);
}

} // namespace basekit
