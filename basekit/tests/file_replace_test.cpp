#include "basekit/file_replace.h"

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/file_facts.h"
#include "support/scratch_folder.h"

namespace basekit {
namespace {

namespace fs = std::filesystem;

class FileReplaceTest : public testing::Test {
protected:
    std::string Path(const std::string &name) const { return scratch_.Path(name); }
    static void Put(const std::string &path, const std::string &bytes) { test_support::PutFile(path, bytes); }
    static std::string Read(const std::string &path) { return test_support::FileBytes(path); }
    std::vector<std::string> Entries() const { return test_support::FolderEntries(scratch_.path()); }

    test_support::ScratchFolder scratch_{"file-replace-test"};
};

TEST_F(FileReplaceTest, AChainOfLinksIsWrittenThroughToTheFileAtItsEnd)
{
    // docs/latest -> ../data/plan.txt (relative, read from the link's folder) <- top (absolute)
    Put(Path("data/plan.txt"), "old");
    ::chmod(Path("data/plan.txt").c_str(), 0640);
    fs::create_directories(Path("docs"));
    fs::create_symlink("../data/plan.txt", Path("docs/latest"));
    fs::create_symlink(Path("docs/latest"), Path("top"));

    ASSERT_EQ(ReplaceFileContent(Path("top"), "new", FileModeRule::KeepOrUmask), std::error_code());

    EXPECT_EQ(Read(Path("data/plan.txt")), "new");
    EXPECT_EQ(test_support::PermissionBits(Path("data/plan.txt")), 0640u);
    EXPECT_EQ(fs::read_symlink(Path("top")), Path("docs/latest"));
    EXPECT_EQ(fs::read_symlink(Path("docs/latest")), "../data/plan.txt");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data", "data/plan.txt", "docs", "docs/latest", "top"}))
        << "no temporary file is left in either folder";
}

TEST_F(FileReplaceTest, ADanglingLinkMakesTheFileItNames)
{
    fs::create_symlink("made.txt", Path("link.txt"));
    const mode_t mask = ::umask(027);
    const std::error_code written = ReplaceFileContent(Path("link.txt"), "1", FileModeRule::KeepOrUmask);
    ::umask(mask);

    ASSERT_EQ(written, std::error_code());
    EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
    EXPECT_EQ(Read(Path("made.txt")), "1");
    EXPECT_EQ(test_support::PermissionBits(Path("made.txt")), 0640u) << "a new file gets the umask's mode";
}

TEST_F(FileReplaceTest, ALinkLoopIsRefusedAndNothingIsWritten)
{
    fs::create_symlink("b", Path("a"));
    fs::create_symlink("a", Path("b"));

    EXPECT_EQ(ReplaceFileContent(Path("a"), "1", FileModeRule::KeepOrUmask),
              std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(FileReplaceTest, TheProgramsOwnStoreIsAlwaysTheUsersAlone)
{
    Put(Path("store.json"), "{}");
    ::chmod(Path("store.json").c_str(), 0644);
    ASSERT_EQ(ReplaceFileContent(Path("store.json"), "{\"a\":1}", FileModeRule::OwnerOnly),
              std::error_code());
    ASSERT_EQ(ReplaceFileContent(Path("new.json"), "{}", FileModeRule::OwnerOnly), std::error_code());

    EXPECT_EQ(test_support::PermissionBits(Path("store.json")), 0600u);
    EXPECT_EQ(test_support::PermissionBits(Path("new.json")), 0600u);
}

TEST_F(FileReplaceTest, AFailedReplaceLeavesTheOldFileAndNoTemporaryFile)
{
    // A folder where the file should be: everything is written, the rename fails.
    fs::create_directories(Path("taken/inside"));
    EXPECT_EQ(ReplaceFileContent(Path("taken"), "1", FileModeRule::KeepOrUmask), std::errc::is_a_directory);
    EXPECT_EQ(ReplaceFileContent(Path("missing/plan.txt"), "1", FileModeRule::KeepOrUmask),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"taken", "taken/inside"}));

    if (::geteuid() == 0) {
        GTEST_SKIP() << "folder permissions do not stop the super-user from writing";
    }
    Put(Path("kept/plan.txt"), "old");
    fs::permissions(Path("kept"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ReplaceFileContent(Path("kept/plan.txt"), "new", FileModeRule::KeepOrUmask),
              std::errc::permission_denied);
    EXPECT_EQ(Read(Path("kept/plan.txt")), "old");
}

} // namespace
} // namespace basekit
