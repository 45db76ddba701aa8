#include "basekit/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basekit/unique_fd.h"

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

std::string FolderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// "<folder>/.<name>.XXXXXX": hidden beside the file, so that the rename stays on one file system.
std::string TemporaryTemplate(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + ".XXXXXX";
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

mode_t ModeFor(const std::string &target, FileModeRule rule)
{
    if (rule == FileModeRule::OwnerOnly) {
        return S_IRUSR | S_IWUSR;
    }
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        return existing.st_mode & 0777;
    }
    return UmaskMode();
}

// Puts the rename on the disk. A file system that cannot flush a folder (EINVAL) has nothing to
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

// Writes the bytes to a new hidden file beside target and flushes them; its path on success.
std::error_code WriteTemporary(const std::string &target, std::string_view bytes, mode_t mode,
                               std::string &temporary)
{
    const std::string pattern = TemporaryTemplate(target);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkostemp creates the file exclusively (O_EXCL): it never opens an existing file or follows
    // a link, whatever lies in the folder.
    UniqueFd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return LastError();
    }
    temporary.assign(name.data());
    std::error_code failure;
    if (::fchmod(fd.get(), mode) != 0 || !WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
        failure = LastError();
    }
    if (!fd.Close() && !failure) {
        failure = LastError();
    }
    if (failure) {
        ::unlink(temporary.c_str());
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

std::error_code ReplaceFileContent(const std::string &path, std::string_view bytes, FileModeRule modeRule)
{
    std::error_code failure;
    const std::string target = FollowLinks(path, failure);
    if (failure) {
        return failure;
    }
    std::string temporary;
    failure = WriteTemporary(target, bytes, ModeFor(target, modeRule), temporary);
    if (failure) {
        return failure;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = LastError();
        ::unlink(temporary.c_str());
        return failure;
    }
    return FlushFolder(FolderOf(target));
}

} // namespace basekit
