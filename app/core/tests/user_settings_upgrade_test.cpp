/*
 * Checks how a user's settings copy is rebuilt when the installed seed database reaches a newer
 * generation, the SQLite user_version that NewerSeed raises by one. Each test starts from the
 * fixture's seed and a copy under Qel/ that holds user changes. It then drives
 * UpgradeUserSettingsCopy directly, or through ChooseSettingsDatabasePath at start-up. The checks
 * cover which values carry over, the kept backup and its permissions, copies reached through a
 * link, the removal of scratch leftovers, and the folder lock under which that removal runs.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "basekit/text_convert.h"
#include "basekit/unique_fd.h"
#include "settings/settings_database_path.h"
#include "settings/user_settings_folder.h"
#include "settings/user_settings_upgrade.h"
#include "user_settings_fixture.h"

namespace qel {
namespace {

namespace fs = std::filesystem;
using testing::ExecSql;
using testing::FileBytes;
using testing::Query;
using testing::Setting;
using testing::UserSettingsUpgradeTest;

// A readable database gives a generation of at least 1; a missing file or a text file gives -1
// rather than an error.
TEST_F(UserSettingsUpgradeTest, TheDeliveredDatabaseHasAGeneration)
{
    EXPECT_GE(SettingsDatabaseGeneration(seed_.string()), 1);
    EXPECT_EQ(SettingsDatabaseGeneration((folder_ / "missing.db").string()), -1);
    std::ofstream(folder_ / "text.db") << "not a database, only text long enough to be read as one...";
    EXPECT_EQ(SettingsDatabaseGeneration((folder_ / "text.db").string()), -1);
}

TEST_F(UserSettingsUpgradeTest, ANewerGenerationRebuildsTheCopyKeepingWhatTheUserSet)
{
    const int before = SettingsDatabaseGeneration(copy_.string());
    const std::string oldBytes = FileBytes(copy_);
    NewerSeed();
    EXPECT_EQ(Upgrade(), "");

    EXPECT_EQ(SettingsDatabaseGeneration(copy_.string()), newer_);
    // The new release's rows, columns and version.
    EXPECT_EQ(Query(copy_, "select productCnName from products where productName = 'New9'"), "new");
    EXPECT_EQ(Query(copy_, "select count(newColumn) + 1 from products"), "1");
    EXPECT_EQ(Setting(copy_, "mainProVersion"), "2.0.0");
    EXPECT_EQ(Setting(copy_, "key"), Setting(seed_, "key"));
    // What the user set.
    EXPECT_EQ(Setting(copy_, "pswd"), "scrambled");
    EXPECT_EQ(Setting(copy_, "currentProduct"), "Tc5Of35");
    EXPECT_EQ(Setting(copy_, "switchTimes"), "7");
    EXPECT_EQ(Setting(copy_, "Magic3"), "from the service");
    EXPECT_EQ(Query(copy_, "select isUse from products where productName = 'Array5'"), "0");
    EXPECT_EQ(Query(copy_, "select isUse from products where productName = 'Magic3'"), "1");
    EXPECT_EQ(Query(copy_, "select count(*) from base_config where calType = 'mine'"), "1");
    // The old copy is kept, the user's only like the new one; no scratch file is left.
    const fs::path kept = copy_.string() + "." + std::to_string(before) + ".bak";
    EXPECT_EQ(FileBytes(kept), oldBytes);
    EXPECT_EQ(fs::status(copy_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Exactly two entries remain, the rebuilt copy and its backup, so no scratch file was left
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(copy_.parent_path()), fs::directory_iterator()), 2);
    // Once rebuilt, a later start leaves it alone.
    const std::string upgraded = FileBytes(copy_);
    // The copy now has the seed's generation, so the second run changes no byte.
    EXPECT_EQ(Upgrade(), "");
    EXPECT_EQ(FileBytes(copy_), upgraded);
}

// With dataPath set to user and the working folder moved to the fixture folder, the start-up
// choice returns the copy under Qel/ and has already rebuilt it. The working folder is restored
// straight after.
TEST_F(UserSettingsUpgradeTest, TheStartUpRebuildsAnOlderCopyBeforeChoosingIt)
{
    NewerSeed();
    const fs::path saved = fs::current_path();
    fs::current_path(folder_);
    std::string problem;
    const std::wstring chosen = ChooseSettingsDatabasePath(
        {{L"dataPath", L"user"}, {L"sysDbName", L"sys.db"}}, basekit::CStrA2CStrW(folder_.string()),
        [](const std::string &) { return false; }, problem);
    fs::current_path(saved);
    EXPECT_EQ(chosen, basekit::CStrA2CStrW(copy_.string()));
    EXPECT_EQ(problem, "");
    EXPECT_EQ(SettingsDatabaseGeneration(copy_.string()), newer_);
    EXPECT_EQ(Setting(copy_, "pswd"), "scrambled");
}

TEST_F(UserSettingsUpgradeTest, ACopyOfTheSameOrANewerGenerationIsLeftAsItIs)
{
    const std::string bytes = FileBytes(copy_);
    EXPECT_EQ(Upgrade(), "");
    ExecSql(copy_, "PRAGMA user_version = 50");
    const std::string newer = FileBytes(copy_);
    NewerSeed();
    EXPECT_EQ(Upgrade(), "");
    EXPECT_EQ(FileBytes(copy_), newer);
    EXPECT_NE(newer, bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(copy_.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(UserSettingsUpgradeTest, ACopyThatCannotBeCarriedOverStaysAsItWas)
{
    // An old copy from before a table the carry-over reads: nothing to carry from, so it is kept.
    ExecSql(copy_, "drop table base_config");
    const std::string bytes = FileBytes(copy_);
    NewerSeed();
    std::string problem;
    // Failure is reported with a message naming the copy, and the copy's bytes and the folder stay
    // as they were.
    EXPECT_FALSE(UpgradeUserSettingsCopy(seed_.string(), copy_.string(), problem));
    EXPECT_NE(problem.find(copy_.string()), std::string::npos) << problem;
    EXPECT_EQ(FileBytes(copy_), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(copy_.parent_path()), fs::directory_iterator()), 1);
}

// The user's copy moved into a folder of its own (a synced one, say) under another name, and a
// link to it where the copy was; the file's path.
fs::path MoveCopyBehindALink(const fs::path &copy, const fs::path &folder)
{
    // The link target is relative, resolving from the Qel folder to the synced folder beside it.
    fs::path file = folder / "synced" / "settings.db";
    fs::create_directories(file.parent_path());
    fs::rename(copy, file);
    fs::create_symlink("../synced/settings.db", copy);
    return file;
}

// Sorted so that comparisons do not depend on the order the directory lists its entries.
std::vector<std::string> Names(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The link keeps its target while the file behind it is rebuilt with owner-only permissions. The
// backup sits beside the link under the link's name, and the synced folder holds only the rebuilt
// file.
TEST_F(UserSettingsUpgradeTest, ALinkedCopyStaysALinkAndTheFileItNamesIsRebuilt)
{
    const fs::path file = MoveCopyBehindALink(copy_, folder_);
    const int before = SettingsDatabaseGeneration(file.string());
    const std::string oldBytes = FileBytes(file);
    NewerSeed();
    EXPECT_EQ(Upgrade(), "");

    EXPECT_TRUE(fs::is_symlink(copy_));
    EXPECT_EQ(fs::read_symlink(copy_), "../synced/settings.db");
    EXPECT_EQ(SettingsDatabaseGeneration(file.string()), newer_);
    EXPECT_EQ(Setting(file, "pswd"), "scrambled");
    EXPECT_EQ(Setting(file, "mainProVersion"), "2.0.0");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const std::string kept = "sys.db." + std::to_string(before) + ".bak";
    EXPECT_EQ(FileBytes(copy_.parent_path() / kept), oldBytes);
    EXPECT_EQ(Names(copy_.parent_path()), (std::vector<std::string>{"sys.db", kept}));
    EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"settings.db"});
}

TEST_F(UserSettingsUpgradeTest, AStartRemovesTheLeftoversOfAnInterruptedOneAndNothingElse)
{
    // A start killed while it made or rebuilt the copy leaves its scratch copies beside the copy
    // ("sys.db.XXXXXX"), and the temporary file of its save beside the file a link names.
    const fs::path file = MoveCopyBehindALink(copy_, folder_);
    const fs::path data = copy_.parent_path();
    const fs::path synced = file.parent_path();
    std::ofstream(folder_ / "victim") << "victim";
    struct Entry {
        fs::path path;
        bool removed;
    };
    // Only two kinds of file are removed: regular files named after the copy plus a dot and six
    // letters or digits, and, in the synced folder, files named with a leading dot plus the file's
    // name and the same suffix. Five or seven characters, a dash, a .bak ending, another base name
    // or the wrong folder keep a file.
    const Entry files[] = {
        {data / "sys.db.a1B2c3", true},         {data / "sys.db.ZZZZZZ", true},
        {synced / ".settings.db.Q1w2E3", true}, {data / "sys.db.abc12", false},
        {data / "sys.db.abc1234", false},       {data / "sys.db.ab-123", false},
        {data / "sys.db.3.bak", false},         {data / "other.db.a1B2c3", false},
        {data / ".sys.db.a1B2c3", false}, // a save's temporary name beside the link, not the file
        {synced / "settings.db.a1B2c3", false},
    };
    for (const Entry &entry : files) {
        std::ofstream(entry.path) << "settings and the stored login";
    }
    // A link, a folder and, when run as root, a file of another owner all bear scratch-like names
    // and must be kept; the link's target must also stay unchanged.
    fs::create_symlink(folder_ / "victim", data / "sys.db.L1nk00");
    fs::create_directory(data / "sys.db.F0lder");
    const bool root = geteuid() == 0;
    if (root) {
        std::ofstream(data / "sys.db.N0body") << "another user's";
        ASSERT_EQ(chown((data / "sys.db.N0body").c_str(), 65534, 65534), 0);
    }

    // Started again: the copy is of the seed's generation, so nothing is rebuilt.
    const fs::path saved = fs::current_path();
    fs::current_path(folder_);
    std::string problem;
    ChooseSettingsDatabasePath(
        {{L"dataPath", L"user"}, {L"sysDbName", L"sys.db"}}, basekit::CStrA2CStrW(folder_.string()),
        [](const std::string &) { return false; }, problem);
    fs::current_path(saved);

    for (const Entry &entry : files) {
        EXPECT_EQ(fs::exists(entry.path), !entry.removed) << entry.path;
    }
    EXPECT_TRUE(fs::is_symlink(data / "sys.db.L1nk00"));
    EXPECT_EQ(FileBytes(folder_ / "victim"), "victim");
    EXPECT_TRUE(fs::is_directory(data / "sys.db.F0lder"));
    EXPECT_TRUE(!root || fs::exists(data / "sys.db.N0body"));
    EXPECT_TRUE(fs::is_symlink(copy_));
    EXPECT_EQ(Setting(file, "pswd"), "scrambled");
}

// While another start holds an exclusive flock on the copy's folder, a guard that waits 100 ms
// gives up without the lock and leaves the scratch file. Once that lock is closed, a guard that
// does not wait holds it and removes the file.
TEST_F(UserSettingsUpgradeTest, TheScratchFilesOfAStartStillAtWorkAreLeftAlone)
{
    const fs::path scratch = copy_.parent_path() / "sys.db.a1B2c3";
    std::ofstream(scratch) << "being written";
    // flock needs an open descriptor, so the folder itself is opened to stand in for the other
    // start.
    basekit::UniqueFd otherStart(open(copy_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(flock(otherStart.get(), LOCK_EX), 0);
    {
        const UserSettingsFolderGuard guard(copy_.string(), std::chrono::milliseconds(100));
        EXPECT_FALSE(guard.held());
    }
    EXPECT_TRUE(fs::exists(scratch));

    otherStart.Close();
    {
        const UserSettingsFolderGuard guard(copy_.string(), std::chrono::milliseconds(0));
        EXPECT_TRUE(guard.held());
    }
    EXPECT_FALSE(fs::exists(scratch));
}

} // namespace
} // namespace qel
