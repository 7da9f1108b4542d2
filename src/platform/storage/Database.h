// An SQLite database: statements with positional arguments, rows read by column name.
#pragma once

#include "platform/storage/ReadBudget.h"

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

class StatementFiles;

using SqlValue = std::variant<std::int64_t, std::string>;

/// Which of the failures that call for an answer of their own a DatabaseError is, if any.
enum class DatabaseFault { Other, Damaged, Full, CutShort, Busy, Missing };

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, DatabaseFault fault) : runtime_error(message), mFault(fault) {}
    DatabaseError(const std::string& message, bool damaged)
        : DatabaseError(message, damaged ? DatabaseFault::Damaged : DatabaseFault::Other) {}

    /// The file's content is at fault, as opposed to the disk or the statement.
    bool damaged() const { return mFault == DatabaseFault::Damaged; }
    /// A write or a truncation failed for want of room: the disk or the quota is full, or the file is as
    /// large as it may be.
    bool full() const { return mFault == DatabaseFault::Full; }
    /// The statement was stopped when its time ran out, so that what it read is incomplete.
    bool cutShort() const { return mFault == DatabaseFault::CutShort; }
    /// Another connection holds a lock that this one waited for in vain.
    bool busy() const { return mFault == DatabaseFault::Busy; }
    /// The file that stood there is gone, and is not made anew.
    bool missing() const { return mFault == DatabaseFault::Missing; }
    DatabaseFault fault() const { return mFault; }

private:
    DatabaseFault mFault;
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
    /// Write never makes the file: a file that is not there fails as missing.
    enum class Access { Read, Unchanging, Write, Create };
    static constexpr const char* kInMemory = ":memory:";

    /// Refuses at once, as neither damaged nor full, a file or a log or index beside it that exists and is
    /// no readable file (a FIFO would stop the open for good), and a log, index or journal that is a link.
    Database(const std::filesystem::path& file, Access access);

    /// Returns the number of rows changed.
    int execute(std::string_view sql, const std::vector<SqlValue>& arguments = {});
    void query(std::string_view sql, const std::vector<SqlValue>& arguments,
               const std::function<void(const SqlRow&)>& onRow);

    /// Keeps either all of the work's changes or none.
    void transaction(const std::function<void()>& work);

    /// How long a statement waits for another program's lock before it fails, by the clock: the wait ends
    /// then, however the sleeps between its tries fell. The wait does not count against a read budget.
    void setBusyTimeout(std::chrono::milliseconds timeout);

    /// The file was opened for reading only, since it may not be written: every change is refused.
    bool readOnly() const;

    /// Closing then leaves the write-ahead log as it is, instead of writing it into the file.
    void leaveLogOnClose();

    /// From now until liftLimit(), a statement fails as cut short once the budget's time has passed: between
    /// SQLite's steps, and at each read of a page, so that the structure check too stops on a file of any
    /// size. Only reading counts: a wait for another program's lock moves the deadline on.
    void limitTo(const ReadBudget& budget);
    void liftLimit();

    /// Throws a damaged DatabaseError when SQLite finds the file's structure unsound.
    void checkStructure();

    /// Writes a consistent copy of the whole database to target, replacing what is there, through SQLite's
    /// online backup. The copy is not synced.
    void copyTo(const std::filesystem::path& target);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    /// Returns whether a read was refused for the deadline, which only a statement that reports what it
    /// finds in rows needs to know: any other fails.
    bool run(std::string_view sql, const std::vector<SqlValue>& arguments,
             const std::function<void(const SqlRow&)>& onRow);
    /// The files are those of the statement that gave the result, when there is one.
    void check(int result, const StatementFiles* files = nullptr) const;
    [[noreturn]] void cutShort() const;

    std::string mName;
    std::unique_ptr<sqlite3, Close> mConnection;
    /// Apart from the connection, so that SQLite's pointer to it survives a move.
    std::unique_ptr<Deadline> mDeadline = std::make_unique<Deadline>();
    struct Patience {
        std::chrono::milliseconds timeout{0};
        std::chrono::steady_clock::time_point until;
        /// The read budget's deadline, which each wait moves on by as long as it took.
        Deadline* reading = nullptr;
    };
    /// SQLite's busy handler: sleeps a little longer at each try, and gives up at the deadline.
    static int waitOut(void* patience, int tries);

    /// Apart from the connection too, for that handler.
    std::unique_ptr<Patience> mPatience = std::make_unique<Patience>(Patience{.reading = mDeadline.get()});
    std::chrono::milliseconds mBudget{0};
};

} // namespace tavorin::platform
