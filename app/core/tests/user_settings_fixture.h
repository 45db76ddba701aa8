// Test support: the delivered settings database as an installed seed, and a user's copy made from
// it that the user used, for the tests of the copy's rebuild.
#pragma once

#include <filesystem>
#include <string>

#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "settings/user_settings_upgrade.h"
#include "settings_test_database.h"
#include "support/file_facts.h"
#include "support/scratch_folder.h"

namespace qel::testing {

namespace fs = std::filesystem;

// The first column of the first row of a query, "<none>" without one.
inline std::string Query(const fs::path &database, const std::string &sql)
{
    sqlite3 *db = nullptr;
    std::string value = "<none>";
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
            value = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

inline std::string Setting(const fs::path &database, const std::string &name)
{
    return Query(database, "select parameterValue from systeminfo where parameterName = '" + name + "'");
}

using basekit::test_support::FileBytes;

// The delivered database as installed seed, and a user's copy made from it that the user used.
class UserSettingsUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(scratch_.path().empty());
        folder_ = scratch_.path();
        // Laid out as an installed program's folder that is also the user's data folder.
        seed_ = folder_ / "sys.db";
        copy_ = folder_ / "Qel" / "sys.db";
        fs::create_directories(copy_.parent_path());
        BuildSettingsDatabase(seed_);
        fs::copy_file(seed_, copy_);
        fs::permissions(copy_, fs::perms::owner_read | fs::perms::owner_write);
        ExecSql(copy_,
                "update systeminfo set parameterValue = 'scrambled' where parameterName = 'pswd';"
                "update systeminfo set parameterValue = 'Tc5Of35' where parameterName = 'currentProduct';"
                "update systeminfo set parameterValue = '7' where parameterName = 'switchTimes';"
                "update systeminfo set parameterValue = '0.9' where parameterName = 'mainProVersion';"
                "insert into systeminfo values ('Magic3', 'from the service', NULL);"
                "update products set isUse = 0 where productName = 'Array5';"
                "update base_config set calType = 'mine' where id = (select min(id) from base_config "
                " where productName = 'Magic3' and parentId is not null);");
    }

    // A later release: the next generation, whose database has a new game and a new column.
    void NewerSeed()
    {
        newer_ = SettingsDatabaseGeneration(seed_.string()) + 1;
        ExecSql(seed_,
                "PRAGMA user_version = " + std::to_string(newer_) +
                    ";"
                    "alter table products add column newColumn TEXT;"
                    "insert into products (lotteryCategory, productName, productCnName, area, flag, sort)"
                    " values ('New9_Tc', 'New9', 'new', '1', 'Tc', 99);"
                    "update systeminfo set parameterValue = '2.0.0' where parameterName = 'mainProVersion';");
    }
    std::string Upgrade()
    {
        std::string problem;
        EXPECT_TRUE(UpgradeUserSettingsCopy(seed_.string(), copy_.string(), problem)) << problem;
        return problem;
    }

    basekit::test_support::ScratchFolder scratch_{"qel-db-upgrade"};
    fs::path folder_, seed_, copy_;
    int newer_ = 0; ///< the generation of NewerSeed
};

} // namespace qel::testing
