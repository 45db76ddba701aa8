/*
 * Tests where the settings database lives: either the seed "sys.db" in the working directory, or a
 * user copy at <data>/Qel/sys.db. They also cover how that copy is made, when the seed counts as
 * writable in place, and how the file's permissions are narrowed. The fixture writes the seed into
 * a base folder and makes that folder the working directory, so the bare name "sys.db" names the
 * seed; TearDown restores the previous working directory. Each choice case passes a callback in
 * place of the writability check, then compares the returned path and what exists under data/Qel.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "basekit/text_convert.h"
#include "settings/settings_database_path.h"
#include "settings/user_settings_copy.h"
#include "support/file_facts.h"
#include "support/scratch_folder.h"

namespace qel {
namespace {

namespace fs = std::filesystem;
using basekit::test_support::FileBytes;

// A scratch base directory holding the seed "sys.db", made the working directory as the program
// makes its folder, and a scratch data folder for the user's copy.
class SettingsDatabasePathTest : public ::testing::Test {
protected:
    // current_path is process-wide state. TearDown must put it back, or later tests would resolve
    // relative names inside a removed scratch folder.
    void SetUp() override
    {
        // An empty path would make the creations and removals below act relative to the current
        // working directory.
        ASSERT_FALSE(scratch_.path().empty());
        folder_ = scratch_.path();
        base_ = folder_ / "base";
        data_ = folder_ / "data";
        fs::create_directories(base_);
        fs::create_directories(data_);
        // Binary mode writes the embedded zero and 0xff bytes exactly, so a copy that treats the
        // seed as text shows up as a byte mismatch.
        std::ofstream(base_ / "sys.db", std::ios::binary) << Seed();
        saved_ = fs::current_path();
        fs::current_path(base_);
    }
    void TearDown() override { fs::current_path(saved_); }
    // The copy holds "x", unlike the seed, so any overwrite by the seed is visible in FileBytes.
    void CreateLocalCopy()
    {
        fs::create_directories(data_ / "Qel");
        std::ofstream(data_ / "Qel" / "sys.db") << "x";
    }
    std::wstring Data() const { return basekit::CStrA2CStrW(data_.string()); }

    // Bytes of every kind, a zero among them: the copy is of the file, not of a text.
    static std::string Seed() { return std::string("SQLite format 3\0\x10\xff seed", 23); }
    basekit::test_support::ScratchFolder scratch_{"qel-db-path"};
    fs::path folder_, base_, data_, saved_;
};

TEST_F(SettingsDatabasePathTest, UserCopyPreferredOutsideDebugAndBaseModesAndMadeOnlyForAReadOnlyBase)
{
    struct Case {
        const char *label;
        basekit::TextMap settings;
        bool noDataFolder;
        bool copyExists;
        bool baseWritable;
        bool expectLocal;
    };
    const basekit::TextMap plain = {{L"debug", L"false"}, {L"dataPath", L"user"}, {L"sysDbName", L"sys.db"}};
    const basekit::TextMap debug = {{L"debug", L"true"}, {L"dataPath", L"user"}, {L"sysDbName", L"sys.db"}};
    const basekit::TextMap base = {{L"debug", L"false"}, {L"dataPath", L"base"}, {L"sysDbName", L"sys.db"}};
    const basekit::TextMap noDataPath = {{L"sysDbName", L"sys.db"}};
    // Columns: noDataFolder passes an empty data folder; copyExists prepares data/Qel/sys.db;
    // baseWritable is the callback's answer; expectLocal picks the user copy over the bare
    // "sys.db".
    const Case cases[] = {
        {"copy present", plain, false, true, true, true},
        {"copy present, read-only base", plain, false, true, false, true},
        {"no dataPath", noDataPath, false, true, true, true},
        {"debug", debug, false, true, false, false},
        {"base", base, false, true, false, false},
        {"copy missing, writable base: the base's own", plain, false, false, true, false},
        {"copy missing, read-only base: made", plain, false, false, false, true},
        {"read-only base, debug: no copy", debug, false, false, false, false},
        {"read-only base, dataPath base: no copy", base, false, false, false, false},
        {"no data folder", plain, true, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts with no Qel folder at all, so a copy seen afterwards was made by this
        // call.
        fs::remove_all(data_ / "Qel");
        if (c.copyExists) {
            CreateLocalCopy();
        }
        std::string asked;
        std::string problem;
        const std::wstring chosen = ChooseSettingsDatabasePath(
            c.settings, c.noDataFolder ? L"" : Data(),
            [&](const std::string &database) {
                // The callback records the path it was asked about. When it is called, it must be
                // asked about the relative seed name, not an absolute path.
                asked = database;
                return c.baseWritable;
            },
            problem);
        const fs::path local = data_ / "Qel" / "sys.db";
        EXPECT_EQ(chosen, c.expectLocal ? basekit::CStrA2CStrW(local.string()) : L"sys.db");
        // None of these cases may report a problem, including the cases where a copy is made.
        EXPECT_EQ(problem, "");
        if (!asked.empty()) {
            EXPECT_EQ(asked, "sys.db");
        }
        // An existing copy is the user's: never replaced by the seed.
        if (c.copyExists) {
            // An existing copy keeps its "x" even when the base is read-only.
            EXPECT_EQ(FileBytes(local), "x");
        } else if (c.expectLocal) {
            EXPECT_EQ(FileBytes(local), Seed());
        } else {
            // When the seed is chosen, no copy may be created as a side effect.
            EXPECT_FALSE(fs::exists(local));
        }
    }
    // No "sysDbName": nothing to choose, nothing made.
    fs::remove_all(data_ / "Qel");
    std::string problem;
    // Without "sysDbName" the result is empty and the callback's answer is irrelevant.
    EXPECT_EQ(ChooseSettingsDatabasePath(
                  {}, Data(), [](const std::string &) { return false; }, problem),
              L"");
    EXPECT_FALSE(fs::exists(data_ / "Qel"));
}

TEST_F(SettingsDatabasePathTest, ACopyThatCannotBeMadeLeavesTheSeedChosenAndSaysWhy)
{
    const basekit::TextMap settings = {{L"dataPath", L"user"}, {L"sysDbName", L"sys.db"}};
    const auto readOnly = [](const std::string &) { return false; };
    std::string problem;
    // The data folder's place is taken by a file: no folder below it can be made.
    std::ofstream(folder_ / "file") << "x";
    // The data folder path names a regular file, so data/Qel cannot be created beneath it. The
    // seed is returned, and the problem text names the blocking path.
    const std::wstring blocked = basekit::CStrA2CStrW((folder_ / "file").string());
    EXPECT_EQ(ChooseSettingsDatabasePath(settings, blocked, readOnly, problem), L"sys.db");
    EXPECT_NE(problem.find((folder_ / "file").string()), std::string::npos) << problem;

    problem.clear();
    // With the seed gone, there is nothing to copy. The result is still the bare name, the problem
    // names sys.db, and no half-made Qel folder is left.
    fs::remove(base_ / "sys.db");
    EXPECT_EQ(ChooseSettingsDatabasePath(settings, Data(), readOnly, problem), L"sys.db");
    EXPECT_NE(problem.find("sys.db"), std::string::npos) << problem;
    EXPECT_FALSE(fs::exists(data_ / "Qel"));
}

TEST_F(SettingsDatabasePathTest, TheUserCopyIsTheOwnersOnlyWhateverTheSeedAndTheUmask)
{
    // The seed is read-only for everyone and the umask is zero, so the copy's final mode cannot
    // come from either of them.
    fs::permissions(base_ / "sys.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const mode_t umaskBefore = umask(0);
    std::string problem;
    const fs::path copy = data_ / "new" / "Qel" / "sys.db";
    const bool made = MakeUserSettingsCopy((base_ / "sys.db").string(), copy.string(), problem);
    // The umask is restored before the ASSERT, so a failing copy does not leave the process with
    // umask 0.
    umask(umaskBefore);
    ASSERT_TRUE(made) << problem;
    EXPECT_EQ(FileBytes(copy), Seed());
    // The copy is 0600 even though the seed was 0444.
    EXPECT_EQ(fs::status(copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    for (const fs::path &folder : {data_ / "new", data_ / "new" / "Qel"}) {
        // Both folders created on the way, data/new and data/new/Qel, are 0700.
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    }
    // Only the copy is left: the scratch file it was written under is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(copy.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsDatabasePathTest, WritableInPlaceNeedsTheFileAndItsFolder)
{
    // "sys.db" is relative and resolves in base_ through the working directory set in SetUp.
    EXPECT_TRUE(SettingsDatabaseWritableInPlace("sys.db"));
    EXPECT_TRUE(SettingsDatabaseWritableInPlace((base_ / "sys.db").string()));
    EXPECT_FALSE(SettingsDatabaseWritableInPlace("missing.db"));
    EXPECT_FALSE(SettingsDatabaseWritableInPlace(""));
    // A directory is not a writable database, even though it exists and is writable.
    EXPECT_FALSE(SettingsDatabaseWritableInPlace(base_.string()));
    // A seed without its owner's write permission, as installed: not written, even by root.
    fs::permissions(base_ / "sys.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The tests may run as root, so this false shows the answer follows the file's owner write
    // bit.
    EXPECT_FALSE(SettingsDatabaseWritableInPlace("sys.db"));
    // Write permission is restored so the folder check below tests only the folder.
    fs::permissions(base_ / "sys.db", fs::perms::owner_read | fs::perms::owner_write);
    if (geteuid() == 0) {
        return; // a folder's permissions do not bind root; the installed program's gui test runs as nobody
    }
    // With the base folder r-x only, a writable file is still refused. The permissions are
    // restored afterwards so the scratch folder can be removed.
    fs::permissions(base_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(SettingsDatabaseWritableInPlace("sys.db"));
    fs::permissions(base_, fs::perms::owner_all);
}

TEST_F(SettingsDatabasePathTest, TheDatabaseIsKeptReadableByItsOwnerOnly)
{
    const fs::path file = folder_ / "sys.db";
    std::ofstream(file) << "settings";
    struct Case {
        fs::perms before;
        fs::perms after;
    };
    using P = fs::perms;
    // Group and other bits are cleared, and owner bits are kept but never added: 0644→0600, 0600
    // unchanged, 0440→0400.
    const Case cases[] = {
        {P::owner_read | P::owner_write | P::group_read | P::others_read, P::owner_read | P::owner_write},
        {P::owner_read | P::owner_write | P::group_write | P::others_all, P::owner_read | P::owner_write},
        {P::owner_read | P::owner_write, P::owner_read | P::owner_write},
        {P::owner_read | P::group_read, P::owner_read},
    };
    for (const Case &c : cases) {
        fs::permissions(file, c.before);
        EXPECT_TRUE(KeepSettingsDatabasePrivate(basekit::CStrA2CStrW(file.string())));
        EXPECT_EQ(fs::status(file).permissions(), c.after) << static_cast<int>(c.before);
    }
    // A link is not followed, and a missing file is no failure.
    fs::permissions(file, P::owner_read | P::owner_write | P::others_read);
    fs::create_symlink(file, folder_ / "link.db");
    EXPECT_TRUE(KeepSettingsDatabasePrivate(basekit::CStrA2CStrW((folder_ / "link.db").string())));
    // The target keeps others_read, so the permission change goes through the link name without
    // following it.
    EXPECT_EQ(fs::status(file).permissions(), P::owner_read | P::owner_write | P::others_read);
    // A missing file returns true and reports no failure.
    EXPECT_TRUE(KeepSettingsDatabasePrivate(basekit::CStrA2CStrW((folder_ / "missing.db").string())));
}

} // namespace
} // namespace qel
