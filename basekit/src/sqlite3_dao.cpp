/*
 * Wraps one SQLite connection so that each public call runs whole under a recursive mutex and
 * leaves a description of its first failure in lastError_. A public call builds an Operation,
 * which locks, clears the last error and applies the busy timeout from the shared LockWait, then
 * runs a Statement or sqlite3_exec, and on leaving tells LockWait whether it got through. Failures
 * go through NoteFailure, which keeps the first cause and reports lock waits that ran out to
 * LockWait. Rows come back as wide text keyed by column name; batch calls wrap their statements in
 * BEGIN and COMMIT, with ROLLBACK on any failure.
 */
#include "basekit/sqlite3_dao.h"

#include <system_error>

#include <sqlite3.h>

#include "basekit/debug.h"
#include "basekit/number_text.h"
#include "basekit/text_convert.h"

namespace basekit {

void CSqlite3Dao::Closer::operator()(sqlite3 *db) const
{
    // sqlite3_close_v2 defers the close until every statement is finalised, so a leftover
    // statement can never keep the handle alive unnoticed.
    sqlite3_close_v2(db);
}

// A prepared statement that finalises itself. A text that does not prepare leaves no
// statement, and every step then reports that nothing ran.
class CSqlite3Dao::Statement {
public:
    Statement(sqlite3 *db, const std::wstring &sql)
    {
        if (db == nullptr) {
            return;
        }
        const std::string utf8 = UnicodeToUTF8Chars(sql);
        // Only the first SQL statement of the text is prepared; the rest is never looked at.
        prepared_ = sqlite3_prepare_v2(db, utf8.c_str(), -1, &stmt_, nullptr);
        if (prepared_ != SQLITE_OK) {
            Debug(sqlite3_errmsg(db), L"sqlite prepare");
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool Valid() const { return stmt_ != nullptr; }
    sqlite3_stmt *Get() const { return stmt_; }

    void Bind(const SqlParams &params)
    {
        // SQLite counts parameters from 1, so params[0] binds to ?1 and params[2] to ?3.
        for (size_t i = 0; i < params.size(); ++i) {
            BindValue(static_cast<int>(i) + 1, params[i]);
        }
    }

    void BindValue(int index, const SqlValue &value)
    {
        if (stmt_ == nullptr) {
            return;
        }
        if (const int *integer = std::get_if<int>(&value)) {
            sqlite3_bind_int(stmt_, index, *integer);
        } else if (const double *real = std::get_if<double>(&value)) {
            sqlite3_bind_double(stmt_, index, *real);
        } else if (const std::wstring *text = std::get_if<std::wstring>(&value)) {
            const std::string utf8 = UnicodeToUTF8Chars(*text);
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is gone
            // at the end of this branch.
            sqlite3_bind_text(stmt_, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_null(stmt_, index);
        }
    }

    /// The result code of one step; the prepare's code when there is no statement.
    int Step() { return stmt_ == nullptr ? prepared_ : sqlite3_step(stmt_); }

    void Reset()
    {
        if (stmt_ != nullptr) {
            // clear_bindings sets every parameter back to NULL, so no value from one row can carry
            // over into the next.
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }

    int ColumnCount() const { return stmt_ == nullptr ? 0 : sqlite3_column_count(stmt_); }

    std::wstring ColumnName(int column) const
    {
        // Called only after a step returned a row, so stmt_ is not null here.
        const char *name = sqlite3_column_name(stmt_, column);
        return name == nullptr ? std::wstring() : CStrA2CStrW(name);
    }

    std::wstring ColumnText(int column) const
    {
        // sqlite3_column_bytes is read after sqlite3_column_text, so the count is for the UTF-8
        // form just fetched. A NULL column and empty text give the same empty result.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
        if (text == nullptr) {
            return {}; // NULL
        }
        return UTF8ToUnicode(
            std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))));
    }

private:
    sqlite3_stmt *stmt_ = nullptr;
    int prepared_ = SQLITE_MISUSE; // no connection: nothing was prepared
};

namespace {

// Turns one text cell of a batch row into the bound type; for example Integer with L"42" binds 42,
// and Null binds SQL NULL.
SqlValue ValueOf(CSqlite3Dao::PT type, const std::wstring &text)
{
    switch (type) {
    case CSqlite3Dao::PT::Integer:
        return StrToIntW(text);
    case CSqlite3Dao::PT::Text:
        return text;
    case CSqlite3Dao::PT::Real:
        return StrToDouble(text);
    case CSqlite3Dao::PT::Null:
        break;
    }
    return std::monostate{};
}

// Failures where the file system said no: the system's own reason names what the user can fix.
bool IsFileFailure(int rc)
{
    // The mask keeps the primary code, so an extended code such as SQLITE_IOERR_READ (266) counts
    // as SQLITE_IOERR (10).
    switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_FULL:
        return true;
    default:
        return false;
    }
}

SqlError Describe(sqlite3 *db, int rc)
{
    // Without a connection there is no message of its own, so the fixed text for the code is used.
    SqlError error{rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
    const int systemError = db != nullptr ? sqlite3_system_errno(db) : 0;
    if (systemError != 0 && IsFileFailure(rc)) {
        error.text += " (" + std::error_code(systemError, std::generic_category()).message() + ")";
    }
    return error;
}

} // namespace

bool IsLockedByAnother(const SqlError &error)
{
    // Masked, so extended busy codes count as locked too.
    return (error.code & 0xff) == SQLITE_BUSY;
}

int LockWait::TimeoutMs() const
{
    // A timeout of 0 makes SQLite answer SQLITE_BUSY at once instead of waiting.
    return waitedInVain_ ? 0 : CSqlite3Dao::kBusyTimeoutMs;
}

// One public operation: the object's lock for its whole length, its start and its end.
class CSqlite3Dao::Operation {
public:
    // lock_ is built before the body runs and destroyed after the destructor body, so both
    // BeginOperation and EndOperation run under the lock. The mutex is recursive, so a thread that
    // already holds it can lock it again.
    explicit Operation(CSqlite3Dao &dao) : dao_(dao), lock_(dao.mutex_) { dao_.BeginOperation(); }
    ~Operation() { dao_.EndOperation(); }
    Operation(const Operation &) = delete;
    Operation &operator=(const Operation &) = delete;

private:
    CSqlite3Dao &dao_;
    std::lock_guard<std::recursive_mutex> lock_;
};

CSqlite3Dao::CSqlite3Dao() = default;

CSqlite3Dao::~CSqlite3Dao() = default;

int CSqlite3Dao::openDb(const char *path)
{
    std::lock_guard lock(mutex_);
    // The old connection is closed first, so it is gone even when the new open fails.
    db_.reset();
    sqlite3 *raw = nullptr;
    // No create flag: a file that is not there fails to open rather than being made.
    const int rc = sqlite3_open_v2(path == nullptr ? "" : path, &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw); // a failed open still hands out a handle to close
    if (rc != SQLITE_OK) {
        Debug(rc, L"sqlite open");
        // Describe reads the failed handle's message before the unique_ptr closes it at the end of
        // scope.
        openError_ = Describe(raw, rc);
        lastError_ = openError_;
        return rc;
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    appliedTimeoutMs_ = kBusyTimeoutMs;
    db_ = std::move(db);
    openError_ = {};
    lastError_ = {};
    return SQLITE_OK;
}

int CSqlite3Dao::closeDb()
{
    std::lock_guard lock(mutex_);
    if (!db_) {
        return SQLITE_OK;
    }
    // sqlite3_close refuses while statements are open. On success the handle is already closed, so
    // it is released rather than closed a second time.
    const int rc = sqlite3_close(db_.get());
    if (rc == SQLITE_OK) {
        (void)db_.release();
    } else {
        db_.reset(); // statements still open: close as soon as they are finalised
    }
    return rc;
}

bool CSqlite3Dao::isOpen() const
{
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

SqlError CSqlite3Dao::lastError() const
{
    std::lock_guard lock(mutex_);
    return lastError_;
}

void CSqlite3Dao::shareLockWaitWith(const CSqlite3Dao &other)
{
    // The two mutexes are held one after the other, never together, so this call never holds both
    // objects' locks at once.
    std::shared_ptr<LockWait> shared;
    {
        std::lock_guard lock(other.mutex_);
        shared = other.lockWait_;
    }
    std::lock_guard lock(mutex_);
    lockWait_ = std::move(shared);
}

void CSqlite3Dao::BeginOperation()
{
    if (db_) {
        // Cleared so that lastError() only describes the latest operation.
        lastError_ = {};
        const int timeout = lockWait_->TimeoutMs();
        // The timeout is applied only when it changed since the last call.
        if (timeout != appliedTimeoutMs_) {
            sqlite3_busy_timeout(db_.get(), timeout);
            appliedTimeoutMs_ = timeout;
        }
    } else if (openError_.code != SQLITE_OK) {
        lastError_ = openError_;
    } else {
        // Never opened, or closed: every call reports misuse until openDb succeeds.
        lastError_ = {SQLITE_MISUSE, "the database is not open"};
    }
}

void CSqlite3Dao::EndOperation()
{
    // Counts as getting through only with a connection and no failure noted.
    if (db_ && lastError_.code == SQLITE_OK) {
        lockWait_->NoteGotThrough();
    }
}

void CSqlite3Dao::NoteFailure(int rc)
{
    // The first failure is the cause; a rollback after it must not hide it.
    if (lastError_.code == SQLITE_OK) {
        lastError_ = Describe(db_.get(), rc);
    }
    if ((rc & 0xff) == SQLITE_BUSY) {
        // Shared through lockWait_, so every object sharing it stops waiting after this.
        lockWait_->NoteWaitedInVain();
    }
}

MapList CSqlite3Dao::QueryLocked(const std::wstring &sql, const SqlParams &params)
{
    MapList rows;
    Statement statement(db_.get(), sql);
    statement.Bind(params);
    int rc = SQLITE_OK;
    while ((rc = statement.Step()) == SQLITE_ROW) {
        RowMap row;
        for (int column = 0; column < statement.ColumnCount(); ++column) {
            // emplace keeps the first column of a name, so for duplicate column names the later
            // values are dropped.
            row.emplace(statement.ColumnName(column), statement.ColumnText(column));
        }
        rows.push_back(std::move(row));
    }
    // A failure part-way returns the rows read so far, with the error noted.
    if (rc != SQLITE_DONE) {
        NoteFailure(rc);
    }
    return rows;
}

TextMap CSqlite3Dao::QueryMapLocked(const std::wstring &sql, const SqlParams &params)
{
    TextMap map;
    Statement statement(db_.get(), sql);
    statement.Bind(params);
    int rc = SQLITE_OK;
    while ((rc = statement.Step()) == SQLITE_ROW) {
        if (statement.ColumnCount() == 0) {
            continue;
        }
        // Column 0 is the key and column 1 the value; a single column gives empty values, and
        // further columns are ignored.
        std::wstring value = statement.ColumnCount() > 1 ? statement.ColumnText(1) : std::wstring();
        // A repeated key keeps the first row's value: rows (a,1),(a,2) give {a: 1}.
        map.emplace(statement.ColumnText(0), std::move(value));
    }
    if (rc != SQLITE_DONE) {
        NoteFailure(rc);
    }
    return map;
}

MapList CSqlite3Dao::queryToMapList(const std::wstring &sql)
{
    return queryToMapListByParams(sql, {});
}

MapList CSqlite3Dao::queryToMapListByParams(const std::wstring &sql, const SqlParams &params)
{
    Operation operation(*this);
    return QueryLocked(sql, params);
}

std::list<UnorderedTextMap> CSqlite3Dao::queryToUnOrderedMapList(const std::wstring &sql)
{
    std::list<UnorderedTextMap> rows;
    // Only the query holds the lock; the copying runs after it is released.
    for (const RowMap &row : queryToMapList(sql)) {
        UnorderedTextMap copy;
        for (const auto &[name, value] : row) {
            copy.emplace(name, value.text);
        }
        rows.push_back(std::move(copy));
    }
    return rows;
}

TextMap CSqlite3Dao::queryToMap(const std::wstring &sql)
{
    return queryToMapByParams(sql, {});
}

TextMap CSqlite3Dao::queryToMapByParams(const std::wstring &sql, const SqlParams &params)
{
    Operation operation(*this);
    return QueryMapLocked(sql, params);
}

int CSqlite3Dao::ExecLocked(const char *sql)
{
    if (!db_) {
        return SQLITE_MISUSE;
    }
    char *message = nullptr;
    // Unlike the prepared path, sqlite3_exec runs every statement in the text.
    const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
    if (message != nullptr) {
        Debug(message, L"sqlite exec");
        sqlite3_free(message);
    }
    if (rc != SQLITE_OK) {
        NoteFailure(rc);
    }
    return rc;
}

int CSqlite3Dao::update(const std::wstring &sql)
{
    Operation operation(*this);
    return ExecLocked(UnicodeToUTF8Chars(sql).c_str());
}

int CSqlite3Dao::updateByParams(const std::wstring &sql, const SqlParams &params)
{
    Operation operation(*this);
    Statement statement(db_.get(), sql);
    statement.Bind(params);
    // One step only, and the result is a count of changed rows, so 0 means either a failure or
    // that no row matched.
    const int rc = statement.Step();
    if (rc != SQLITE_DONE) {
        NoteFailure(rc);
        return 0;
    }
    return sqlite3_changes(db_.get());
}

int CSqlite3Dao::batchUpdate(const std::list<std::wstring> &statements)
{
    Operation operation(*this);
    int rc = ExecLocked("BEGIN;");
    if (rc != SQLITE_OK) {
        return rc;
    }
    for (const std::wstring &sql : statements) {
        rc = ExecLocked(UnicodeToUTF8Chars(sql).c_str());
        if (rc != SQLITE_OK) {
            // The rollback's own failure cannot replace the first cause, because NoteFailure keeps
            // only the first.
            ExecLocked("ROLLBACK;");
            return rc;
        }
    }
    rc = ExecLocked("COMMIT;");
    if (rc != SQLITE_OK) {
        ExecLocked("ROLLBACK;");
    }
    return rc;
}

int CSqlite3Dao::batchUpdateByParams(const std::wstring &sql, const std::vector<PT> &types,
                                     const ParamRows &rows)
{
    Operation operation(*this);
    if (ExecLocked("BEGIN;") != SQLITE_OK) {
        return 0;
    }
    Statement statement(db_.get(), sql);
    bool failed = !statement.Valid();
    if (failed) {
        // With no statement, Step returns the prepare's code, which is recorded as the cause.
        NoteFailure(statement.Step());
    }
    int changed = 0;
    for (auto row = rows.begin(); !failed && row != rows.end(); ++row) {
        for (size_t i = 0; i < types.size(); ++i) {
            // types sets the number of parameters: with types [Integer, Text] and row {L"7"}, ?1
            // is 7 and ?2 is NULL, and values past types.size() are ignored.
            const SqlValue value = i < row->size() ? ValueOf(types[i], (*row)[i]) : SqlValue{};
            statement.BindValue(static_cast<int>(i) + 1, value);
        }
        const int rc = statement.Step();
        if (rc == SQLITE_DONE) {
            changed += sqlite3_changes(db_.get());
        } else {
            NoteFailure(rc);
            failed = true;
        }
        statement.Reset();
    }
    if (!failed && ExecLocked("COMMIT;") == SQLITE_OK) {
        return changed;
    }
    ExecLocked("ROLLBACK;");
    return 0;
}

int CSqlite3Dao::beginTransaction()
{
    // The lock is released when the call returns, so other calls on this object from any thread
    // run inside the open transaction.
    Operation operation(*this);
    return ExecLocked("BEGIN;");
}

int CSqlite3Dao::commitTransaction()
{
    Operation operation(*this);
    return ExecLocked("COMMIT;");
}

int CSqlite3Dao::rollbackTransaction()
{
    Operation operation(*this);
    return ExecLocked("ROLLBACK;");
}

} // namespace basekit
