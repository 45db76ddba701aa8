// Watches the system calls a replace makes, to show their order. Renamed over the old file: the
// new content is on the disk before it takes the file's name, and the folder is flushed once the
// name is changed; without the first flush, a power failure just after a save can leave an empty
// file where the user's was. Written in place: the room is reserved before the old content is
// overwritten, and the file is cut to its new length before it is flushed.
//
// The calls are the test program's own (support/interposed_calls.cpp), which record what they
// were asked and hand the call on to the C library's.
#include "basekit/file_replace.h"

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/file_facts.h"
#include "support/interposed_calls.h"
#include "support/scratch_folder.h"

namespace basekit {
namespace {

namespace fs = std::filesystem;
using test_support::WatchCalls;
using test_support::WatchedCalls;

TEST(FileFlushOrderTest, TheContentIsFlushedBeforeTheRenameAndTheFolderAfterIt)
{
    const test_support::ScratchFolder scratch("file-flush-test");
    const fs::path &dir = scratch.path();
    const std::string file = scratch.Path("ssq.txt");

    WatchCalls(true);
    const std::error_code written = ReplaceFileContent(file, "01 02 03", FileModeRule::KeepOrUmask);
    WatchCalls(false);

    ASSERT_EQ(written, std::error_code());
    const std::vector<std::string> &calls = WatchedCalls();
    ASSERT_EQ(calls.size(), 4u) << testing::PrintToString(calls);
    const std::string temporaryPrefix = (dir / ".ssq.txt.").string();
    EXPECT_EQ(calls[0].rfind("write " + temporaryPrefix, 0), 0u) << calls[0];
    EXPECT_EQ(calls[1].rfind("fsync " + temporaryPrefix, 0), 0u) << calls[1];
    EXPECT_EQ(calls[2].rfind("rename " + temporaryPrefix, 0), 0u) << calls[2];
    EXPECT_NE(calls[2].find(" " + file), std::string::npos) << calls[2];
    EXPECT_EQ(calls[3], "fsync " + dir.string());
}

TEST(FileFlushOrderTest, InPlaceTheRoomIsReservedBeforeTheWriteAndTheFileCutBeforeItIsFlushed)
{
    const test_support::ScratchFolder scratch("file-flush-test");
    const std::string file = scratch.Path("ssq.txt");
    test_support::PutFile(file, "a longer old content");
    fs::create_hard_link(file, scratch.Path("second name"));

    WatchCalls(true);
    const std::error_code written = ReplaceFileContent(file, "01 02 03", FileModeRule::KeepOrUmask);
    WatchCalls(false);

    ASSERT_EQ(written, std::error_code());
    EXPECT_EQ(WatchedCalls(), (std::vector<std::string>{"fallocate " + file, "write " + file,
                                                        "ftruncate " + file, "fsync " + file}));
    EXPECT_EQ(test_support::FileBytes(scratch.Path("second name")), "01 02 03");
}

} // namespace
} // namespace basekit
