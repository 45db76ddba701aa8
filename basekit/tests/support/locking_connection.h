// A second connection, as another program (a second copy of ours, a shell) has, that holds a
// database locked against every reader until it is released.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace basekit::test_support {

class LockingConnection {
public:
    explicit LockingConnection(const std::filesystem::path &path)
    {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~LockingConnection() { Release(); }
    LockingConnection(const LockingConnection &) = delete;
    LockingConnection &operator=(const LockingConnection &) = delete;
    void Release()
    {
        if (db_ != nullptr) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }

private:
    sqlite3 *db_ = nullptr;
};

} // namespace basekit::test_support
