// Watches the system calls a replace makes, to show their order: the new content is on the disk
// before it takes the file's name, and the folder is flushed once the name is changed. Without the
// first flush, a power failure just after a save can leave an empty file where the user's was.
//
// fsync and rename are defined here, in the test program, so that the library's calls reach these
// definitions first (so they are exported, whatever the build's default visibility); each records what it was
// asked and hands the call on to the C library's.
#include "basekit/file_replace.h"

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace {

std::vector<std::string> &Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

bool &Watching()
{
    static bool watching = false;
    return watching;
}

std::string PathOfDescriptor(int fd)
{
    char target[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    return length < 0 ? std::string("?") : std::string(target, static_cast<std::size_t>(length));
}

template <typename Function> Function *Next(const char *name)
{
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" __attribute__((visibility("default"))) int fsync(int fd)
{
    if (Watching()) {
        Calls().push_back("fsync " + PathOfDescriptor(fd));
    }
    static auto *next = Next<int(int)>("fsync");
    return next(fd);
}

// The C library's declaration names its parameters with reserved names.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" __attribute__((visibility("default"))) int rename(const char *from, const char *to)
{
    if (Watching()) {
        Calls().push_back(std::string("rename ") + from + " " + to);
    }
    static auto *next = Next<int(const char *, const char *)>("rename");
    return next(from, to);
}

namespace basekit {
namespace {

namespace fs = std::filesystem;

TEST(FileFlushOrderTest, TheContentIsFlushedBeforeTheRenameAndTheFolderAfterIt)
{
    const test_support::ScratchFolder scratch("file-flush-test");
    const fs::path &dir = scratch.path();
    const std::string file = scratch.Path("ssq.txt");

    Calls().clear();
    Watching() = true;
    const std::error_code written = ReplaceFileContent(file, "01 02 03", FileModeRule::KeepOrUmask);
    Watching() = false;

    ASSERT_EQ(written, std::error_code());
    ASSERT_EQ(Calls().size(), 3u) << testing::PrintToString(Calls());
    const std::string temporaryPrefix = (dir / ".ssq.txt.").string();
    EXPECT_EQ(Calls()[0].rfind("fsync " + temporaryPrefix, 0), 0u) << Calls()[0];
    EXPECT_EQ(Calls()[1].rfind("rename " + temporaryPrefix, 0), 0u) << Calls()[1];
    EXPECT_NE(Calls()[1].find(" " + file), std::string::npos) << Calls()[1];
    EXPECT_EQ(Calls()[2], "fsync " + dir.string());
}

} // namespace
} // namespace basekit
