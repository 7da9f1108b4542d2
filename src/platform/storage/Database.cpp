#include "platform/storage/Database.h"

#include <sqlite3.h>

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

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(const std::filesystem::path& file, Access access) : mName(file.string()) {
    const int flags =
        access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(mName.c_str(), &connection, flags, nullptr);
    mConnection.reset(connection);
    check(result);
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    throw DatabaseError(mName + ": " + sqlite3_errmsg(mConnection.get()),
                        result == SQLITE_NOTADB || result == SQLITE_CORRUPT);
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

} // namespace tavorin::platform
