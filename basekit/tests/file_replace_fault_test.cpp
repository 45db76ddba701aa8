// A replace that fails part-way. The failures come from the test program's own file calls
// (support/interposed_calls.cpp), so that no permission, which the super-user would pass, is
// needed to make them; what is checked is what the user is left with: the old file, byte for byte,
// and no temporary file; or, once the new content has its name, a save that says it succeeded.
#include "basekit/file_replace.h"

#include <cerrno>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include "support/attribute_folder.h"
#include "support/file_facts.h"
#include "support/interposed_calls.h"
#include "support/scratch_folder.h"

namespace basekit {
namespace {

namespace fs = std::filesystem;
using test_support::FailCalls;
using test_support::FileBytes;
using test_support::IsPath;
using test_support::StartsWith;

ino_t Inode(const std::string &path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

std::error_code SystemError(int error)
{
    return {error, std::generic_category()};
}

class FileReplaceFaultTest : public testing::Test {
protected:
    void TearDown() override { test_support::StopFailing(); }
    std::string Path(const std::string &name) const { return scratch_.Path(name); }
    std::vector<std::string> Entries() const { return test_support::FolderEntries(scratch_.path()); }

    test_support::ScratchFolder scratch_{"file-replace-fault-test"};
};

TEST_F(FileReplaceFaultTest, ATemporaryFileThatCannotBeWrittenOrFlushedIsRemovedAndTheOldFileKept)
{
    const std::string file = Path("ssq.txt");
    const std::string old = "01 02 03\r\n04 05 06\r\n";
    test_support::PutFile(file, old);
    const ino_t inode = Inode(file);
    struct Fault {
        const char *function;
        int error;
    };
    for (const Fault fault : {Fault{"write", EIO}, Fault{"write", ENOSPC}, Fault{"fsync", EIO}}) {
        FailCalls(fault.function, StartsWith(Path(".ssq.txt.")), fault.error);
        const std::error_code written = ReplaceFileContent(file, "07 08 09", FileModeRule::KeepOrUmask);
        test_support::StopFailing();

        EXPECT_EQ(written, SystemError(fault.error)) << fault.function;
        EXPECT_EQ(FileBytes(file), old) << fault.function;
        EXPECT_EQ(Inode(file), inode) << fault.function;
        EXPECT_EQ(Entries(), std::vector<std::string>{"ssq.txt"})
            << "a temporary file is left after a failed " << fault.function;
    }
}

TEST_F(FileReplaceFaultTest, AFullDiskRefusesAnInPlaceSaveBeforeAnythingIsWritten)
{
    // A second hard link makes the save write the file in place; a name too long for a temporary
    // name beside it makes a new file in place.
    const std::string file = Path("ssq.txt");
    const std::string old = "01 02 03\r\n";
    test_support::PutFile(file, old);
    fs::create_hard_link(file, Path("second name"));
    const std::string longName = Path(std::string(250, 'n'));
    FailCalls("fallocate", IsPath(file), ENOSPC);
    FailCalls("fallocate", IsPath(longName), ENOSPC);

    EXPECT_EQ(ReplaceFileContent(file, std::string(4096, '7'), FileModeRule::KeepOrUmask),
              std::errc::no_space_on_device);
    EXPECT_EQ(ReplaceFileContent(longName, "1", FileModeRule::KeepOrUmask), std::errc::no_space_on_device);

    EXPECT_EQ(FileBytes(file), old);
    EXPECT_EQ(FileBytes(Path("second name")), old);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"second name", "ssq.txt"}))
        << "the new file that could not be written is removed, and no other file is made";
}

TEST_F(FileReplaceFaultTest,
       AFolderThatCannotBeFlushedOnceTheNewContentIsInPlaceIsASuccessSaidOnStandardError)
{
    // Renamed over an old file, and made in place under a name too long for a temporary one.
    const std::string file = Path("ssq.txt");
    const std::string longName = Path(std::string(250, 'n'));
    test_support::PutFile(file, "old");
    FailCalls("fsync", IsPath(scratch_.path().string()), EIO);
    for (const std::string &path : {file, longName}) {
        testing::internal::CaptureStderr();
        const std::error_code written = ReplaceFileContent(path, "new", FileModeRule::KeepOrUmask);
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_EQ(written, std::error_code()) << path;
        EXPECT_EQ(FileBytes(path), "new");
        EXPECT_NE(said.find(path + " is written"), std::string::npos) << said;
        EXPECT_NE(said.find(SystemError(EIO).message()), std::string::npos) << said;
    }
}

TEST(FileReplaceAttributeFaultTest, AttributesThatCannotBeCopiedAreKeptByWritingTheFileInPlace)
{
    const auto scratch = test_support::ScratchFolderKeepingAttributes("file-replace-fault-test");
    if (!scratch) {
        GTEST_SKIP() << "neither the temporary folder nor the build tree keeps user extended attributes";
    }
    const std::string file = scratch->Path("ssq.txt");
    test_support::PutFile(file, "old");
    ASSERT_EQ(::setxattr(file.c_str(), "user.origin", "mail", 4, 0), 0);
    const ino_t inode = Inode(file);
    FailCalls("fsetxattr", StartsWith(scratch->Path(".ssq.txt.")), EPERM);

    const std::error_code written = ReplaceFileContent(file, "new", FileModeRule::KeepOrUmask);
    test_support::StopFailing();

    EXPECT_EQ(written, std::error_code());
    EXPECT_EQ(FileBytes(file), "new");
    EXPECT_EQ(Inode(file), inode);
    EXPECT_EQ(test_support::UserAttribute(file, "origin"), "mail");
    EXPECT_EQ(test_support::FolderEntries(scratch->path()), std::vector<std::string>{"ssq.txt"});
}

} // namespace
} // namespace basekit
