#include "platform/storage/Database.h"

#include "platform/storage/Files.h"
#include "platform/storage/SqlFiles.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace tavorin::platform {

int SqlRow::indexOf(std::string_view column) const {
    for (int index = 0; index < sqlite3_column_count(&mStatement); ++index) {
        if (column == sqlite3_column_name(&mStatement, index))
            return index;
    }
    return -1;
}

std::int64_t SqlRow::integer(std::string_view column) const {
    const int index = indexOf(column);
    return index < 0 ? 0 : sqlite3_column_int64(&mStatement, index);
}

std::string SqlRow::text(std::string_view column) const {
    const int index = indexOf(column);
    const auto* bytes = index < 0 ? nullptr : sqlite3_column_text(&mStatement, index);
    return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(&mStatement, index)) : std::string();
}

SqlValue SqlRow::value(std::string_view column) const {
    const int index = indexOf(column);
    if (index >= 0 && sqlite3_column_type(&mStatement, index) == SQLITE_INTEGER)
        return integer(column);
    return text(column);
}

std::optional<std::int64_t> SqlRow::optionalInteger(std::string_view column) const {
    const int index = indexOf(column);
    if (index < 0 || sqlite3_column_type(&mStatement, index) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_column_int64(&mStatement, index);
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

namespace {

std::string unchangingUri(const std::string& file) {
    std::string uri = "file:";
    for (const char c : file) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

/// The database's own file and those that SQLite opens beside it, by the endings added to its name.
constexpr std::string_view kEndings[] = {"", "-wal", "-shm", "-journal"};

/// How many of SQLite's steps go by between two looks at the clock: few enough to stop within a small part
/// of a millisecond, many enough that the clock costs nothing.
constexpr int kStepsBetweenLooks = 1000;

int pastDeadline(void* deadline) {
    const auto& limit = *static_cast<const std::optional<std::chrono::steady_clock::time_point>*>(deadline);
    return limit && std::chrono::steady_clock::now() >= *limit ? 1 : 0;
}

} // namespace

Database::Database(const std::filesystem::path& file, Access access) : mName(file.string()) {
    if (mName != kInMemory) {
        for (const std::string_view ending : kEndings) {
            const std::string each = mName + std::string(ending);
            if (const auto unusable = unusableBecause(each))
                throw DatabaseError(each + " " + *unusable, DatabaseFault::Other);
            // SQLite would write its log, index or journal wherever a link there points.
            if (!ending.empty() && isLink(each))
                throw DatabaseError(each + " is a symbolic link", DatabaseFault::Other);
        }
    }
    const int flags = access == Access::Create  ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                      : access == Access::Write ? SQLITE_OPEN_READWRITE
                      : access == Access::Read  ? SQLITE_OPEN_READONLY
                                                : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string name = access == Access::Unchanging ? unchangingUri(mName) : mName;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, flags, sqlFileSystem());
    mConnection.reset(connection);
    if (result != SQLITE_OK && access == Access::Write && !isFile(mName))
        throw DatabaseError(mName + " is gone, and is not made anew", DatabaseFault::Missing);
    check(result);
}

void Database::check(int result, const StatementFiles* files) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    const int primary = result & 0xFF;
    if (primary == SQLITE_INTERRUPT || (files && files->readRefused()))
        cutShort();
    // SQLite's own record of the system's error is taken after the fact and kept from one failure to the
    // next, so the cause of an I/O error comes from the call that failed, and only for an I/O error.
    DatabaseFault fault = DatabaseFault::Other;
    if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && files && files->outOfRoom()))
        fault = DatabaseFault::Full;
    else if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        fault = DatabaseFault::Damaged;
    else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        fault = DatabaseFault::Busy;
    throw DatabaseError(mName + ": " + sqlite3_errmsg(mConnection.get()), fault);
}

void Database::cutShort() const {
    throw DatabaseError(fmt::format("{}: not read within its budget of {} ms", mName, mBudget.count()),
                        DatabaseFault::CutShort);
}

int Database::execute(std::string_view sql, const std::vector<SqlValue>& arguments) {
    query(sql, arguments, [](const SqlRow&) {});
    return sqlite3_changes(mConnection.get());
}

void Database::query(std::string_view sql, const std::vector<SqlValue>& arguments,
                     const std::function<void(const SqlRow&)>& onRow) {
    run(sql, arguments, onRow);
}

bool Database::run(std::string_view sql, const std::vector<SqlValue>& arguments,
                   const std::function<void(const SqlRow&)>& onRow) {
    const StatementFiles files(mDeadline.get());
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(mConnection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr),
          &files);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

    int position = 0;
    for (const SqlValue& argument : arguments) {
        ++position;
        if (const auto* text = std::get_if<std::string>(&argument))
            check(sqlite3_bind_text64(prepared, position, text->data(), text->size(), nullptr, SQLITE_UTF8));
        else
            check(sqlite3_bind_int64(prepared, position, std::get<std::int64_t>(argument)));
    }

    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared))
        onRow(SqlRow(*prepared));
    check(result, &files);
    return files.readRefused();
}

void Database::transaction(const std::function<void()>& work) {
    execute("BEGIN IMMEDIATE");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so the result says nothing.
        sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::setBusyTimeout(std::chrono::milliseconds timeout) {
    // SQLite's own timeout counts only the time it meant to sleep, so every sleep that runs over adds up.
    mPatience->timeout = timeout;
    check(sqlite3_busy_handler(
        mConnection.get(), timeout > std::chrono::milliseconds::zero() ? waitOut : nullptr, mPatience.get()));
}

int Database::waitOut(void* patience, int tries) {
    using namespace std::chrono_literals;
    static constexpr std::array kSleeps{1ms, 2ms, 5ms, 10ms, 15ms, 20ms, 25ms, 25ms, 25ms, 50ms, 50ms, 100ms};
    auto& wait = *static_cast<Patience*>(patience);
    const auto now = std::chrono::steady_clock::now();
    if (tries == 0)
        wait.until = now + wait.timeout;
    if (now >= wait.until)
        return 0;
    const auto sleep = kSleeps[std::min(static_cast<std::size_t>(tries), kSleeps.size() - 1)];
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(wait.until - now);
    // Through SQLite, so that the file system beneath sees the wait.
    sqlite3_sleep(static_cast<int>(std::min(sleep, left).count()));
    // The budget is for reading: the time that the lock took is given back to it.
    if (*wait.reading)
        **wait.reading += std::chrono::steady_clock::now() - now;
    return 1;
}

bool Database::readOnly() const {
    return sqlite3_db_readonly(mConnection.get(), "main") == 1;
}

void Database::leaveLogOnClose() {
    check(sqlite3_db_config(mConnection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

void Database::limitTo(const ReadBudget& budget) {
    mBudget = budget.time;
    *mDeadline = std::chrono::steady_clock::now() + budget.time;
    sqlite3_progress_handler(mConnection.get(), kStepsBetweenLooks, pastDeadline, mDeadline.get());
}

void Database::liftLimit() {
    sqlite3_progress_handler(mConnection.get(), 0, nullptr, nullptr);
    mDeadline->reset();
}

void Database::checkStructure() {
    std::string verdict;
    // The check reads the pages in one of SQLite's steps, and a page it cannot read for the deadline is
    // reported among the findings rather than as a failure.
    if (run("PRAGMA quick_check", {}, [&verdict](const SqlRow& row) { verdict += row.text("quick_check"); }))
        cutShort();
    if (verdict != "ok")
        throw DatabaseError(mName + ": " + verdict, true);
}

void Database::copyTo(const std::filesystem::path& target) {
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    Database copy(target, Access::Create);
    // Nothing reads the copy before it is complete, so it needs neither a journal nor a sync of each step.
    copy.execute("PRAGMA journal_mode = OFF");
    copy.execute("PRAGMA synchronous = OFF");
    sqlite3_backup* backup = sqlite3_backup_init(copy.mConnection.get(), "main", mConnection.get(), "main");
    if (!backup)
        throw DatabaseError(copy.mName + ": " + sqlite3_errmsg(copy.mConnection.get()), false);
    const StatementFiles files;
    sqlite3_backup_step(backup, -1);
    copy.check(sqlite3_backup_finish(backup), &files);
}

} // namespace tavorin::platform
