// An SQLite database: statements with positional arguments, rows read by column name.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tavorin::platform {

using SqlValue = std::variant<std::int64_t, std::string>;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged, bool full = false, bool busy = false)
        : runtime_error(message), mDamaged(damaged), mFull(full), mBusy(busy) {}

    /// The file's content is at fault, as opposed to the disk or the statement.
    bool damaged() const { return mDamaged; }
    /// The disk has no room for what was to be written.
    bool full() const { return mFull; }
    /// Another connection holds a lock that this one waited for in vain.
    bool busy() const { return mBusy; }

private:
    bool mDamaged;
    bool mFull;
    bool mBusy;
};

/// One row of a result; valid during the call that receives it.
class SqlRow {
public:
    explicit SqlRow(sqlite3_stmt& statement) : mStatement(statement) {}

    /// A column that is missing or null reads as 0 or as the empty text.
    std::int64_t integer(std::string_view column) const;
    std::string text(std::string_view column) const;
    SqlValue value(std::string_view column) const;
    /// Nothing when the column is missing, null or not an integer.
    std::optional<std::int64_t> optionalInteger(std::string_view column) const;

private:
    int indexOf(std::string_view column) const;

    sqlite3_stmt& mStatement;
};

/// Every operation throws DatabaseError when it fails.
class Database {
public:
    /// Unchanging reads a file that nothing else writes, without locks and without making files beside it.
    enum class Access { Read, Unchanging, Create };
    static constexpr const char* kInMemory = ":memory:";

    Database(const std::filesystem::path& file, Access access);

    /// Returns the number of rows changed.
    int execute(std::string_view sql, const std::vector<SqlValue>& arguments = {});
    void query(std::string_view sql, const std::vector<SqlValue>& arguments,
               const std::function<void(const SqlRow&)>& onRow);

    /// Keeps either all of the work's changes or none.
    void transaction(const std::function<void()>& work);

    /// How long a statement waits for another program's lock before it fails.
    void setBusyTimeout(std::chrono::milliseconds timeout);

    /// Closing then leaves the write-ahead log as it is, instead of writing it into the file.
    void leaveLogOnClose();

    /// Throws a damaged DatabaseError when SQLite finds the file's structure unsound.
    void checkStructure();

    /// Writes a consistent copy of the whole database to target, replacing what is there, through SQLite's
    /// online backup. The copy is not synced.
    void copyTo(const std::filesystem::path& target);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void check(int result) const;

    std::string mName;
    std::unique_ptr<sqlite3, Close> mConnection;
};

} // namespace tavorin::platform
