#include "platform/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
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

} // namespace

Database::Database(const std::filesystem::path& file, Access access) : mName(file.string()) {
    const int flags = access == Access::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                      : access == Access::Read ? SQLITE_OPEN_READONLY
                                               : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string name = access == Access::Unchanging ? unchangingUri(mName) : mName;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    mConnection.reset(connection);
    check(result);
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    const int primary = result & 0xFF;
    const int cause = sqlite3_system_errno(mConnection.get());
    throw DatabaseError(mName + ": " + sqlite3_errmsg(mConnection.get()),
                        primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT,
                        primary == SQLITE_FULL || cause == ENOSPC || cause == EDQUOT || cause == EFBIG,
                        primary == SQLITE_BUSY || primary == SQLITE_LOCKED);
}

int Database::execute(std::string_view sql, const std::vector<SqlValue>& arguments) {
    query(sql, arguments, [](const SqlRow&) {});
    return sqlite3_changes(mConnection.get());
}

void Database::query(std::string_view sql, const std::vector<SqlValue>& arguments,
                     const std::function<void(const SqlRow&)>& onRow) {
    sqlite3_stmt* prepared = nullptr;
    check(
        sqlite3_prepare_v2(mConnection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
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
    check(result);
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
    check(sqlite3_busy_timeout(mConnection.get(), static_cast<int>(timeout.count())));
}

void Database::leaveLogOnClose() {
    check(sqlite3_db_config(mConnection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

void Database::checkStructure() {
    std::string verdict;
    query("PRAGMA quick_check", {}, [&verdict](const SqlRow& row) { verdict += row.text("quick_check"); });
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
    sqlite3_backup_step(backup, -1);
    copy.check(sqlite3_backup_finish(backup));
}

} // namespace tavorin::platform
