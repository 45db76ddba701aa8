/*
 * Serves the save and open dialogs' files. WithExtension appends the kind's extension when it is
 * missing. WriteUserFile hands the narrow text to basekit's file replacement. ReadUserFile opens
 * without blocking and uses fstat to refuse anything but a regular file within maxBytes before it
 * reads. It then reads in 64 KiB chunks until end of file, retrying interrupted reads and refusing
 * a file that grows past the limit. Only a complete read is decoded.
 */
#include "files/user_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basekit/file_replace.h"
#include "basekit/text_convert.h"
#include "basekit/unique_fd.h"

namespace qel {
namespace {

bool EndsWith(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

std::string WithExtension(const std::string &path, FileKind kind)
{
    if (kind == FileKind::Scenario) {
        return EndsWith(path, ".sc") ? path : path + ".sc";
    }
    return EndsWith(path, ".txt") || EndsWith(path, ".TXT") ? path : path + ".txt";
}

std::error_code WriteUserFile(const std::string &path, const std::wstring &text)
{
    return basekit::ReplaceFileContent(path, basekit::CStrW2CStrA(text), basekit::FileModeRule::KeepOrUmask);
}

UserFileText ReadUserFile(const std::string &path, std::size_t maxBytes)
{
    using Status = UserFileText::Status;
    // Non-blocking: opening a named pipe for reading would otherwise wait for a writer.
    basekit::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        // Only a directory is told apart at open; every other open failure is Unreadable.
        return {errno == EISDIR ? Status::NotAFile : Status::Unreadable, {}};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return {Status::Unreadable, {}};
    }
    if (!S_ISREG(info.st_mode)) {
        return {Status::NotAFile, {}};
    }
    // Checked before the first read, so an oversized file costs no reading.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        return {Status::TooLarge, {}};
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return {Status::Unreadable, {}};
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > maxBytes) { // the file grew while it was read
            return {Status::TooLarge, {}};
        }
    }
    // Only a complete read within the limit reaches decoding.
    return {Status::Ok, basekit::DecodeUserFileText(bytes)};
}

} // namespace qel
