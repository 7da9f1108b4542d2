/*
 * Checks how opening and reading a store fails: what is said of a path that is no regular file or
 * may not be read, and whether an error counts as damaged, full or cut short. The tests lay out a
 * store with makeStore, put something in its way, and get the error back as a value from
 * failureOf. Those that change the process's user, file size limit or signals do their work in a
 * child that exits with 0 on success, so that nothing of it carries over to later tests.
 */
#include "platform/storage/Database.h"

#include "platform/storage/Files.h"
#include "support/DeathTests.h"
#include "support/Nobody.h"
#include "support/OtherProgram.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::Database;
using platform::DatabaseError;

/// Far longer than any of these calls takes, and far shorter than a wait for good.
constexpr unsigned kHangGuardSeconds = 20;

/// Ends the test program with SIGALRM when a call waits for good, as an open or read of a FIFO would, so
/// that the fault shows as a failure rather than a test that never ends.
class HangGuard {
public:
    // A process has a single alarm, so guards must not overlap: the end of one would cancel the
    // alarm of the other.
    HangGuard() { ::alarm(kHangGuardSeconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

// An empty result means that the work finished. An exception of another type is not caught here
// and fails the test that called.
std::optional<DatabaseError> failureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const DatabaseError& error) {
        return error;
    }
    return std::nullopt;
}

// The journal mode is stored in the file, so later connections use a log as well. Closing the last
// connection removes the -wal and -shm files, which leaves those names free for the tests to fill.
void makeStore(const fs::path& file) {
    Database database(file, Database::Access::Create);
    database.execute("PRAGMA journal_mode = WAL");
    database.execute("CREATE TABLE saves (value TEXT)");
}

/// Ways for a path to be there as something other than a file.
enum class Kind { Fifo, Folder, Device, Socket, Link };

// The assertions need a function that returns void, and a failed one leaves this function, not the
// test that called it.
void make(Kind kind, const fs::path& path) {
    switch (kind) {
    case Kind::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
    case Kind::Folder:
        fs::create_directory(path);
        break;
    case Kind::Device:
        // Making a device node takes privileges, while a link to one does not. The tests expect
        // this path to be told as a device, so what the link leads to decides here.
        fs::create_symlink("/dev/null", path);
        break;
    case Kind::Link:
        // The link leads to an ordinary file that exists, so a refusal can come only from its
        // being a link.
        platform::replaceFile(path.string() + ".elsewhere", "");
        fs::create_symlink(path.string() + ".elsewhere", path);
        break;
    case Kind::Socket: {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a short fixed array. Strictly less leaves room for the zero that strcpy
        // writes at the end.
        ASSERT_LT(path.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        // Binding is what makes the name appear in the folder, and the name stays there after the
        // descriptor is closed.
        ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(socket);
        break;
    }
    }
}

TEST(Database, WhatIsNoRegularFileIsToldForWhatItIsAndNeverRead) {
    const HangGuard guard;
    const TempFolder folder;
    const struct {
        Kind kind;
        const char* told;
    } cases[] = {{Kind::Fifo, "is a FIFO"},
                 {Kind::Folder, "is a folder"},
                 {Kind::Device, "is a device"},
                 {Kind::Socket, "is a socket"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.told);
        // The kind's number serves as the name, so each case has a path of its own.
        const fs::path path = folder.path() / std::to_string(static_cast<int>(each.kind));
        make(each.kind, path);
        EXPECT_EQ(platform::unusableBecause(path), each.told);
        // Opening a FIFO to read would wait for a writer, and /dev/null would read as an empty
        // file. Neither may happen: the answer is no content at all.
        EXPECT_EQ(platform::readFile(path), std::nullopt);
    }

    const fs::path file = folder.path() / "file";
    platform::replaceFile(file, "saved");
    EXPECT_EQ(platform::unusableBecause(file), std::nullopt);
    EXPECT_EQ(platform::readFile(file), "saved");
    // A missing file is no obstacle, since a store may still be created there.
    EXPECT_EQ(platform::unusableBecause(folder.path() / "missing"), std::nullopt);
}

TEST(Database, AStoreOrALogThatIsNoRegularFileIsRefusedAtOnceAsNeitherDamagedNorFull) {
    const HangGuard guard;
    const struct {
        const char* ending;
        Kind kind;
        const char* told;
    } cases[] = {{"", Kind::Fifo, "is a FIFO"},
                 {"-wal", Kind::Fifo, "is a FIFO"},
                 {"-shm", Kind::Fifo, "is a FIFO"},
                 {"-journal", Kind::Fifo, "is a FIFO"},
                 {"", Kind::Folder, "is a folder"},
                 {"-wal", Kind::Device, "is a device"},
                 {"-wal", Kind::Link, "is a symbolic link"},
                 {"-shm", Kind::Link, "is a symbolic link"},
                 {"-journal", Kind::Link, "is a symbolic link"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.ending) + " " + each.told);
        const TempFolder folder;
        const auto file = folder.path() / "prefs.db";
        // A log's case needs a real store beside it. Where the store itself is the odd one, its
        // path must stay free, as mkfifo and symlink fail on a name that exists.
        if (*each.ending)
            makeStore(file);
        const std::string unusable = file.string() + each.ending;
        make(each.kind, unusable);
        for (const auto access : {Database::Access::Create, Database::Access::Read}) {
            const auto error = failureOf([&] { const Database opened(file, access); });
            ASSERT_TRUE(error);
            // The three flags tell kinds of failure apart, and a path of the wrong kind is none of
            // them: the store may be whole and the disk may have room.
            EXPECT_FALSE(error->damaged() || error->full() || error->cutShort());
            // The message names the very file at fault, so for a log it is the path ending in
            // -wal, -shm or -journal and not the store's.
            EXPECT_STREQ(error->what(), (unusable + " " + each.told).c_str());
        }
    }

    // A log that appears only once the store is open is turned away when SQLite comes to open it, rather
    // than taken for an empty one.
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    makeStore(file);
    Database database(file, Database::Access::Read);
    // This relies on the open above not having created the log yet, for mkfifo needs the name to
    // be free.
    make(Kind::Fifo, file.string() + "-wal");
    const auto error = failureOf([&] { database.query("SELECT value FROM saves", {}, [](auto&) {}); });
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->damaged() || error->full() || error->cutShort());
}

// The mode bits hold only for a user without the right to pass them by, so the child that reads becomes one.
TEST(Database, AStoreOrALogThatMayNotBeReadIsRefusedAsNotDamaged) {
    const TempFolder folder;
    // Another user must be able to pass through the folder. Otherwise the reads would fail at the
    // folder, and the files' own modes would go untested.
    fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add);
    const auto store = folder.path() / "store.db";
    const auto logged = folder.path() / "logged.db";
    makeStore(store);
    makeStore(logged);
    // The log went when makeStore closed the store, so an empty one is put back to have its
    // permissions taken away.
    platform::replaceFile(logged.string() + "-wal", "");
    fs::permissions(store, fs::perms::none);
    fs::permissions(logged.string() + "-wal", fs::perms::none);
    runDeathTestsAfresh();
    // Runs in the child that EXPECT_EXIT starts, so the test program itself keeps its user and can
    // still remove the folder.
    const auto readAsNobody = [&] {
        becomeNobody();
        bool told = true;
        const struct {
            fs::path file;
            std::string unreadable;
        } cases[] = {{store, store.string()}, {logged, logged.string() + "-wal"}};
        for (const auto& [file, unreadable] : cases) {
            const auto error = failureOf([&] { const Database opened(file, Database::Access::Create); });
            // Once false, told stays false, so one failed case decides the exit code. For the
            // second store the error must name the log, although the store itself may be read.
            told = told && platform::unusableBecause(unreadable) == "may not be read" &&
                   !platform::readFile(unreadable) && error && !error->damaged() &&
                   error->what() == unreadable + " may not be read";
            if (!told)
                std::fprintf(stderr, "%s: %s\n", unreadable.c_str(), error ? error->what() : "opened");
        }
        // _Exit skips exit handlers and flushes nothing. The messages above still come out, as
        // stderr is not buffered.
        std::_Exit(told ? 0 : 1);
    };
    EXPECT_EXIT(readAsNobody(), ::testing::ExitedWithCode(0), "");
}

TEST(Database, ABudgetCutsShortTheStructureCheckAndTheRowsOfAStoreOfAnySize) {
    // The rows hold 8000 * 1000 bytes, about 8 MB, against a default cache in SQLite of about 2
    // MB.
    constexpr int kRows = 8000;
    constexpr int kRowBytes = 1000;
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    {
        // Larger than SQLite's cache, so that the check must read from the file.
        Database database(file, Database::Access::Create);
        database.execute("CREATE TABLE saves (value BLOB)");
        // The recursion starts at 1 and adds a row while i is below the first parameter, so it
        // ends with exactly kRows rows.
        database.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                         "INSERT INTO saves SELECT randomblob(?) FROM n",
                         {kRows, kRowBytes});
        // One small integer for each row: as many steps as the large table, but few enough pages
        // to stay in the cache.
        database.execute("CREATE TABLE counts AS SELECT rowid AS n FROM saves");
    }
    // With no time at all, the limit is already reached when it is first looked at, so the results
    // do not depend on the machine's speed.
    const platform::ReadBudget spent{.time = 0ms};
    const auto expectCutShort = [](const std::optional<DatabaseError>& error, const char* what) {
        // Leaves the lambda when there is no error, before the lines below would dereference it.
        ASSERT_TRUE(error) << what;
        EXPECT_TRUE(error->cutShort()) << error->what();
        EXPECT_FALSE(error->damaged() || error->full());
    };

    Database database(file, Database::Access::Read);
    database.limitTo(platform::ReadBudget{});
    EXPECT_NO_THROW(database.checkStructure()) << "a whole budget is enough for a real store";

    // Begun before the limit, so that the check gets past the first page and is stopped within the one step
    // of SQLite's that checks all the pages, and that would otherwise end only with the file.
    Database checked(file, Database::Access::Read);
    checked.execute("BEGIN");
    checked.query("SELECT rowid FROM saves LIMIT 1", {}, [](auto&) {});
    checked.limitTo(spent);
    expectCutShort(failureOf([&] { checked.checkStructure(); }), "the check");

    Database counted(file, Database::Access::Read);
    counted.limitTo(spent);
    expectCutShort(failureOf([&] { counted.query("SELECT count(*) AS rows FROM saves", {}, [](auto&) {}); }),
                   "the count");
    // The same connection is used again, which shows that being cut short does it no lasting harm.
    counted.liftLimit();
    std::int64_t rows = 0;
    counted.query("SELECT count(*) AS rows FROM saves", {},
                  [&](const platform::SqlRow& row) { rows = row.integer("rows"); });
    EXPECT_EQ(rows, kRows) << "read in full once the limit is lifted";

    // Within one transaction the pages read once stay in SQLite's cache, so only its steps take time.
    Database cached(file, Database::Access::Read);
    cached.execute("BEGIN");
    // Without a limit as yet, this reads every page that the same query needs again below.
    cached.query("SELECT n FROM counts", {}, [](auto&) {});
    cached.limitTo(spent);
    expectCutShort(failureOf([&] { cached.query("SELECT n FROM counts", {}, [](auto&) {}); }), "the rows");
}

TEST(Database, AWaitForAnotherProgramsLockIsNotCountedAsReading) {
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    makeStore(file);
    // In WAL mode BEGIN EXCLUSIVE still lets others read. It is the exclusive locking mode, taken
    // up before the first access, that keeps readers out as well.
    OtherProgram other(file,
                       {"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "SELECT count(*) FROM saves"});
    // Declared after the other program, so the thread is joined before that object is destroyed.
    const std::jthread lettingGo = other.endAfter(1s);
    Database database(file, Database::Access::Create);
    // The lock is held for about 1 s: longer than the 300 ms budget, which would run out if
    // waiting counted, and shorter than the 5 s that the connection is ready to wait.
    database.setBusyTimeout(5s);
    database.limitTo({.time = 300ms});
    EXPECT_NO_THROW(database.checkStructure()) << "a second's wait for the lock, and a moment's reading";
}

TEST(Database, AWritePastTheFileSizeLimitIsFullAndALockAfterItIsNot) {
    constexpr rlim_t kFileSizeLimit = 64 << 10;
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    makeStore(file);
    runDeathTestsAfresh();
    const auto writePastTheLimitThenIntoALock = [&] {
        // By default this signal ends the process. Ignored, it lets the write past the limit fail
        // with an error that SQLite can report.
        std::signal(SIGXFSZ, SIG_IGN);
        Database database(file, Database::Access::Create);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // The soft limit alone is changed, so the process may raise it again without privileges.
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = kFileSizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto tooLarge = failureOf([&] {
            // The value is 4 * 65536 = 262144 bytes, four times what a file may hold here.
            database.execute("INSERT INTO saves VALUES (?)", {std::string(4 * kFileSizeLimit, 'x')});
        });
        // Restored before the second half, so that the next failure can come only from the lock.
        limit.rlim_cur = unlimited;
        ::setrlimit(RLIMIT_FSIZE, &limit);

        Database other(file, Database::Access::Create);
        // Takes the write lock at once and keeps it, as the transaction is never ended.
        other.execute("BEGIN IMMEDIATE");
        // The failed write leaves errno saying that the disk is full.
        std::FILE* full = std::fopen("/dev/full", "w");
        // The character just goes into the stream's buffer. It is the flush that writes to the
        // device and sets errno to ENOSPC.
        std::fputc('x', full);
        std::fflush(full);
        const auto locked = failureOf([&] { database.execute("INSERT INTO saves VALUES ('x')"); });

        std::fprintf(stderr, "past the limit, full %d: %s\nlocked, full %d: %s\n",
                     tooLarge && tooLarge->full(), tooLarge ? tooLarge->what() : "written",
                     locked && locked->full(), locked ? locked->what() : "written");
        // Both halves must hold: the first error counts as full, and the second, though errno
        // still spoke of a full disk, does not.
        std::_Exit(tooLarge && tooLarge->full() && locked && !locked->full() ? 0 : 1);
    };
    EXPECT_EXIT(writePastTheLimitThenIntoALock(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tavorin::test
