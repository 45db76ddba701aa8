/*
 * Tests CSqlite3Dao against a real SQLite file that each test gets fresh: SetUp makes a temporary
 * folder, writes the schema through a raw sqlite3 connection, then opens that file with the
 * fixture's dao_, and TearDown closes it and deletes the folder. TestDao only re-exports the
 * protected operations so the tests can call them. The tests cover how rows become maps, how NULL,
 * failures and an unopened object read back, how parameters of each kind are bound, how batches
 * use one transaction, what lastError keeps after each operation, and how writes and reads behave
 * while another connection or thread holds the file.
 */
#include "basekit/sqlite3_dao.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/locking_connection.h"

namespace basekit {
namespace {

namespace fs = std::filesystem;

// Opens the protected operations for the tests.
class TestDao : public CSqlite3Dao {
public:
    using CSqlite3Dao::batchUpdate;
    using CSqlite3Dao::batchUpdateByParams;
    using CSqlite3Dao::beginTransaction;
    using CSqlite3Dao::commitTransaction;
    using CSqlite3Dao::queryToMap;
    using CSqlite3Dao::queryToMapByParams;
    using CSqlite3Dao::queryToMapList;
    using CSqlite3Dao::queryToMapListByParams;
    using CSqlite3Dao::queryToUnOrderedMapList;
    using CSqlite3Dao::update;
    using CSqlite3Dao::updateByParams;
};

// Two systeminfo rows carry flag 'sys' and one ('note') has NULL value and flag, so filtered
// queries give two rows and NULL reads can be checked; numbers starts empty, so counts of inserted
// rows start from zero.
constexpr char kSchema[] =
    "CREATE TABLE systeminfo (parameterName TEXT PRIMARY KEY, parameterValue TEXT, flag TEXT);"
    "INSERT INTO systeminfo VALUES ('host', 'example.org', 'sys');"
    "INSERT INTO systeminfo VALUES ('port', '568', 'sys');"
    "INSERT INTO systeminfo VALUES ('note', NULL, NULL);"
    "CREATE TABLE numbers (id INTEGER PRIMARY KEY, amount REAL, label TEXT);";

class Sqlite3DaoTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place through pattern.data(), giving each test
        // its own folder so one test's files never meet another's.
        std::string pattern = (fs::temp_directory_path() / "sqlite3-dao-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = (folder_ / "settings.db").string();
        sqlite3 *db = nullptr;
        // The schema goes in through a separate raw connection that is closed before openDb,
        // because openDb opens only an existing file (AMissingFileIsNotCreated expects it not to
        // create one).
        ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        ASSERT_EQ(dao_.openDb(path_.c_str()), SQLITE_OK);
    }
    void TearDown() override
    {
        // The connection is closed before remove_all so the folder is deleted with no open handle
        // on the database file.
        dao_.closeDb();
        fs::remove_all(folder_);
    }

    // In the map form the first column is the key and the second the value; a name with no row
    // reads as an empty string because operator[] inserts a default value.
    std::wstring ValueOf(const std::wstring &name)
    {
        TextMap map = dao_.queryToMapByParams(
            L"select parameterName, parameterValue from systeminfo where parameterName=?", {name});
        return map[name];
    }

    fs::path folder_;
    std::string path_;
    TestDao dao_;
};

TEST_F(Sqlite3DaoTest, RowsAreKeyedByDeclaredNamesOrAliasesInStatementOrder)
{
    // The column written "s.parametername" is expected under its declared name "parameterName",
    // while the aliased column is keyed by its alias "value"; "order by 1" puts host before port.
    MapList rows = dao_.queryToMapList(
        L"select s.parametername, parametervalue value from systeminfo s where flag='sys' order by 1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.front().at(L"parameterName").text, L"host");
    EXPECT_EQ(rows.front().at(L"value").text, L"example.org");
    EXPECT_EQ(rows.back().at(L"parameterName").text, L"port");
    // Two columns give exactly two keys, with no extra entry for the table prefix.
    EXPECT_EQ(rows.front().size(), 2u);
}

TEST_F(Sqlite3DaoTest, NullReadsAsEmptyTextInEveryForm)
{
    const std::wstring sql =
        L"select parameterName, parameterValue, flag from systeminfo where parameterName='note'";
    MapList rows = dao_.queryToMapList(sql);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().at(L"parameterValue").text, L"");
    EXPECT_EQ(rows.front().at(L"flag").text, L"");
    // queryToMap keys by the first column ('note') and takes the second (parameterValue), which is
    // NULL and so reads as "".
    EXPECT_EQ(dao_.queryToMap(sql).at(L"note"), L"");
    auto unordered = dao_.queryToUnOrderedMapList(sql);
    ASSERT_EQ(unordered.size(), 1u);
    EXPECT_EQ(unordered.front().at(L"flag"), L"");
}

TEST_F(Sqlite3DaoTest, QueriesWithoutRowsGiveEmptyResults)
{
    EXPECT_TRUE(dao_.queryToMapList(L"select * from systeminfo where flag='none'").empty());
    EXPECT_TRUE(dao_.queryToMapListByParams(L"select * from systeminfo where flag=?", {L"none"}).empty());
    EXPECT_TRUE(dao_.queryToMap(L"select * from systeminfo where flag='none'").empty());
}

TEST_F(Sqlite3DaoTest, StatementsThatDoNotPrepareGiveEmptyResultsAndNoChanges)
{
    // A statement that fails to prepare gives an empty result, not an exception.
    EXPECT_TRUE(dao_.queryToMapList(L"select * from no_such_table").empty());
    EXPECT_TRUE(dao_.queryToMap(L"selec nothing").empty());
    // updateByParams returns a count of changed rows, so failure shows as 0, while update returns
    // an SQLite result code.
    EXPECT_EQ(dao_.updateByParams(L"update no_such_table set a=?", {1}), 0);
    EXPECT_NE(dao_.update(L"update no_such_table set a=1"), SQLITE_OK);
}

TEST_F(Sqlite3DaoTest, QueryToMapKeepsTheFirstValueOfARepeatedKeyAndIgnoresLaterColumns)
{
    // Both 'sys' rows have the key 'sys'; ordered by name, host comes first and is kept, port's
    // value is dropped, and the third column is never read.
    TextMap map =
        dao_.queryToMap(L"select flag, parameterName, parameterValue from systeminfo where flag='sys' "
                        L"order by parameterName");
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at(L"sys"), L"host");
}

TEST_F(Sqlite3DaoTest, RepeatedColumnNameKeepsItsFirstValue)
{
    // Both columns are named a, so the row map can hold only one of them.
    MapList rows = dao_.queryToMapList(L"select 'first' a, 'second' a");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().at(L"a").text, L"first");
}

TEST_F(Sqlite3DaoTest, UpdateByParamsCountsChangedRows)
{
    // A where clause that matches nothing is a success with 0 changed rows.
    EXPECT_EQ(dao_.updateByParams(L"update systeminfo set parameterValue=? where parameterName=?",
                                  {std::wstring(L"x"), std::wstring(L"missing")}),
              0);
    EXPECT_EQ(dao_.updateByParams(L"insert into systeminfo values (?, ?, ?)",
                                  {std::wstring(L"switchTimes"), std::wstring(L"0"), std::wstring(L"sys")}),
              1);
    EXPECT_EQ(ValueOf(L"switchTimes"), L"0");
}

TEST_F(Sqlite3DaoTest, ValuesOfEveryTypeAreBoundNotPasted)
{
    const std::wstring hostile = L"x'); drop table systeminfo; --";
    EXPECT_EQ(
        dao_.updateByParams(L"insert into numbers (id, amount, label) values (?, ?, ?)", {7, 2.5, hostile}),
        1);
    // std::monostate binds NULL, so the second row's amount reads back as "".
    EXPECT_EQ(dao_.updateByParams(L"insert into numbers (id, amount, label) values (?, ?, ?)",
                                  {8, std::monostate{}, std::monostate{}}),
              1);
    MapList rows =
        dao_.queryToMapListByParams(L"select id, amount, label from numbers where id>=? order by id", {7});
    ASSERT_EQ(rows.size(), 2u);
    // The REAL 2.5 reads back as the text "2.5".
    EXPECT_EQ(rows.front().at(L"amount").text, L"2.5");
    EXPECT_EQ(rows.front().at(L"label").text, hostile);
    EXPECT_EQ(rows.back().at(L"amount").text, L"");
    EXPECT_EQ(ValueOf(L"host"), L"example.org"); // the table is still there
}

TEST_F(Sqlite3DaoTest, NonAsciiTextRoundTripsUnchanged)
{
    // Wide text outside ASCII must come back equal after being stored and read.
    const std::wstring text = L"福彩3D·双色球 ✓";
    ASSERT_EQ(dao_.updateByParams(L"update systeminfo set parameterValue=? where parameterName=?",
                                  {text, std::wstring(L"host")}),
              1);
    EXPECT_EQ(ValueOf(L"host"), text);
}

TEST_F(Sqlite3DaoTest, BatchUpdateByParamsSumsTheChangesOfItsRows)
{
    using PT = CSqlite3Dao::PT;
    const std::wstring sql = L"update systeminfo set parameterValue=? where parameterName=?";
    // Each row matches one existing name, so the three one-row updates sum to 3.
    ParamRows rows = {{L"a", L"host"}, {L"b", L"port"}, {L"c", L"note"}};
    EXPECT_EQ(dao_.batchUpdateByParams(sql, {PT::Text, PT::Text}, rows), 3);
    EXPECT_EQ(ValueOf(L"port"), L"b");
    // An empty batch changes nothing and returns 0.
    EXPECT_EQ(dao_.batchUpdateByParams(sql, {PT::Text, PT::Text}, {}), 0);
    // The empty batch still ended its transaction: another one can begin.
    EXPECT_EQ(dao_.beginTransaction(), SQLITE_OK);
    EXPECT_EQ(dao_.commitTransaction(), SQLITE_OK);
}

TEST_F(Sqlite3DaoTest, BatchUpdateByParamsBindsEachColumnByItsType)
{
    using PT = CSqlite3Dao::PT;
    // Three rows end up in numbers (ids 1, 2 and 3); the checks below look only at id 1 (front)
    // and id 3 (back).
    ParamRows rows = {{L"1", L"0.25", L"one"}, {L"2", L"ignored", L"two"}};
    EXPECT_EQ(dao_.batchUpdateByParams(L"insert into numbers (id, amount, label) values (?, ?, ?)",
                                       {PT::Integer, PT::Real, PT::Text}, rows),
              2);
    // A PT::Null column binds NULL whatever text the row holds there, so "9" is not stored and
    // typeof(amount) for id 3 is 'null'.
    EXPECT_EQ(dao_.batchUpdateByParams(L"insert into numbers (id, amount, label) values (?, ?, ?)",
                                       {PT::Integer, PT::Null, PT::Text}, {{L"3", L"9", L"three"}}),
              1);
    MapList stored = dao_.queryToMapList(L"select id, typeof(amount) kind, amount from numbers order by id");
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored.front().at(L"kind").text, L"real");
    EXPECT_EQ(stored.front().at(L"amount").text, L"0.25");
    EXPECT_EQ(stored.back().at(L"kind").text, L"null");
}

TEST_F(Sqlite3DaoTest, ShortParameterRowsBindNullForTheMissingValues)
{
    using PT = CSqlite3Dao::PT;
    // The statement has two placeholders but the row gives one value; the label of id 5 is
    // expected to be NULL.
    EXPECT_EQ(dao_.batchUpdateByParams(L"insert into numbers (id, label) values (?, ?)",
                                       {PT::Integer, PT::Text}, {{L"5"}}),
              1);
    MapList stored = dao_.queryToMapList(L"select typeof(label) kind from numbers where id=5");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().at(L"kind").text, L"null");
}

TEST_F(Sqlite3DaoTest, AFailingRowRollsTheWholeBatchBack)
{
    using PT = CSqlite3Dao::PT;
    // The second row repeats the primary key of the first.
    ParamRows rows = {{L"1", L"one"}, {L"1", L"again"}, {L"2", L"two"}};
    EXPECT_EQ(dao_.batchUpdateByParams(L"insert into numbers (id, label) values (?, ?)",
                                       {PT::Integer, PT::Text}, rows),
              0);
    EXPECT_TRUE(dao_.queryToMapList(L"select * from numbers").empty());
}

TEST_F(Sqlite3DaoTest, BatchUpdateIsAllOrNothing)
{
    // batchUpdate of plain statements returns an SQLite result code, not a count.
    EXPECT_EQ(dao_.batchUpdate({L"update systeminfo set parameterValue='1' where parameterName='host'",
                                L"update systeminfo set parameterValue='2' where parameterName='port'"}),
              SQLITE_OK);
    EXPECT_EQ(ValueOf(L"port"), L"2");
    // The second statement fails, so the first statement's change to host is undone and host keeps
    // '1'.
    EXPECT_NE(dao_.batchUpdate({L"update systeminfo set parameterValue='3' where parameterName='host'",
                                L"update no_such_table set a=1"}),
              SQLITE_OK);
    EXPECT_EQ(ValueOf(L"host"), L"1");
    // An empty list of statements is a success.
    EXPECT_EQ(dao_.batchUpdate({}), SQLITE_OK);
}

TEST_F(Sqlite3DaoTest, WithoutAConnectionNothingRunsAndNothingBreaks)
{
    // A default-constructed object that has never opened a file.
    TestDao closed;
    EXPECT_FALSE(closed.isOpen());
    EXPECT_TRUE(closed.queryToMapList(L"select 1").empty());
    EXPECT_TRUE(closed.queryToMap(L"select 1, 2").empty());
    EXPECT_EQ(closed.updateByParams(L"select 1", {}), 0);
    EXPECT_NE(closed.update(L"select 1"), SQLITE_OK);
    // One empty row on a closed object changes nothing and returns 0.
    EXPECT_EQ(closed.batchUpdateByParams(L"select 1", {}, {{}}), 0);
    // Closing an object that was never opened reports SQLITE_OK.
    EXPECT_EQ(closed.closeDb(), SQLITE_OK);
}

TEST_F(Sqlite3DaoTest, AMissingFileIsNotCreated)
{
    TestDao other;
    const std::string missing = (folder_ / "missing.db").string();
    // openDb fails on a file that does not exist and leaves no file behind.
    EXPECT_NE(other.openDb(missing.c_str()), SQLITE_OK);
    EXPECT_FALSE(other.isOpen());
    EXPECT_FALSE(fs::exists(missing));
}

// The reason of a failure is the reason of the last operation's first failure, and a success
// clears it: a caller reads it right after the operation that failed.
TEST_F(Sqlite3DaoTest, TheLastOperationsFailureIsKeptWithItsReason)
{
    using PT = CSqlite3Dao::PT;
    // A successful open leaves no failure recorded.
    EXPECT_EQ(dao_.lastError().code, SQLITE_OK);
    // Each case names itself for SCOPED_TRACE, runs one operation and gives the SQLite code and
    // message lastError must hold afterwards.
    struct Case {
        const char *label;
        std::function<void()> operation;
        int code;
        const char *text;
    };
    const Case cases[] = {
        {"query of a missing table", [&] { dao_.queryToMapList(L"select * from no_such_table"); },
         SQLITE_ERROR, "no such table: no_such_table"},
        {"map query that does not parse", [&] { dao_.queryToMap(L"selec nothing"); }, SQLITE_ERROR,
         "near \"selec\": syntax error"},
        {"update of a missing table", [&] { dao_.updateByParams(L"update no_such_table set a=?", {1}); },
         SQLITE_ERROR, "no such table: no_such_table"},
        // The rollback after the failing row succeeds; the row's failure is what is told.
        {"batch with a repeated key",
         [&] {
             // The second row repeats id 1, so the expected reason is the constraint failure, not
             // the result of the rollback that follows.
             dao_.batchUpdateByParams(L"insert into numbers (id, label) values (?, ?)",
                                      {PT::Integer, PT::Text}, {{L"1", L"one"}, {L"1", L"again"}});
         },
         SQLITE_CONSTRAINT, "UNIQUE constraint failed: numbers.id"},
        {"batch of texts", [&] { dao_.batchUpdate({L"update no_such_table set a=1"}); }, SQLITE_ERROR,
         "no such table: no_such_table"},
    };
    // After each failing operation a query without rows runs; it must reset code and text, so
    // every case starts from SQLITE_OK and an empty reason.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        c.operation();
        EXPECT_EQ(dao_.lastError().code, c.code);
        EXPECT_EQ(dao_.lastError().text, c.text);
        dao_.queryToMapList(L"select * from systeminfo where flag='none'");
        EXPECT_EQ(dao_.lastError().code, SQLITE_OK) << "a query without rows is no failure";
        EXPECT_EQ(dao_.lastError().text, "");
    }
}

TEST_F(Sqlite3DaoTest, AFailedOpenIsTheReasonOfEveryLaterOperation)
{
    TestDao other;
    const std::string missing = (folder_ / "missing.db").string();
    // With no create flag the open of a missing file gives SQLITE_CANTOPEN, and the reason carries
    // the system's message.
    ASSERT_EQ(other.openDb(missing.c_str()), SQLITE_CANTOPEN);
    const std::string reason = "unable to open database file (No such file or directory)";
    EXPECT_EQ(other.lastError().text, reason);
    // Later operations on the object that failed to open keep the open's code and text instead of
    // recording a failure of their own.
    EXPECT_TRUE(other.queryToMapList(L"select 1").empty());
    EXPECT_EQ(other.lastError().code, SQLITE_CANTOPEN);
    EXPECT_EQ(other.lastError().text, reason);
    EXPECT_EQ(other.updateByParams(L"select 1", {}), 0);
    EXPECT_EQ(other.lastError().text, reason);
    // Never opened: the same, with a reason of its own.
    TestDao never;
    // An object that never tried to open reports SQLITE_MISUSE with its own reason.
    never.queryToMap(L"select 1, 2");
    EXPECT_EQ(never.lastError().code, SQLITE_MISUSE);
    EXPECT_EQ(never.lastError().text, "the database is not open");
    // A file that is not a database opens (SQLite reads lazily) and fails on the first read.
    const std::string text = (folder_ / "notes.txt").string();
    {
        // The file holds plain text, not an SQLite file header.
        std::FILE *file = std::fopen(text.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("these are notes, not a settings database, and long enough to be read as a header page\n",
                   file);
        std::fclose(file);
    }
    // Opening the same object on another file clears the earlier open failure, even though the
    // file is not a database.
    ASSERT_EQ(other.openDb(text.c_str()), SQLITE_OK);
    EXPECT_EQ(other.lastError().code, SQLITE_OK);
    EXPECT_TRUE(other.queryToMapList(L"select * from systeminfo").empty());
    // The failure shows only on the first read, as SQLITE_NOTADB.
    EXPECT_EQ(other.lastError().code, SQLITE_NOTADB);
    EXPECT_EQ(other.lastError().text, "file is not a database");
}

TEST_F(Sqlite3DaoTest, CloseAndReopen)
{
    EXPECT_TRUE(dao_.isOpen());
    // After closeDb the object reports not open and queries return empty.
    EXPECT_EQ(dao_.closeDb(), SQLITE_OK);
    EXPECT_FALSE(dao_.isOpen());
    EXPECT_TRUE(dao_.queryToMapList(L"select * from systeminfo").empty());
    ASSERT_EQ(dao_.openDb(path_.c_str()), SQLITE_OK);
    // Reopening the same path brings back all three seeded rows.
    EXPECT_EQ(dao_.queryToMapList(L"select * from systeminfo").size(), 3u);
}

// A second connection's write waits for the first connection's transaction instead of failing.
TEST_F(Sqlite3DaoTest, AWriteWaitsForAnotherConnectionsTransaction)
{
    // A second object on the same path is a second connection to the file.
    TestDao holder;
    ASSERT_EQ(holder.openDb(path_.c_str()), SQLITE_OK);
    std::mutex mutex;
    std::condition_variable changed;
    // holding is read and written only under mutex; the predicate wait also covers a notify that
    // comes before the main thread waits.
    bool holding = false;

    std::thread worker([&] {
        // An update inside an open transaction holds the file's write lock until
        // commitTransaction.
        holder.beginTransaction();
        holder.updateByParams(L"update systeminfo set parameterValue=? where parameterName=?",
                              {std::wstring(L"from worker"), std::wstring(L"host")});
        {
            std::lock_guard lock(mutex);
            holding = true;
        }
        changed.notify_one();
        // Keep the write lock a little while, well inside the busy timeout.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        holder.commitTransaction();
    });
    {
        std::unique_lock lock(mutex);
        // The main thread writes only once the worker holds the lock, so both writes below meet
        // it.
        changed.wait(lock, [&] { return holding; });
    }
    // This write meets the held lock and is expected to wait for the commit rather than fail,
    // changing one row.
    const int written = dao_.updateByParams(L"update systeminfo set parameterValue=? where parameterName=?",
                                            {std::wstring(L"from main"), std::wstring(L"port")});
    using PT = CSqlite3Dao::PT;
    // The batch's own transaction has to wait for the same lock too.
    const int batched =
        dao_.batchUpdateByParams(L"update systeminfo set parameterValue=? where parameterName=?",
                                 {PT::Text, PT::Text}, {{L"batched", L"note"}});
    // holder is closed only after the worker, which uses it, has finished.
    worker.join();
    holder.closeDb();

    EXPECT_EQ(written, 1);
    EXPECT_EQ(batched, 1);
    EXPECT_EQ(ValueOf(L"host"), L"from worker");
    EXPECT_EQ(ValueOf(L"port"), L"from main");
    EXPECT_EQ(ValueOf(L"note"), L"batched");
}

// A lock another program holds beyond the busy timeout: the first read waits it out and fails as
// "locked", and then neither connection of the pair waits again while the lock is held (a page
// that keeps asking cannot hold the program for one busy timeout per request). The first read
// that gets through brings the wait back, so a short lock is waited for again.
TEST_F(Sqlite3DaoTest, AfterAWaitInVainTheConnectionsOfAPairTryWithoutWaitingUntilOneGetsThrough)
{
    using Clock = std::chrono::steady_clock;
    TestDao partner;
    ASSERT_EQ(partner.openDb(path_.c_str()), SQLITE_OK);
    // From here dao_ and partner share one state of whether to wait on a lock.
    partner.shareLockWaitWith(dao_);
    const std::wstring read = L"select parameterValue from systeminfo where parameterName='host'";
    const auto readsFailOnTheLock = [&](TestDao &dao) {
        EXPECT_TRUE(dao.queryToMapList(read).empty());
        // IsLockedByAnother classifies the recorded failure; the message is printed when it does
        // not match.
        EXPECT_TRUE(IsLockedByAnother(dao.lastError())) << dao.lastError().text;
    };
    // The busy timeout is the longest one operation waits on a locked file.
    const auto busyTimeout = std::chrono::milliseconds(CSqlite3Dao::kBusyTimeoutMs);

    // While other holds the file, reads from either connection of the pair fail.
    test_support::LockingConnection other(path_);
    const Clock::time_point first = Clock::now();
    readsFailOnTheLock(dao_);
    // Nine tenths of the timeout leaves room for timer slack; a read that did not wait would
    // return far sooner.
    EXPECT_GE(Clock::now() - first, busyTimeout * 9 / 10) << "the first read waits for the lock";
    const Clock::time_point later = Clock::now();
    // Six further reads across both connections; together they must take under half of one
    // timeout, so none of them waits.
    for (int i = 0; i < 3; ++i) {
        readsFailOnTheLock(partner);
        readsFailOnTheLock(dao_);
    }
    EXPECT_LT(Clock::now() - later, busyTimeout / 2) << "six reads that wait for nothing";

    other.Release();
    // The lock is released, so partner's read gets through; that success turns waiting back on for
    // dao_ as well.
    EXPECT_EQ(partner.queryToMapList(read).size(), 1U);
    // Held again for a moment, well inside the busy timeout: waited for, not failed.
    std::thread shortLock([&] {
        test_support::LockingConnection brief(path_);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(dao_.queryToMapList(read).size(), 1U) << dao_.lastError().text;
    shortLock.join();
}

// Two threads sharing one object take turns; neither loses its writes.
TEST_F(Sqlite3DaoTest, OneObjectSharedByTwoThreadsKeepsEveryWrite)
{
    // Seeds one row (id 1, amount 0) for both threads to increment.
    ASSERT_EQ(dao_.update(L"insert into numbers (id, amount) values (1, 0)"), SQLITE_OK);
    auto increment = [this] {
        for (int i = 0; i < 20; ++i) {
            // Each increment reads and writes amount in one statement; each of the two threads
            // runs it 20 times.
            dao_.updateByParams(L"update numbers set amount=amount+? where id=?", {1, 1});
        }
    };
    std::thread other(increment);
    increment();
    other.join();
    // 2 threads × 20 increments = 40; the cast makes the REAL 40.0 read back as "40".
    EXPECT_EQ(dao_.queryToMap(L"select id, cast(amount as integer) from numbers").at(L"1"), L"40");
}

} // namespace
} // namespace basekit
