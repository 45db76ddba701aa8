/*
 * Replaces fsync, write, fallocate, ftruncate, fsetxattr, rename and link inside the test program
 * so tests can see and break file operations. Each replacement works out a path (from the
 * descriptor through /proc, or from its argument), passes it to Intercepted, which adds "function
 * record" to WatchedCalls while watching is on and, when a registered Failure matches the function
 * and path, sets its errno so the replacement returns -1. Otherwise the call goes on to the next
 * definition found with dlsym(RTLD_NEXT). Tests call WatchCalls(true) to start a new record,
 * FailCalls with IsPath or StartsWith to pick the calls to break, and StopFailing to let every
 * call through again.
 */
#include "support/interposed_calls.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace basekit::test_support {
namespace {

// function is compared exactly with the intercepted name, which decides by path, and error becomes
// errno for a matched call.
struct Failure {
    std::string function;
    std::function<bool(const std::string &)> which;
    int error = 0;
};

bool &Watching()
{
    // A function-local static is built on first use, so an intercepted call made before main still
    // finds it.
    static bool watching = false;
    return watching;
}

std::vector<Failure> &Failures()
{
    static std::vector<Failure> failures;
    return failures;
}

} // namespace

std::vector<std::string> &WatchedCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

void WatchCalls(bool watching)
{
    // Turning watching on drops the earlier record; turning it off keeps the record for the test
    // to read.
    if (watching) {
        WatchedCalls().clear();
    }
    Watching() = watching;
}

void FailCalls(const std::string &function, std::function<bool(const std::string &)> which, int error)
{
    // Failures are kept in order and Intercepted uses the first that matches, so an earlier
    // registration wins over a later one.
    Failures().push_back({function, std::move(which), error});
}

void StopFailing()
{
    Failures().clear();
}

std::function<bool(const std::string &)> IsPath(const std::string &folder)
{
    // Matches one path exactly, whatever the parameter is called.
    return [folder](const std::string &path) { return path == folder; };
}

std::function<bool(const std::string &)> StartsWith(const std::string &prefix)
{
    // rfind from position 0 only finds the prefix at the start, so "/tmp/a" also matches
    // "/tmp/ab".
    return [prefix](const std::string &path) { return path.rfind(prefix, 0) == 0; };
}

} // namespace basekit::test_support

namespace {

using basekit::test_support::WatchedCalls;

std::string PathOfDescriptor(int fd)
{
    char target[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink writes no terminating null, so its length builds the string; on failure the path is
    // "?".
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    return length < 0 ? std::string("?") : std::string(target, static_cast<std::size_t>(length));
}

// Records the call while watching; true (with errno set) when the test made it fail.
bool Intercepted(const char *function, const std::string &path, const std::string &record)
{
    // The call is recorded whether or not it is then made to fail.
    if (basekit::test_support::Watching()) {
        WatchedCalls().push_back(std::string(function) + " " + record);
    }
    const auto &failures = basekit::test_support::Failures();
    const auto failure = std::find_if(failures.begin(), failures.end(),
                                      [&](const auto &f) { return f.function == function && f.which(path); });
    if (failure == failures.end()) {
        return false;
    }
    // errno is set here so the caller sees the same failure a real call would report with -1.
    errno = failure->error;
    return true;
}

bool InterceptedOnDescriptor(const char *function, int fd)
{
    const std::string path = PathOfDescriptor(fd);
    return Intercepted(function, path, path);
}

template <typename Function> Function *Next(const char *name)
{
    // RTLD_NEXT finds the next definition of the name after this object, which is the C library's
    // own function.
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// The C library's declarations name their parameters with reserved names.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" __attribute__((visibility("default"))) int fsync(int fd)
{
    if (InterceptedOnDescriptor("fsync", fd)) {
        return -1;
    }
    // Looked up once, on the first call, and then kept in the static.
    static auto *next = Next<int(int)>("fsync");
    return next(fd);
}

extern "C" __attribute__((visibility("default"))) ssize_t write(int fd, const void *data, size_t size)
{
    // Only what goes to files: the test's own output passes unwatched.
    if (fd > STDERR_FILENO && InterceptedOnDescriptor("write", fd)) {
        return -1;
    }
    static auto *next = Next<ssize_t(int, const void *, size_t)>("write");
    return next(fd, data, size);
}

extern "C" __attribute__((visibility("default"))) int fallocate(int fd, int mode, off_t offset, off_t length)
{
    if (InterceptedOnDescriptor("fallocate", fd)) {
        return -1;
    }
    static auto *next = Next<int(int, int, off_t, off_t)>("fallocate");
    return next(fd, mode, offset, length);
}

extern "C" __attribute__((visibility("default"))) int ftruncate(int fd, off_t length)
{
    if (InterceptedOnDescriptor("ftruncate", fd)) {
        return -1;
    }
    static auto *next = Next<int(int, off_t)>("ftruncate");
    return next(fd, length);
}

extern "C" __attribute__((visibility("default"))) int fsetxattr(int fd, const char *name, const void *value,
                                                                size_t size, int flags)
{
    const std::string path = PathOfDescriptor(fd);
    // The record includes the attribute name, but a failure is matched on the file's path only.
    if (Intercepted("fsetxattr", path, path + " " + name)) {
        return -1;
    }
    static auto *next = Next<int(int, const char *, const void *, size_t, int)>("fsetxattr");
    return next(fd, name, value, size, flags);
}

extern "C" __attribute__((visibility("default"))) int rename(const char *from, const char *to)
{
    // rename is matched on its source path.
    if (Intercepted("rename", from, std::string(from) + " " + to)) {
        return -1;
    }
    static auto *next = Next<int(const char *, const char *)>("rename");
    return next(from, to);
}

extern "C" __attribute__((visibility("default"))) int link(const char *from, const char *to)
{
    // link is matched on its destination path, unlike rename.
    if (Intercepted("link", to, std::string(from) + " " + to)) {
        return -1;
    }
    static auto *next = Next<int(const char *, const char *)>("link");
    return next(from, to);
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
