// The user's settings database made and rebuilt on a file system that knows no hard links (some
// network and removable ones): link() is the test program's own (support/interposed_calls.cpp)
// and refuses every call with EPERM, as such a file system does.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "settings/user_settings_copy.h"
#include "settings/user_settings_upgrade.h"
#include "support/interposed_calls.h"
#include "user_settings_fixture.h"

namespace qel {
namespace {

namespace fs = std::filesystem;
using basekit::test_support::FailCalls;
using testing::ExecSql;
using testing::FileBytes;
using testing::Setting;

class UserSettingsWithoutHardLinksTest : public testing::UserSettingsUpgradeTest {
protected:
    void TearDown() override
    {
        basekit::test_support::StopFailing();
        basekit::test_support::WatchCalls(false);
        UserSettingsUpgradeTest::TearDown();
    }
};

TEST_F(UserSettingsWithoutHardLinksTest, TheCopyIsMadeAndLaterRebuilt)
{
    FailCalls(
        "link", [](const std::string &) { return true; }, EPERM);
    fs::remove_all(copy_.parent_path());

    // The first start makes the copy.
    basekit::test_support::WatchCalls(true);
    std::string problem;
    ASSERT_TRUE(MakeUserSettingsCopy(seed_.string(), copy_.string(), problem)) << problem;
    basekit::test_support::WatchCalls(false);
    const auto &calls = basekit::test_support::WatchedCalls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string &call) {
        return call.rfind("link ", 0) == 0;
    })) << "a link was tried first, as where the file system has them";
    EXPECT_EQ(FileBytes(copy_), FileBytes(seed_));
    EXPECT_EQ(std::distance(fs::directory_iterator(copy_.parent_path()), fs::directory_iterator()), 1);

    // The user uses it; a newer release rebuilds it.
    ExecSql(copy_, "update systeminfo set parameterValue = 'scrambled' where parameterName = 'pswd';");
    const int before = SettingsDatabaseGeneration(copy_.string());
    const std::string oldBytes = FileBytes(copy_);
    NewerSeed();
    EXPECT_EQ(Upgrade(), "");
    EXPECT_EQ(SettingsDatabaseGeneration(copy_.string()), newer_);
    EXPECT_EQ(Setting(copy_, "pswd"), "scrambled");
    EXPECT_EQ(FileBytes(copy_.string() + "." + std::to_string(before) + ".bak"), oldBytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(copy_.parent_path()), fs::directory_iterator()), 2);
}

} // namespace
} // namespace qel
