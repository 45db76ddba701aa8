/*
 * Each test drives ReplaceFileContent on real files in a scratch folder and checks what the user
 * is left with: the bytes, permission bits, owner, group, inode, symbolic links and extended
 * attributes, and that no temporary file remains. ChooseReplaceWay is first checked on its own
 * with hand-built ReplaceFacts. The same cases are then laid out on disk, where an unchanged inode
 * shows a file written in place and a new inode shows a rename. Cases that need another owner or
 * group run only as root and are otherwise reported and skipped.
 */
#include "basekit/file_replace.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "basekit/replace_way.h"
#include "support/attribute_folder.h"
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

    // gtest builds the fixture anew for each test, so every test starts in its own empty folder.
    // Entries gives names relative to it, subfolders included, and the tests compare it with exact
    // lists, so any leftover temporary file fails them.
    test_support::ScratchFolder scratch_{"file-replace-test"};
};

TEST_F(FileReplaceTest, AChainOfLinksIsWrittenThroughToTheFileAtItsEnd)
{
    // docs/latest -> ../data/plan.txt (relative, read from the link's folder) <- top (absolute)
    Put(Path("data/plan.txt"), "old");
    ::chmod(Path("data/plan.txt").c_str(), 0640);
    fs::create_directories(Path("docs"));
    // The target is relative, so it is resolved from docs, the link's own folder, and not from the
    // caller's current folder; top then points at this link, making a chain of two links to
    // follow.
    fs::create_symlink("../data/plan.txt", Path("docs/latest"));
    fs::create_symlink(Path("docs/latest"), Path("top"));

    ASSERT_EQ(ReplaceFileContent(Path("top"), "new", FileModeRule::KeepOrUmask), std::error_code());

    EXPECT_EQ(Read(Path("data/plan.txt")), "new");
    // The 0640 set on the old file survives the save.
    EXPECT_EQ(test_support::PermissionBits(Path("data/plan.txt")), 0640u);
    // Both links are left as links holding their old targets: the save wrote through them instead
    // of putting a plain file in their place.
    EXPECT_EQ(fs::read_symlink(Path("top")), Path("docs/latest"));
    EXPECT_EQ(fs::read_symlink(Path("docs/latest")), "../data/plan.txt");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data", "data/plan.txt", "docs", "docs/latest", "top"}))
        << "no temporary file is left in either folder";
}

TEST_F(FileReplaceTest, ADanglingLinkMakesTheFileItNames)
{
    fs::create_symlink("made.txt", Path("link.txt"));
    // With a mask of 027, a new file's default 0666 loses the group write and all other bits,
    // giving the 0640 checked below. The old mask is put back at once so the rest of the test
    // program is not affected.
    const mode_t mask = ::umask(027);
    const std::error_code written = ReplaceFileContent(Path("link.txt"), "1", FileModeRule::KeepOrUmask);
    ::umask(mask);

    ASSERT_EQ(written, std::error_code());
    // The link itself stays a link, and the file it named is created beside it.
    EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
    EXPECT_EQ(Read(Path("made.txt")), "1");
    EXPECT_EQ(test_support::PermissionBits(Path("made.txt")), 0640u) << "a new file gets the umask's mode";
}

TEST_F(FileReplaceTest, ALinkLoopIsRefusedAndNothingIsWritten)
{
    fs::create_symlink("b", Path("a"));
    fs::create_symlink("a", Path("b"));

    // a and b name each other, so resolving either never ends; the save must stop with this error
    // and create nothing, as the list below shows.
    EXPECT_EQ(ReplaceFileContent(Path("a"), "1", FileModeRule::KeepOrUmask),
              std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(FileReplaceTest, TheProgramsOwnStoreIsAlwaysTheUsersAlone)
{
    // The old file starts at 0644 so that 0600 afterwards shows OwnerOnly overriding the old mode
    // and not just keeping it.
    Put(Path("store.json"), "{}");
    ::chmod(Path("store.json").c_str(), 0644);
    ASSERT_EQ(ReplaceFileContent(Path("store.json"), "{\"a\":1}", FileModeRule::OwnerOnly),
              std::error_code());
    ASSERT_EQ(ReplaceFileContent(Path("new.json"), "{}", FileModeRule::OwnerOnly), std::error_code());
    // Written in place (it has a second link) and made new in place (its name is too long for a
    // temporary one): the same.
    Put(Path("linked.json"), "{}");
    ::chmod(Path("linked.json").c_str(), 0644);
    fs::create_hard_link(Path("linked.json"), Path("second.json"));
    // 246 n's plus ".json" make 251 bytes, which the comment above treats as too long for a
    // temporary name beside it.
    const std::string longName = std::string(246, 'n') + ".json";
    ASSERT_EQ(ReplaceFileContent(Path("linked.json"), "{}", FileModeRule::OwnerOnly), std::error_code());
    ASSERT_EQ(ReplaceFileContent(Path(longName), "{}", FileModeRule::OwnerOnly), std::error_code());

    // second.json shares linked.json's inode, so its mode is the same and is not checked
    // separately.
    for (const char *name : {"store.json", "new.json", "linked.json"}) {
        EXPECT_EQ(test_support::PermissionBits(Path(name)), 0600u) << name;
    }
    EXPECT_EQ(test_support::PermissionBits(Path(longName)), 0600u);
}

TEST_F(FileReplaceTest, AFailedReplaceLeavesTheOldFileAndNoTemporaryFile)
{
    // A folder where the file should be: everything is written, the rename fails.
    fs::create_directories(Path("taken/inside"));
    // taken is a folder holding an entry, so the last step fails after the temporary file is
    // written; the list below shows that file was removed again.
    EXPECT_EQ(ReplaceFileContent(Path("taken"), "1", FileModeRule::KeepOrUmask), std::errc::is_a_directory);
    // With no folder missing/, nothing can be made there, and the error says so.
    EXPECT_EQ(ReplaceFileContent(Path("missing/plan.txt"), "1", FileModeRule::KeepOrUmask),
              std::errc::no_such_file_or_directory);
    // A file where the folder should be: nothing can be made below it, by any user.
    Put(Path("plan.txt"), "old");
    // plan.txt is a plain file, so no path below it can exist, whoever runs the test.
    EXPECT_EQ(ReplaceFileContent(Path("plan.txt/inner.txt"), "1", FileModeRule::KeepOrUmask),
              std::errc::not_a_directory);
    EXPECT_EQ(Read(Path("plan.txt")), "old");
    // Only the entries made by the test remain; a temporary file in the scratch folder or in taken
    // would show up here.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"plan.txt", "taken", "taken/inside"}));
}

TEST(ChooseReplaceWayTest, RenamesOnlyWhenTheNewFileKeepsEverythingTheOldOneHad)
{
    // The user's own file of one link, in a folder the user may change, as a new file would be.
    ReplaceFacts own;
    own.exists = true;
    own.links = 1;
    own.owner = own.newOwner = 1000;
    own.group = own.newGroup = 100;
    own.folderWritable = true;
    own.temporaryNameFits = true;
    // Copies the baseline and applies one change to the copy, so the cases do not affect one
    // another.
    const auto with = [&own](auto change) {
        ReplaceFacts facts = own;
        change(facts);
        return facts;
    };
    struct Case {
        const char *what;
        ReplaceFacts facts;
        ReplaceWay way;
    };
    // The table requires Rename only when the file has one link, keeps its owner and group, lies
    // in a writable folder that is not sticky, and a temporary name fits. When there is no file
    // yet, only the name length matters.
    const Case cases[] = {
        {"the user's own file", own, ReplaceWay::Rename},
        {"a second hard link", with([](ReplaceFacts &f) { f.links = 2; }), ReplaceWay::InPlace},
        {"another owner", with([](ReplaceFacts &f) { f.owner = 0; }), ReplaceWay::InPlace},
        {"another group", with([](ReplaceFacts &f) { f.group = 0; }), ReplaceWay::InPlace},
        {"the group a set-group-id folder gives", with([](ReplaceFacts &f) { f.group = f.newGroup = 50; }),
         ReplaceWay::Rename},
        {"a folder the user cannot write", with([](ReplaceFacts &f) { f.folderWritable = false; }),
         ReplaceWay::InPlace},
        {"a sticky folder", with([](ReplaceFacts &f) { f.folderSticky = true; }), ReplaceWay::InPlace},
        {"a name too long for the temporary one", with([](ReplaceFacts &f) { f.temporaryNameFits = false; }),
         ReplaceWay::InPlace},
        {"no file yet", with([](ReplaceFacts &f) { f.exists = false; }), ReplaceWay::Rename},
        {"no file yet in a sticky folder", with([](ReplaceFacts &f) {
             // With no old file there is nothing to protect, so a sticky folder does not stop the
             // rename; in the next case only a name that is too long still forces writing in
             // place.
             f.exists = false;
             f.folderSticky = true;
         }),
         ReplaceWay::Rename},
        {"no file yet, a name too long", with([](ReplaceFacts &f) {
             f.exists = false;
             f.temporaryNameFits = false;
         }),
         ReplaceWay::InPlace},
    };
    for (const Case &c : cases) {
        // c.what names the failing case in the message.
        EXPECT_EQ(ChooseReplaceWay(c.facts), c.way) << c.what;
    }
}

ino_t Inode(const std::string &path)
{
    struct stat status {};
    // A path that cannot be stat'ed gives 0.
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Each case lays out a folder and a file in it ("plan.txt" unless it says another name), saves
// over the file, and tells which way it must have gone: in place keeps the file (its inode), a
// rename makes a new one. Either way the file keeps its owner and group and holds the new bytes.
TEST_F(FileReplaceTest, EachFileIsWrittenTheWayThatKeepsWhatItHad)
{
    constexpr uid_t kOther = 65534; // nobody, as root may make a file another's
    struct Case {
        const char *what;
        bool needsRoot;
        std::string name;
        // A plain function pointer, so each lambda must capture nothing; kOther can still be used
        // inside them because it is a constexpr value read only for its number.
        void (*layOut)(const std::string &folder, const std::string &file);
        ReplaceWay way;
    };
    const auto plain = [](const std::string &, const std::string &) {};
    const Case cases[] = {
        {"the user's own file", false, "plan.txt", plain, ReplaceWay::Rename},
        {"a second hard link", false, "plan.txt",
         [](const std::string &folder, const std::string &file) {
             fs::create_hard_link(file, folder + "/link");
         },
         ReplaceWay::InPlace},
        {"another owner and group", true, "plan.txt",
         [](const std::string &, const std::string &file) {
             // ASSERT_EQ inside the lambda returns from the lambda only, so a failed chown is
             // reported but the case still goes on to the save.
             ASSERT_EQ(::chown(file.c_str(), kOther, kOther), 0);
         },
         ReplaceWay::InPlace},
        {"another group", true, "plan.txt",
         [](const std::string &, const std::string &file) {
             ASSERT_EQ(::chown(file.c_str(), -1, kOther), 0);
         },
         ReplaceWay::InPlace},
        {"the group of a set-group-id folder", true, "plan.txt",
         [](const std::string &folder, const std::string &file) {
             // The folder's group becomes kOther and 02755 adds set-group-id, so a file made in it
             // gets kOther as its group. The file already has that group, so a renamed file keeps
             // it and Rename is expected.
             ASSERT_EQ(::chown(folder.c_str(), -1, kOther), 0);
             ASSERT_EQ(::chmod(folder.c_str(), 02755), 0);
             ASSERT_EQ(::chown(file.c_str(), -1, kOther), 0);
         },
         ReplaceWay::Rename},
        {"a sticky folder", false, "plan.txt",
         [](const std::string &folder, const std::string &) { ASSERT_EQ(::chmod(folder.c_str(), 01777), 0); },
         ReplaceWay::InPlace},
        {"a name of 250 bytes", false, std::string(246, 'n') + ".txt", plain, ReplaceWay::InPlace},
    };
    const bool root = ::geteuid() == 0;
    for (const Case &c : cases) {
        if (c.needsRoot && !root) {
            std::cout << "not tried without root, who alone may give a file away: " << c.what << "\n";
            continue;
        }
        // Each case gets its own folder named after its description, so one case's chmod or chown
        // does not affect the others.
        const std::string folder = Path(c.what);
        const std::string file = folder + "/" + c.name;
        Put(file, "old");
        c.layOut(folder, file);
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0) << c.what;
        ASSERT_EQ(ReplaceFileContent(file, "new", FileModeRule::KeepOrUmask), std::error_code()) << c.what;
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0) << c.what;

        EXPECT_EQ(Read(file), "new") << c.what;
        // The inode is the same exactly when the case expects InPlace, and differs when it expects
        // Rename.
        EXPECT_EQ(after.st_ino == before.st_ino, c.way == ReplaceWay::InPlace) << c.what;
        EXPECT_EQ(after.st_uid, before.st_uid) << c.what;
        EXPECT_EQ(after.st_gid, before.st_gid) << c.what;
        // st_mode holds the file type as well as the permission bits, so both must survive.
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        // This also reads the second name made by the hard-link case, which shares the inode and
        // must show the new bytes too.
        for (const auto &entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(Read(entry.path()), "new") << c.what << ": every name of the file holds the new bytes";
        }
    }
}

TEST_F(FileReplaceTest, ANewFileOfANameTooLongForATemporaryOneIsMade)
{
    const std::string name = std::string(251, 'n') + ".txt"; // 255 bytes, the most a name may have
    // With 027 masked off, the new file should be 0640, the same as a new file saved the other
    // ways.
    const mode_t mask = ::umask(027);
    const std::error_code written = ReplaceFileContent(Path(name), "new", FileModeRule::KeepOrUmask);
    ::umask(mask);

    ASSERT_EQ(written, std::error_code());
    EXPECT_EQ(Read(Path(name)), "new");
    EXPECT_EQ(test_support::PermissionBits(Path(name)), 0640u);
    // The folder holds only the new file, with nothing left over from a temporary name.
    EXPECT_EQ(Entries(), std::vector<std::string>{name});
}

TEST(FileReplaceAttributeTest, ExtendedAttributesAreKeptByTheRenamedFile)
{
    // An empty result means no folder could be found that keeps user attributes, and the test is
    // skipped.
    const auto scratch = test_support::ScratchFolderKeepingAttributes("file-replace-test");
    if (!scratch) {
        GTEST_SKIP() << "neither the temporary folder nor the build tree keeps user extended attributes";
    }
    const std::string file = scratch->Path("plan.txt");
    test_support::PutFile(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(::setxattr(file.c_str(), "user.origin", "mail", 4, 0), 0);
    // A zero-length value is set as well, so that copying must handle an attribute with no bytes.
    ASSERT_EQ(::setxattr(file.c_str(), "user.empty", "", 0, 0), 0);
    const ino_t before = Inode(file);

    ASSERT_EQ(ReplaceFileContent(file, "new", FileModeRule::KeepOrUmask), std::error_code());

    EXPECT_EQ(test_support::FileBytes(file), "new");
    // A new inode shows the rename path was taken, so the attributes checked next must have been
    // copied onto the new file.
    EXPECT_NE(Inode(file), before) << "the user's own file of one link is renamed over";
    EXPECT_EQ(test_support::UserAttribute(file, "origin"), "mail");
    EXPECT_EQ(test_support::UserAttribute(file, "empty"), "");
    EXPECT_EQ(test_support::PermissionBits(file), 0640u);
}

} // namespace
} // namespace basekit
