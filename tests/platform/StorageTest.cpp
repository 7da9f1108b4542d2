/*
 * Drives the store of saved values through kills, locks, full or slow disks, damaged bytes, links
 * and FIFOs, and checks what a later start reads back and what it reports as lost. Most tests go
 * the same way: helpers write a store, its log or its last good copy in a known state, a
 * Preferences is opened on it, and its values, recovery and open failure are compared with what
 * was written. State passes from one run to the next only through files in a temporary folder, so
 * a store is closed or killed before the start that examines it, and scopes and declaration order
 * carry meaning. Several tests edit SQLite's pages and log frames by byte offset and depend on the
 * exact order of the saves before them.
 */
#include "core/records/SavedState.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SavedPages.h"
#include "support/DeathTests.h"
#include "support/FolderInItsPlace.h"
#include "support/FullDisk.h"
#include "support/Nobody.h"
#include "support/OtherProgram.h"
#include "support/SavedRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <latch>
#include <map>
#include <optional>
#include <system_error>
#include <thread>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;
using platform::Database;
using platform::Preferences;
using platform::SavedRow;

// The byte offsets worked out below hold only for stores with pages of this size, which is
// SQLite's default.
constexpr std::size_t kPage = 4096;

/// As the store writes a row: with its save's sequence and its checksum.
void writeRow(Database& database, const std::string& key, const platform::SqlValue& value,
              std::int64_t save) {
    platform::writeSavedRow(database, SavedRow::written(key, value, save));
}

// One-digit counts give texts of equal length, {"coins":3} and {"coins":4}. Swapping one for the
// other in a file therefore moves no other byte, so the record still parses and only checksums can
// show the change.
std::string coins(int count) {
    return R"({"coins":)" + std::to_string(count) + "}";
}

/// A game in a process of its own: it opens the store, saves the coins each time it is told to, and is then
/// killed. Each step waits for the other side's word through a pipe.
class GameInAProcess {
public:
    // Returns once the child has answered for its opening, so opened() is settled from then on.
    // The answer is false when the store could not be opened or the child ended without a word.
    explicit GameInAProcess(const fs::path& file) {
        std::array<int, 2> commands{};
        std::array<int, 2> answers{};
        if (pipe(commands.data()) != 0 || pipe(answers.data()) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        // A failed fork leaves -1 here. The wait for the answer then finds a pipe without a writer
        // and reads its end, so opened() is false, and kill() sends no signal.
        mId = fork();
        if (mId == 0) {
            // Each side closes the ends it does not use. If the child kept the writing end of its
            // own command pipe, its read would not come to an end when the parent closes the other
            // one.
            close(commands[1]);
            close(answers[0]);
            play(file, commands[0], answers[1]);
        }
        close(commands[0]);
        // With this copy closed, the child holds the last writing end, so its death ends the read
        // in answered() instead of leaving the parent waiting.
        close(answers[1]);
        mCommands = commands[1];
        mAnswers = answers[0];
        mOpened = answered();
    }
    // The kill comes before the closing of the pipes. With its command pipe at an end, the child
    // would leave its loop and close the store in good order, which is not the state a killed game
    // leaves.
    ~GameInAProcess() {
        kill();
        close(mCommands);
        close(mAnswers);
    }
    GameInAProcess(const GameInAProcess&) = delete;
    GameInAProcess& operator=(const GameInAProcess&) = delete;

    bool opened() const { return mOpened; }
    /// Whether the save returned as written.
    bool save(int coins) { return write(mCommands, &coins, sizeof coins) == sizeof coins && answered(); }
    void kill() {
        // The exchange makes a second call do nothing, so a test may kill the game early and still
        // let the destructor run. Ids of 0 and -1 must not reach the system call, where they stand
        // for whole groups of processes. Waiting for the child means that it is gone, and its file
        // locks with it, when this returns.
        if (const pid_t id = std::exchange(mId, 0); id > 0 && ::kill(id, SIGKILL) == 0)
            waitpid(id, nullptr, 0);
    }

private:
    // Runs in the child and must not return, or a second copy of the test program would go on with
    // the remaining tests.
    [[noreturn]] static void play(const fs::path& file, int commands, int answers) {
        char done = 0;
        try {
            Preferences game(file);
            done = 1;
            // The answer goes out before the next command is read: first for the opening, then
            // once for each flush that returned. A parent that has its answer to save(6) therefore
            // knows that the flush of 6 is over. The loop ends when either pipe fails or closes.
            for (int coins = 0; write(answers, &done, 1) == 1 && read(commands, &coins, sizeof coins) > 0;) {
                game.setInt("coins", coins);
                game.flush();
            }
        } catch (const std::exception&) {
            done = 0;
            (void)!write(answers, &done, 1);
        }
        // Leaves without the exit handlers and the buffered output that the child inherited from
        // the test program at the fork.
        _exit(EXIT_FAILURE);
    }

    // Blocks until the child writes a byte or its end of the pipe closes; the latter counts as a
    // no.
    bool answered() const {
        char done = 0;
        return read(mAnswers, &done, 1) == 1 && done == 1;
    }

    pid_t mId = 0;
    int mCommands = -1;
    int mAnswers = -1;
    bool mOpened = false;
};

/// What each file of a folder holds, by name, as a hash of its bytes.
std::map<std::string, std::size_t> contentOf(const fs::path& folder) {
    // Two equal maps mean that no file was added, removed or renamed, and, hashes aside, that none
    // changed. A file that cannot be read counts as an empty one.
    std::map<std::string, std::size_t> content;
    for (const auto& entry : fs::directory_iterator(folder))
        content[entry.path().filename()] =
            std::hash<std::string>{}(platform::readFile(entry.path()).value_or(""));
    return content;
}

// The lambda runs in the child process of the death test, while the folder belongs to the parent
// and outlives it. The parent can thus open what the killed child left.
TEST(Storage, AFlushSurvivesAKill) {
    const TempFolder folder;
    const auto saveAndDie = [&folder] {
        Preferences preferences(folder.path() / "prefs.db");
        preferences.setInt("kept", 7);
        preferences.flush();
        preferences.setInt("pending", 1);
        // Raised inside the scope of the store, so its destructor does not run and cannot write
        // the pending value on the way out.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    const Preferences preferences(folder.path() / "prefs.db");
    EXPECT_EQ(preferences.getInt("kept"), 7);
    EXPECT_FALSE(preferences.has("pending"));
}

// The first latch makes sure that the lock is held before the opening starts; the second keeps it
// held until the opening is about to start. The other thread then ends its lambda, and closing the
// holder there gives the lock up.
TEST(Storage, OpeningWaitsOutAnotherProgramsBriefLock) {
    const TempFolder folder;
    // Both latches are declared before the thread that uses them, so they are still there when its
    // destructor joins it.
    std::latch locked(1);
    std::latch opening(1);
    const std::jthread other([&] {
        platform::Database holder(folder.path() / "prefs.db", platform::Database::Access::Create);
        holder.execute("BEGIN EXCLUSIVE");
        locked.count_down();
        // Let go while the store opens, or just before.
        opening.wait();
    });
    locked.wait();
    opening.count_down();
    EXPECT_NO_THROW(Preferences(folder.path() / "prefs.db"));
}

/// A store played twice, as the game leaves it: coins 3 in the file, 2 in its last good copy.
/// A run of the game that saves one entry and quits.
void playedOnce(const fs::path& file, const std::string& key, const std::string& value) {
    Preferences played(file, savedValueReads);
    played.setString(key, value);
    played.flush();
}

// The second run starts on a store that holds 2, and its last good copy is taken from that. The 3
// it saves afterwards is in the file alone, which lets a test tell by the value where it came
// from.
fs::path playedTwice(const TempFolder& folder) {
    fs::path file = folder.path() / "prefs.db";
    for (const int count : {2, 3})
        playedOnce(file, "coins", coins(count));
    return file;
}

/// Holds the store as an sqlite3 shell or a backup tool may: no other program reads it until this lets go.
const std::vector<std::string> kKeepingReadersOut{"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE",
                                                  "SELECT count(*) FROM prefs"};

TEST(Storage, AStartWaitsOutALockThatKeepsReadersOutForTwoSecondsAndChecksTheFile) {
    using namespace std::chrono_literals;
    // The last column serves for two expectations, a file moved aside and a loss reported, since
    // here the one comes with the other.
    const struct {
        const char* what;
        void (*make)(const fs::path& file);
        std::string coins;
        bool damaged;
    } cases[]{
        {"a sound file", [](const fs::path&) {}, coins(3), false},
        {"the newest coins damaged",
         [](const fs::path& file) { EXPECT_GT(replaceAll(file, coins(3), coins(4)), 0); }, coins(2), true},
        {"the last save still in its log, as a killed game leaves it",
         [](const fs::path& file) {
             // The child is killed when this lambda returns, so its save is left in the log. It
             // saves a bare integer, which is why this case expects the text 4 and not what
             // coins(4) gives.
             GameInAProcess game(file);
             EXPECT_TRUE(game.opened() && game.save(4));
         },
         "4", false},
    };
    for (const auto& [what, make, saved, damaged] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        const fs::path file = playedTwice(folder);
        // The store is changed before the other program opens it, since the game in the second
        // process needs the lock for itself.
        make(file);
        // In the log's mode BEGIN EXCLUSIVE by itself still lets others read. The exclusive
        // locking mode set ahead of it is what shuts readers out as well.
        OtherProgram other(file, kKeepingReadersOut);
        // The two seconds run on another thread while the constructor below waits. Declared after
        // the other program, this thread is joined before that object is destroyed.
        const std::jthread lettingGo = other.endAfter(2s);
        const Preferences preferences(file, savedValueReads);
        EXPECT_FALSE(preferences.openFailure()) << preferences.openFailure().value_or("");
        EXPECT_EQ(preferences.getString("coins"), saved);
        EXPECT_EQ(preferences.movedAside().has_value(), damaged) << "checked as any start checks it";
        EXPECT_EQ(preferences.lostAny(), damaged);
    }
}

// The lock outlasts the start, so the game plays on with its value in memory. The store's files
// then vanish and return between two failed flushes, and only the flush at the quit is given time
// to wait for the lock.
TEST(Storage, AQuitWritesOnceALockThatKeptTheFileClosedSinceTheStartPassesAndNoRetryMakesAStoreOfItsOwn) {
    using namespace std::chrono_literals;
    const TempFolder folder;
    const fs::path file = playedTwice(folder);
    OtherProgram other(file, kKeepingReadersOut);
    {
        Preferences preferences(file, savedValueReads);
        ASSERT_TRUE(preferences.openFailure()) << "longer than a start waits";
        preferences.setString("coins", coins(7));
        EXPECT_THROW(preferences.flush(), platform::DatabaseError) << "no frame waits";
        // Moved away and back, as a backup tool may, while the game tries again.
        const fs::path away = folder.path() / "away";
        fs::create_directory(away);
        // The log moves with its file, because saves that are not yet in the file can be in it.
        // The program that holds them keeps its open descriptors through a rename, and so its
        // lock.
        for (const char* ending : {"", "-wal"})
            fs::rename(file.string() + ending, away / (file.filename().string() + ending));
        EXPECT_THROW(preferences.flush(), platform::DatabaseError);
        EXPECT_FALSE(fs::exists(file)) << "no store is made where one stood";
        EXPECT_FALSE(preferences.savingRefused()) << "the file may come back";
        for (const char* ending : {"", "-wal"})
            fs::rename(away / (file.filename().string() + ending), file.string() + ending);
        // The lock is held for another second from here. A plain flush would throw at once, as it
        // did above, so an empty list of unsaved keys shows that the flush at the quit waited.
        const std::jthread lettingGo = other.endAfter(1s);
        const platform::Unsaved unsaved = preferences.flushBeforeQuit();
        EXPECT_TRUE(unsaved.keys.empty()) << unsaved.message();
    }
    // Opened after the inner scope has closed the first store, so the value is read from the file
    // and not from the memory of the game that set it.
    const Preferences reopened(file, savedValueReads);
    EXPECT_EQ(reopened.getString("coins"), coins(7));
    EXPECT_TRUE(reopened.unsavedInLastRun().empty());
}

/// Plays frames of real time, for as long as given.
void playFor(Preferences& preferences, std::chrono::milliseconds time) {
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + time;
    // Each tick gets the time that really passed, not the 20 milliseconds asked for, so the ticks
    // add up to the real time even when a sleep runs long. The last frame may end a little after
    // the given time.
    for (auto last = std::chrono::steady_clock::now(); last < end;) {
        std::this_thread::sleep_for(20ms);
        const auto now = std::chrono::steady_clock::now();
        preferences.tick(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

/// Writes a file as a copy by hand may: up to where it pauses, a pause while the game plays on, then the
/// rest.
void restoreByTwoPlainWrites(const fs::path& file, const std::string& content, std::size_t pause,
                             Preferences& preferences) {
    using namespace std::chrono_literals;
    // Opening the stream empties an existing file, so a restore begins with a file of no length
    // and not with old bytes past the new ones.
    std::ofstream restore(file, std::ios::binary);
    // Without the flush the first part could stay in the stream's buffer, and the game would meet
    // an empty file instead of a partial one.
    restore.write(content.data(), static_cast<std::streamsize>(pause)).flush();
    playFor(preferences, 1s);
    EXPECT_TRUE(preferences.openFailure()) << "not opened from a part of " << file.filename();
    // This part reaches the file at the latest when the stream closes at the end of the function,
    // so the file is whole once the caller goes on.
    restore.write(content.data() + pause, static_cast<std::streamsize>(content.size() - pause));
}

/// Where each frame of a log ends, and whether it commits a save.
std::vector<std::pair<std::size_t, bool>> frameEndsOf(const std::string& log) {
    // These two sizes are fixed by the format of SQLite's log: one header for the whole log, and
    // one in front of the page in each frame.
    constexpr std::size_t kLogHeader = 32;
    constexpr std::size_t kFrameHeader = 24;
    // Reads a big-endian number of four bytes: 00 00 10 00 gives 4096. Reading past the end
    // throws, so a log shorter than its header fails the test at once.
    const auto word = [&log](std::size_t at) {
        std::size_t value = 0;
        for (std::size_t index = at; index < at + 4; ++index)
            value = value << 8U | static_cast<unsigned char>(log.at(index));
        return value;
    };
    // The log's header holds the page size at byte 8. With 4096 there a frame takes 24 + 4096 =
    // 4120 bytes.
    const std::size_t frameSize = kFrameHeader + word(8);
    std::vector<std::pair<std::size_t, bool>> ends;
    // The first frame spans 32 to 4152 and the next ends at 8272. A frame cut off at the end of
    // the log is left out. Bytes 4 to 7 of a frame's header hold a size other than zero only in a
    // commit frame. Checksums are not looked at, so frames from before a restart of the log would
    // be listed too.
    for (std::size_t at = kLogHeader; at + frameSize <= log.size(); at += frameSize)
        ends.emplace_back(at + frameSize, word(at + 4) != 0);
    return ends;
}

std::size_t halfOf(const std::string& content) {
    return content.size() / 2;
}

/// Where the frame before a log's last one ends, inside the last save.
std::size_t insideTheLastSave(const std::string& log) {
    // A cut here leaves whole frames with good checksums and still no commit for the last save,
    // which is harder to notice than a torn frame. That works only if the frame before the last is
    // not itself a commit, hence the check. With fewer than two frames the middle is returned, so
    // nothing is indexed out of range.
    const auto ends = frameEndsOf(log);
    EXPECT_FALSE(ends.size() < 2 || ends[ends.size() - 2].second) << "the last save takes two frames";
    return ends.size() < 2 ? halfOf(log) : ends[ends.size() - 2].first;
}

// With its quotes this is a JSON string of 6 * 4096 + 2 = 24578 bytes, too long for one page, so
// it continues on overflow pages. The newer one has the same length and differs in its letter.
const std::string kLevels = '"' + std::string(6 * kPage, 'l') + '"';
const std::string kNewerLevels = '"' + std::string(6 * kPage, 'm') + '"';

/// What a store holds that a restore puts back: each file's bytes, by the ending of its name. The file holds
/// coins 3 and the levels, its copy coins 2; where asked, a killed game's log holds newer levels, and coins 4
/// in its last save.
std::map<std::string, std::string> savedToRestore(const TempFolder& folder, bool withItsLog) {
    const fs::path file = playedTwice(folder);
    playedOnce(file, "levels", kLevels);
    if (withItsLog) {
        Database killed(file, Database::Access::Write);
        killed.execute("PRAGMA journal_mode = WAL");
        // Keeps SQLite from moving the log into the file by itself after enough pages, so both
        // saves below stay in the log.
        killed.execute("PRAGMA wal_autocheckpoint = 0");
        writeRow(killed, "levels", kNewerLevels, 100);
        // Save 101 comes after 100, so the coins are in the last frames of the log. A part of the
        // log can then hold the newer levels and lack the coins.
        writeRow(killed, "coins", coins(4), 101);
        // The last connection to close would otherwise write the log into the file and delete it.
        killed.leaveLogOnClose();
    }
    std::map<std::string, std::string> content;
    for (const char* ending : {"", "-wal"}) {
        if (platform::isFile(file.string() + ending))
            content[ending] = platform::readFile(file.string() + ending).value();
    }
    // Also shows that the earlier runs closed cleanly: without the killed game no log is left
    // beside the file.
    EXPECT_EQ(content.size(), withItsLog ? 2 : 1);
    return content;
}

TEST(Storage, AFileRestoredByTwoPlainWritesASecondApartWhileTheGamePlaysLosesNothing) {
    using namespace std::chrono_literals;
    for (const bool withItsLog : {false, true}) {
        SCOPED_TRACE(withItsLog ? "the file, then its log that holds the last saves" : "the file alone");
        const TempFolder folder;
        const fs::path file = folder.path() / "prefs.db";
        const std::map<std::string, std::string> content = savedToRestore(folder, withItsLog);
        // Put up after the bytes have been read into memory, it makes the start fail, so the game
        // is already playing when the restore begins.
        const FolderInItsPlace keptOut(file);
        Preferences preferences(file, savedValueReads);
        ASSERT_TRUE(preferences.openFailure());
        // Set while no store is open. It must be kept in memory and end up in the restored file
        // beside the values that were there.
        preferences.setString("skins", "[1]");
        fs::remove(file);
        fs::remove(file.string() + "-wal");
        // The map is ordered by ending, and the empty one sorts before -wal, so the file is
        // restored first and its log second. Between the two, the file is whole but lacks the last
        // saves.
        for (const auto& [ending, bytes] : content) {
            restoreByTwoPlainWrites(file.string() + ending, bytes, halfOf(bytes), preferences);
        }
        // Time for the game's own retries to open the store: nothing here flushes, so only the
        // ticks can bring that about.
        playFor(preferences, 2500ms);
        EXPECT_FALSE(preferences.openFailure());
        EXPECT_FALSE(preferences.movedAside());
        // An empty list means that no start took the half-written file for a damaged one and moved
        // it away.
        EXPECT_TRUE(platform::setAside(file, platform::SaveFile::kMovedAsideSuffix).empty());
        const Preferences reopened(file, savedValueReads);
        EXPECT_FALSE(reopened.lostAny());
        EXPECT_EQ(reopened.getString("coins"), withItsLog ? coins(4) : coins(3)) << "not the copy's";
        // Comparing inside EXPECT_TRUE keeps two values of 24578 bytes out of the message of a
        // failure.
        EXPECT_TRUE(reopened.getString("levels") == (withItsLog ? kNewerLevels : kLevels));
        EXPECT_EQ(reopened.getString("skins"), "[1]");
    }
}

// Here the start itself meets the partial log, with nothing in memory yet. Opening at once would
// lose the coins of the last save without a sign, as SQLite ignores frames that no commit follows.
TEST(Storage, AStartThatMeetsALogPartlyRestoredWaitsForTheRest) {
    using namespace std::chrono_literals;
    // The first pause is at half the log's bytes wherever that falls, the second exactly between
    // the two frames of the last save.
    for (const auto pause : {halfOf, insideTheLastSave}) {
        const TempFolder folder;
        const fs::path file = folder.path() / "prefs.db";
        const std::string log = savedToRestore(folder, true).at("-wal");
        // Truncation replaces the whole log that the helper left on disk, so only the part written
        // next is there when the store opens.
        std::ofstream restore(file.string() + "-wal", std::ios::binary | std::ios::trunc);
        const std::size_t part = pause(log);
        restore.write(log.data(), static_cast<std::streamsize>(part)).flush();
        // The thread refers to the stream, the log's bytes and the length of the part. All three
        // are declared before it and so outlive its joining. Its sleep overlaps the constructor
        // below.
        const std::jthread rest([&] {
            std::this_thread::sleep_for(1s);
            restore.write(log.data() + part, static_cast<std::streamsize>(log.size() - part)).flush();
        });
        const Preferences preferences(file, savedValueReads);
        EXPECT_FALSE(preferences.openFailure()) << preferences.openFailure().value_or("");
        EXPECT_EQ(preferences.getString("coins"), coins(4)) << "not the part's, paused at " << part;
        EXPECT_FALSE(preferences.lostAny());
    }
}

TEST(Storage, EachFileThatIsNoDatabaseIsMovedAsideIntact) {
    const TempFolder folder;
    // Keyed by the path the file was moved to: if the second file took the first one's name, there
    // would be one entry instead of two, and the count below would fail.
    std::map<std::filesystem::path, std::string> kept;
    for (const char* junk : {"this is not a database", "and neither is this text"}) {
        // In the second round this overwrites the store that the first round made, so the start
        // once more meets plain text under the same name.
        platform::replaceFile(folder.path() / "prefs.db", junk);
        Preferences preferences(folder.path() / "prefs.db");
        preferences.setString("key", "value");
        preferences.flush();
        kept[preferences.movedAside().value()] = junk;
    }
    EXPECT_EQ(kept.size(), 2);
    for (const auto& [file, junk] : kept)
        EXPECT_EQ(platform::readFile(file), junk);
}

/// A file whose last change is still in its log, as a killed game leaves it: coins 1 in the file, 2 in the
/// log, and a name that takes a page of its own.
std::filesystem::path killedWhileSaving(const TempFolder& folder) {
    const auto file = folder.path() / "prefs.db";
    platform::Database database(file, platform::Database::Access::Create);
    database.execute("PRAGMA journal_mode = WAL");
    database.execute("PRAGMA wal_autocheckpoint = 0");
    // This table has neither the sequence nor the checksum that writeRow stores, so rows must be
    // readable without them too.
    database.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
    database.execute("INSERT INTO prefs (key, value) VALUES ('coins', 1), ('name', ?)",
                     {std::string(5000, 'n')});
    // Moves everything so far into the file and cuts the log to nothing. What the log holds
    // afterwards comes from the next statement alone: coins 2, and no page of the long name.
    database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    database.execute("INSERT OR REPLACE INTO prefs (key, value) VALUES ('coins', 2)");
    database.leaveLogOnClose();
    return file;
}

TEST(Storage, AKilledGamesFileAndLogOnADiskWithNoRoomForTheLogsIndexAreReadAsTheyStand) {
    const TempFolder folder;
    const auto file = killedWhileSaving(folder);
    // SQLite needs this index to read a log and would make it anew, which takes room that the disk
    // set up below does not have.
    fs::remove(file.string() + "-shm");
    const FullDisk disk;
    disk.leaveRoom(folder.path(), 0);
    const Preferences preferences(file);
    // The file is not open for saving, and yet the value comes from the log: 2, where the file by
    // itself says 1.
    EXPECT_TRUE(preferences.openFailure());
    EXPECT_EQ(preferences.getInt("coins"), 2);
    EXPECT_FALSE(preferences.lostAny()) << "nothing is damaged";
    EXPECT_FALSE(preferences.recovery());
}

TEST(Storage, TheRowsOfAPageAreReadFromTheLogWhereItHasANewerVersion) {
    const TempFolder folder;
    const auto file = killedWhileSaving(folder);
    // Reading page by page can turn up several rows for one key, as an old page may still hold a
    // replaced one. The highest rowid wins here: coins first gets rowid 1 and name 2, and INSERT
    // OR REPLACE deletes the first and adds coins again as 3.
    const auto newest = [](const platform::FoundRows& found) {
        std::map<std::string, platform::SavedRow> kept;
        for (const platform::FoundRow& each : found.rows) {
            if (!kept.contains(each.row.key) || kept.at(each.row.key).rowid < each.row.rowid)
                kept.insert_or_assign(each.row.key, each.row);
        }
        return kept;
    };
    const std::string content = platform::readFile(file).value();
    const auto withLog =
        newest(platform::readSavedPages(content, platform::readFile(file.string() + "-wal").value()));
    EXPECT_EQ(std::get<std::int64_t>(withLog.at("coins").value), 2);
    EXPECT_EQ(std::get<std::string>(withLog.at("name").value), std::string(5000, 'n'));
    // The same file without its log gives the older value, which shows that the 2 above came from
    // the log's version of the page.
    const auto fileAlone = newest(platform::readSavedPages(content, {}));
    EXPECT_EQ(std::get<std::int64_t>(fileAlone.at("coins").value), 1);
}

TEST(Storage, ADamagedFileAndItsLogAreMovedAsideAsTheyAre) {
    const TempFolder folder;
    const auto file = killedWhileSaving(folder);
    // The name's last page, which the log does not hold.
    std::string content = platform::readFile(file).value();
    // Overwrites exactly the last page and keeps the file's length. The coins are on another page,
    // so they can still be recovered.
    content.replace(content.size() - 4096, 4096, 4096, 'x');
    platform::replaceFile(file, content);
    // Kept before the start, which may move the log or replace it.
    const std::string log = platform::readFile(file.string() + "-wal").value();

    const Preferences preferences(file);
    ASSERT_TRUE(preferences.movedAside());
    EXPECT_EQ(platform::readFile(*preferences.movedAside()), content);
    EXPECT_EQ(platform::readFile(preferences.movedAside()->string() + "-wal"), log);
    // Recovery reads the log as well: the damaged file's own page would give 1.
    EXPECT_EQ(preferences.getInt("coins"), 2);
}

/// Three saves of the coins: the first on a page that SQLite has freed (a build that leaves freed content
/// in place does so), the second in the last good copy, the third in the file.
struct ThreeVersions {
    ThreeVersions() {
        Database database(file, Database::Access::Create);
        // With this on, SQLite would overwrite freed content with zeros, and the first coins could
        // not be found again.
        database.execute("PRAGMA secure_delete = OFF");
        platform::createSavedRowTable(database);
        writeRow(database, "coins", coins(1), 1);
        // 60 rows of 302 bytes come to more than four pages, so the table splits and the first
        // coins end up on a leaf that later becomes free. One transaction makes all of them a
        // single save.
        const auto pads = [&](std::size_t size, std::int64_t save) {
            database.transaction([&] {
                for (int pad = 0; pad < 60; ++pad)
                    writeRow(database, "pad" + std::to_string(pad), '"' + std::string(size, 'p') + '"', save);
            });
        };
        pads(300, 1);
        // The rows shrink, and the pages that held them, the first coins among them, are freed as they are.
        pads(1, 2);
        writeRow(database, "coins", coins(2), 3);
        // Taken between the second and the third save, so the copy has coins 2 and the file goes
        // on to 3.
        database.copyTo(copy);
        writeRow(database, "coins", coins(3), 4);
    }

    // Reads the raw pages, freed ones included, where a query would show just the current row. The
    // expected result is saves 1 and 4: save 3 is no longer in the file and is left only in the
    // copy.
    std::vector<std::int64_t> savesOfTheCoinsInTheFile() const {
        std::vector<std::int64_t> saves;
        for (const platform::FoundRow& found :
             platform::readSavedPages(platform::readFile(file).value(), {}).rows) {
            if (found.row.key == "coins")
                saves.push_back(found.row.sequence.value());
        }
        // Rows are found in the order of their pages, which says nothing of their age.
        std::ranges::sort(saves);
        return saves;
    }

    // Members are initialised in the order of declaration, and both paths are built from the
    // folder, so it stays first. Being first, it is also destroyed last.
    TempFolder folder;
    fs::path file = folder.path() / "prefs.db";
    fs::path copy = folder.path() / "prefs.db.good";
};

TEST(Storage, TheNewestVersionThatChecksOutComesBackAndOnlyALossIsTold) {
    const struct {
        const char* damage;
        bool withCopy;
        // The count of coins expected back, which also tells how much was damaged: 3 means that
        // nothing was, 2 comes from the copy, and 1 from the freed page.
        int restored;
    } cases[]{
        {"nothing", true, 3},
        // The record still reads: only the checksum can tell.
        {"the newest coins changed", true, 2},
        {"the newest coins changed, and no copy", false, 1},
    };
    for (const auto& [damage, withCopy, restored] : cases) {
        SCOPED_TRACE(damage);
        const ThreeVersions saves;
        // The case without a copy means something only if the first save is still on a freed page.
        // That depends on how SQLite lays out its pages, so it is checked before anything is
        // damaged.
        ASSERT_EQ(saves.savesOfTheCoinsInTheFile(), (std::vector<std::int64_t>{1, 4}))
            << "the first save is on a freed page";
        if (restored != 3)
            replaceAll(saves.file, coins(3), coins(4));
        if (!withCopy)
            fs::remove(saves.copy);
        {
            // Closed at the end of this block, before the copy is opened as a store of its own
            // below.
            const Preferences preferences(saves.file, savedValueReads);
            EXPECT_EQ(preferences.getString("coins"), coins(restored));
            EXPECT_EQ(preferences.lostAny(), restored != 3);
            EXPECT_EQ(preferences.movedAside().has_value(), restored != 3);
            if (restored != 3) {
                ASSERT_TRUE(preferences.recovery());
                EXPECT_EQ(preferences.recovery()->older, std::vector<std::string>{"coins"});
            }
        }
        // The copy follows only a store that checks out, so it never holds the changed coins.
        EXPECT_EQ(Preferences(saves.copy, savedValueReads).getString("coins"), coins(restored));
    }
}

/// The saves made in the log's mode, as a killed game leaves them: its log is written into the file only when
/// they ask, and stays behind.
void savedWithALog(const fs::path& file, const std::function<void(Database&)>& saves) {
    Database database(file, Database::Access::Create);
    database.execute("PRAGMA journal_mode = WAL");
    database.execute("PRAGMA wal_autocheckpoint = 0");
    platform::createSavedRowTable(database);
    saves(database);
    // Leaves the log in place for the next start, so whatever was not checkpointed is found there
    // and nowhere else.
    database.leaveLogOnClose();
}

/// A killed game's log with two saves of the coins after the file's own: 2, then 3.
fs::path twoSavesInTheLog(const TempFolder& folder) {
    auto file = folder.path() / "prefs.db";
    savedWithALog(file, [](Database& database) {
        writeRow(database, "coins", coins(1), 1);
        // After this, coins 1 is in the file and the log is empty. The two saves that follow fill
        // four frames, two for each.
        database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
        writeRow(database, "coins", coins(2), 2);
        writeRow(database, "coins", coins(3), 3);
    });
    return file;
}

TEST(Storage, ALaterSaveInTheLogComesBackPastADamagedFrameOrHeader) {
    constexpr std::size_t kLogHeader = 32;
    constexpr std::size_t kFrameHeader = 24;
    constexpr std::size_t kFrameSum = 16;
    // Each save writes the table's page and its key's index page, the latter in its commit frame.
    constexpr std::size_t kLastSave = kLogHeader + 2 * (kFrameHeader + kPage);
    // A byte of the first save's page, of the header's sum, or of the last save's first stored sum, from
    // which its commit frame still chains on.
    const struct {
        // The offsets come to 32 + 24 + 2048 = 2104 in the first frame's page, 32 - 4 = 28 in the
        // header's checksum, and 32 + 2 * 4120 + 16 + 5 = 8293 in the third frame's checksum.
        std::size_t damaged;
        // SQLite accepts frames up to the first one that fails its checksum. Damage in the header
        // or the first frame leaves it with the file's coins 1; damage in the third frame leaves
        // it the first save in the log, coins 2.
        int seenBySQLite;
    } cases[]{
        {kLogHeader + kFrameHeader + kPage / 2, 1}, {kLogHeader - 4, 1}, {kLastSave + kFrameSum + 5, 2}};
    for (const auto& [damaged, seenBySQLite] : cases) {
        SCOPED_TRACE(damaged);
        const TempFolder folder;
        const auto file = twoSavesInTheLog(folder);
        const fs::path log = file.string() + "-wal";
        std::string content = platform::readFile(log).value();
        // Turning over every bit changes the byte whatever its value was, so the damage cannot
        // come to nothing.
        content[damaged] = static_cast<char>(~content[damaged]);
        platform::replaceFile(log, content);
        std::string seen;
        // SQLite is asked by itself before the store starts. This proves that coins 3 is out of
        // its reach, so the store must have found it by its own reading of the log.
        Database(file, Database::Access::Read)
            .query("SELECT value FROM prefs", {},
                   [&](const platform::SqlRow& row) { seen = row.text("value"); });
        ASSERT_EQ(seen, coins(seenBySQLite)) << "SQLite stops reading the log at the damage";

        const Preferences preferences(file, savedValueReads);
        EXPECT_EQ(preferences.getString("coins"), coins(3));
        // The newest save came back: nothing to tell the player.
        EXPECT_FALSE(preferences.lostAny());
        ASSERT_TRUE(preferences.recovery());
        EXPECT_EQ(preferences.recovery()->from(platform::Source::Log), std::vector<std::string>{"coins"});
    }
}

TEST(Storage, ADamagedLastSaveInTheLogIsToldAndTheSaveBeforeItComesBack) {
    const TempFolder folder;
    const auto file = twoSavesInTheLog(folder);
    // Changes the row's text inside the log's page, so neither the frame's checksum nor the row's
    // own matches any more. Nothing else holds coins 3, and the next older save, 2, is what
    // remains.
    replaceAll(file.string() + "-wal", coins(3), coins(4));
    const Preferences preferences(file, savedValueReads);
    EXPECT_EQ(preferences.getString("coins"), coins(2));
    ASSERT_TRUE(preferences.recovery());
    EXPECT_EQ(preferences.recovery()->older, std::vector<std::string>{"coins"});
    EXPECT_TRUE(preferences.lostAny());
}

TEST(Storage, AStartThatGivesUpItsReserveToFinishItsRebuildTellsOfNoEarlierStart) {
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    {
        // Without a log, so that only the rebuild needs room.
        Database database(file, Database::Access::Create);
        platform::createSavedRowTable(database);
        writeRow(database, "coins", coins(2), 2);
        // Taken before the last save, so the copy has coins 2 to give when the 3 in the file is
        // damaged.
        database.copyTo(file.string() + ".good");
        writeRow(database, "coins", coins(3), 3);
    }
    replaceAll(file, coins(3), coins(4));
    // Made before the disk is full, since it holds room that is to be given up later. With no
    // other room left, the rebuild can finish only by using it.
    platform::reserveSpace(file.string() + ".reserve", platform::Reserve::kBytes);
    const FullDisk disk;
    disk.leaveRoom(folder.path(), 0);
    const Preferences preferences(file, savedValueReads);
    EXPECT_TRUE(preferences.movedAside());
    ASSERT_TRUE(preferences.recovery());
    EXPECT_EQ(preferences.recovery()->older, std::vector<std::string>{"coins"});
    // The loss was found by this very start, even if writing the rebuilt file took a second
    // attempt. The flag would say that it was read from an earlier start's note.
    EXPECT_FALSE(preferences.recovery()->noted);
    for (const std::string& line : preferences.lossReport())
        EXPECT_EQ(line.find("earlier start"), std::string::npos) << line;
}

TEST(Storage, WhatAStartFoundIsToldByEveryStartUntilThePlayerHasHeardIt) {
    const TempFolder folder;
    const auto file = twoSavesInTheLog(folder);
    replaceAll(file.string() + "-wal", coins(3), coins(4));
    // The note of a run that could not save its skins, one key to a line. It is a second loss,
    // separate from the damaged coins, and both have to be told.
    platform::replaceFile(file.string() + ".unsaved", "skins\n");
    // Gathers what a start reports into one value, so that two starts can be compared whole. The
    // older keys are read only when there is a recovery.
    const auto told = [](const Preferences& preferences) {
        const auto& recovery = preferences.recovery();
        return std::tuple{recovery.has_value(), recovery ? recovery->older : std::vector<std::string>{},
                          preferences.unsavedInLastRun()};
    };
    {
        // A start that rebuilds the file, and ends before the player is told.
        const Preferences first(file, savedValueReads);
        ASSERT_TRUE(first.movedAside());
        EXPECT_EQ(told(first),
                  std::tuple(true, std::vector<std::string>{"coins"}, std::vector<std::string>{"skins"}));
    }
    {
        Preferences second(file, savedValueReads);
        // The file was already rebuilt by the first start and is sound now, so the same report can
        // come only from what that start noted.
        EXPECT_FALSE(second.movedAside());
        EXPECT_EQ(told(second),
                  std::tuple(true, std::vector<std::string>{"coins"}, std::vector<std::string>{"skins"}));
        EXPECT_EQ(second.getString("coins"), coins(2));
        // Only after this call does the report end; closing a store without it, as the first start
        // did, keeps the report for the next one.
        second.toldOfLosses();
    }
    const Preferences third(file, savedValueReads);
    EXPECT_FALSE(third.lostAny());
    EXPECT_TRUE(third.lossReport().empty());
}

TEST(Storage, ALateOpenChecksKeepsAsideNotesAndTellsAsAStartDoes) {
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    // The second start's last good copy holds the first coins.
    for (const std::string& saved : {coins(1), coins(2)})
        playedOnce(file, "coins", saved);
    // Damages the newest coins without changing their length. The copy still has coins 1, which is
    // what the late open has to fall back on.
    ASSERT_GT(replaceAll(file, coins(2), coins(3)), 0);
    const auto toldOlderCoins = [](const Preferences& preferences) {
        return preferences.lossesUntold() && preferences.recovery() &&
               preferences.recovery()->older == std::vector<std::string>{"coins"};
    };
    {
        // Held in an optional so that the lock can be given up in the middle of the test. In the
        // exclusive locking mode SQLite keeps its locks after the COMMIT, so the file stays closed
        // to others until the connection ends.
        std::optional<OtherProgram> other(
            std::in_place, file,
            std::vector<std::string>{"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"});
        Preferences preferences(file, savedValueReads);
        ASSERT_TRUE(preferences.openFailure());
        EXPECT_FALSE(preferences.lostAny()) << "a lock is no damage";
        EXPECT_FALSE(preferences.lossesUntold());
        // A value set before the store is open. It must survive a late open that at the same time
        // moves the damaged file aside and rebuilds it.
        preferences.setString("skins", "[1]");
        other.reset();
        // Passes the longest wait between two retries in one step, so a new attempt is due in this
        // tick and the test need not sleep.
        preferences.tick(Preferences::kLongestRetry);
        ASSERT_FALSE(preferences.openFailure()) << "opened late";
        EXPECT_TRUE(preferences.movedAside());
        EXPECT_TRUE(toldOlderCoins(preferences));
        EXPECT_EQ(preferences.getString("coins"), coins(1));
        // Ended before the player is told.
    }
    {
        Preferences next(file, savedValueReads);
        EXPECT_FALSE(next.movedAside());
        EXPECT_TRUE(toldOlderCoins(next)) << "noted by the late open";
        EXPECT_EQ(next.getString("skins"), "[1]");
        next.toldOfLosses();
    }
    const Preferences told(file, savedValueReads);
    EXPECT_FALSE(told.lostAny());
    EXPECT_FALSE(told.lossesUntold());
}

TEST(Storage, EveryStartReadsTheNoteOfWhatIsUntoldWhetherTheFileOpensOrNot) {
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    playedOnce(file, "coins", coins(1));
    // Each line names a kind of loss and a key: coins came back older, and skins were not saved.
    // The store itself is sound, so what is reported below comes from this note alone.
    platform::replaceFile(file.string() + ".untold", "older coins\nunsaved skins\n");
    {
        // The player hears only that nothing can be saved yet, and the note with it.
        const OtherProgram other(
            file, std::vector<std::string>{"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"});
        // The file stays locked throughout, so this shows that the note is read even when the
        // store is not. Ending without a word to the player must leave the note where it is.
        const Preferences kept(file, savedValueReads);
        ASSERT_TRUE(kept.openFailure());
        ASSERT_TRUE(kept.recovery());
        EXPECT_EQ(kept.recovery()->older, std::vector<std::string>{"coins"});
        EXPECT_EQ(kept.unsavedInLastRun(), std::vector<std::string>{"skins"});
        EXPECT_TRUE(kept.lossesUntold());
    }
    EXPECT_TRUE(platform::isFile(file.string() + ".untold")) << "it was not told";
    Preferences next(file, savedValueReads);
    EXPECT_TRUE(next.lostAny());
    // Deletes the note, as the next line checks, so a later start has nothing to repeat.
    next.toldOfLosses();
    EXPECT_FALSE(platform::isFile(file.string() + ".untold"));
}

TEST(Storage, AStartThatCannotOpenTheFileLeavesNothingNotedForTheNextToTell) {
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    // The second start's copy holds the first save.
    for (const char* coins : {"1", "2"})
        playedOnce(file, "coins", coins);
    const FolderInItsPlace keptOut(file);
    {
        const Preferences unopened(file, savedValueReads);
        ASSERT_TRUE(unopened.openFailure());
        // While the file is out of reach the game plays from the copy, which holds 1 where the
        // file holds 2. That is a loss for this run only, so it must not be noted: the next start
        // finds the 2 in its place.
        ASSERT_TRUE(unopened.lostAny());
    }
    // Puts the real file back after the first store has closed, so the next start sees it just as
    // it was before.
    keptOut.putBack();
    const Preferences next(file, savedValueReads);
    EXPECT_EQ(next.getString("coins"), "2");
    EXPECT_FALSE(next.lostAny());
    EXPECT_TRUE(next.lossReport().empty());
}

// A save counts from the moment its commit frame is whole. Unlike a damaged save, one torn at that
// point was not made, so the start returns coins 2 and reports nothing.
TEST(Storage, ASaveWhoseCommitFrameDidNotLandWholeWasNeverMadeAndTellsNothing) {
    const TempFolder folder;
    const auto file = twoSavesInTheLog(folder);
    const fs::path log = file.string() + "-wal";
    std::string content = platform::readFile(log).value();
    // A kill as the last save's commit frame was written: the end of its page is what was there before.
    content.replace(content.size() - kPage / 2, kPage / 2, kPage / 2, '\0');
    platform::replaceFile(log, content);
    const Preferences preferences(file, savedValueReads);
    EXPECT_EQ(preferences.getString("coins"), coins(2));
    EXPECT_FALSE(preferences.recovery());
    EXPECT_FALSE(preferences.movedAside());
}

TEST(Storage, ASaveWithAFrameThatDidNotLandBeforeALaterSaveIsToldOrComesBackNeverPassedOverInSilence) {
    constexpr std::size_t kFrame = 24 + kPage;
    // Three pages long, so the value needs overflow pages of its own and its save spreads over
    // several frames.
    const std::string before(3 * kPage, 'a');
    // The levels' save writes the free-page list, the table's page, its index and the pages of the levels'
    // value, the last of them in its commit frame; the next save writes the table's page and its index.
    const struct {
        const char* missing;
        // Counts from 0 at the start of the log: frame 1 begins at 32 + 4120 = 4152. The positions
        // depend on the checkpoint below, after which the levels' save is the first in the log.
        std::size_t frame;
        std::size_t pages;
        // The levels come back when the lost page was written again by the next save or holds only
        // the index. A lost page of the value itself cannot be made up for, and the older levels
        // are reported.
        bool comesBack;
    } cases[]{
        {"the table's page, which the next save writes again", 1, 3, true},
        {"the index", 2, 3, true},
        {"the first page of the value", 3, 3, false},
        {"the second page of the value", 4, 3, false},
        {"a page of the value past the file's end", 6, 5, false},
    };
    for (const auto& [missing, frame, pages, comesBack] : cases) {
        SCOPED_TRACE(missing);
        const std::string newest(pages * kPage, 'b');
        const TempFolder folder;
        const auto file = folder.path() / "prefs.db";
        savedWithALog(file, [&](Database& database) {
            writeRow(database, "coins", coins(1), 1);
            writeRow(database, "levels", before, 2);
            database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
            writeRow(database, "levels", newest, 3);
            writeRow(database, "coins", coins(2), 4);
        });
        const fs::path log = file.string() + "-wal";
        std::string content = platform::readFile(log).value();
        // A power cut kept one frame of the levels' save from the disk, and not the next save.
        content.replace(32 + frame * kFrame, kFrame, kFrame, '\0');
        platform::replaceFile(log, content);
        // This index was made for the log as it was before the frame was wiped, so it is removed
        // and the log has to be read anew.
        fs::remove(file.string() + "-shm");
        const Preferences preferences(file, savedValueReads);
        EXPECT_EQ(preferences.getString("coins"), coins(2));
        EXPECT_EQ(preferences.getString("levels"), comesBack ? newest : before);
        ASSERT_TRUE(preferences.recovery());
        EXPECT_EQ(preferences.recovery()->older,
                  comesBack ? std::vector<std::string>{} : std::vector<std::string>{"levels"});
    }
}

TEST(Storage, AFileThatOnlyLacksTheCopysLastSaveTakesItBackWithoutBeingCalledDamaged) {
    constexpr std::size_t kFramesOfASave = 2;
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    savedWithALog(file, [&folder](Database& database) {
        writeRow(database, "coins", coins(1), 1);
        writeRow(database, "skins", std::string("[1]"), 2);
        database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
        writeRow(database, "coins", coins(2), 3);
        writeRow(database, "coins", coins(3), 4);
        database.copyTo(folder.path() / "prefs.db.good");
    });
    // A power cut before the log was synced: its last save never reached the disk.
    const fs::path log = file.string() + "-wal";
    // Cuts 2 * 4120 = 8240 bytes, the two frames of save 4. What is left ends with the commit of
    // save 3, so the file is in order and merely one save behind its copy.
    fs::resize_file(log, fs::file_size(log) - kFramesOfASave * (24 + kPage));
    {
        const Preferences preferences(file, savedValueReads);
        EXPECT_EQ(preferences.getString("coins"), coins(3));
        EXPECT_FALSE(preferences.movedAside());
        EXPECT_FALSE(preferences.lostAny());
        ASSERT_TRUE(preferences.recovery());
        // A key that the file lacked but the copy had goes into this list and not among the older
        // ones: the player has the newest coins, so nothing is lost.
        EXPECT_EQ(preferences.recovery()->behind, std::vector<std::string>{"coins"});
        EXPECT_TRUE(std::ranges::any_of(preferences.lossReport(), [](const std::string& line) {
            return line.starts_with("the saved state lacked saves that the last good copy holds");
        }));
        for (const std::string& line : preferences.lossReport()) {
            EXPECT_EQ(line.find("older"), std::string::npos) << line;
            EXPECT_EQ(line.find("did not check out"), std::string::npos) << line;
        }
    }
    {
        // The file holds the copy's save again, and only the note tells of it, until the player has heard.
        Preferences reopened(file, savedValueReads);
        ASSERT_TRUE(reopened.recovery());
        EXPECT_EQ(reopened.recovery()->behind, std::vector<std::string>{"coins"});
        EXPECT_FALSE(reopened.movedAside());
        reopened.toldOfLosses();
    }
    const Preferences told(file, savedValueReads);
    EXPECT_FALSE(told.recovery());
    EXPECT_EQ(told.getString("coins"), coins(3));
    EXPECT_EQ(told.getString("skins"), "[1]");
}

TEST(Storage, AKilledGameWhoseRecordsSpillOntoOverflowPagesOpensAsItIs) {
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    {
        Database database(file, Database::Access::Create);
        database.execute("PRAGMA journal_mode = WAL");
        database.execute("PRAGMA wal_autocheckpoint = 0");
        platform::createSavedRowTable(database);
        // Each checkpoint lets the log start again over the frames of the one before, which stay behind its
        // end while it is shorter.
        std::int64_t save = 0;
        // 6 + 2 + 4 + 1 = 13 saves in all. The later generations are shorter than the first, so
        // frames of earlier ones remain in the log past its valid end and must not be taken for
        // damage.
        for (const int generation : {6, 2, 4, 1}) {
            if (save > 0)
                database.execute("PRAGMA wal_checkpoint(PASSIVE)");
            for (int round = 0; round < generation; ++round) {
                database.transaction([&] {
                    ++save;
                    // A record of 2000 bytes fits into a page, while 7000 and 14000 go on over
                    // overflow pages. All three are written in one transaction and share one save
                    // number.
                    for (const std::size_t size : {2000, 7000, 14000})
                        writeRow(database, "record" + std::to_string(size),
                                 '"' + std::string(size, static_cast<char>('a' + save % 26)) + '"', save);
                });
            }
        }
        database.leaveLogOnClose();
    }
    const Preferences preferences(file, savedValueReads);
    EXPECT_FALSE(preferences.recovery()) << "nothing was damaged";
    EXPECT_FALSE(preferences.movedAside());
    // Position 0 is the opening quote, so the letter is at 1. The last save is number 13, and 'a'
    // + 13 gives 'n'; any other letter would come from an older generation.
    EXPECT_EQ(preferences.getString("record2000")[1], static_cast<char>('a' + 13 % 26));
}

/// A real store's leaf page, its cell pointers all set to its one large cell.
std::string repeatedCells(const TempFolder& folder) {
    const auto file = folder.path() / "crafted.db";
    {
        Database database(file, Database::Access::Create);
        platform::createSavedRowTable(database);
        writeRow(database, "big", '"' + std::string(30000, 'b') + '"', 1);
    }
    std::string content = platform::readFile(file).value();
    // Counted from 0, so this is the file's second page, and it begins at byte 4096.
    constexpr std::size_t kLeaf = 1;
    constexpr std::size_t kPointers = 1000;
    const std::size_t page = kLeaf * kPage;
    // A leaf's header takes 8 bytes, and after it come pointers of two bytes each. With one row in
    // the table, the first pointer is the only one.
    const std::string cell = content.substr(page + 8, 2);
    // The number of cells is stored big-endian in bytes 3 and 4: 1000 is 0x03E8, so 0x03 goes
    // first and 0xE8 second.
    content[page + 3] = static_cast<char>(kPointers >> 8U);
    content[page + 4] = static_cast<char>(kPointers & 0xFFU);
    // The pointers fill bytes 8 to 2008 of the page. Cells are laid from the page's end towards
    // its start, so the large cell is not overwritten.
    for (std::size_t pointer = 0; pointer < kPointers; ++pointer)
        content.replace(page + 8 + 2 * pointer, 2, cell);
    return content;
}

TEST(Storage, ACraftedPageOfRepeatedCellsIsReadOnceAndWithinItsBudget) {
    const TempFolder folder;
    const std::string crafted = repeatedCells(folder);
    const platform::FoundRows once = platform::readSavedPages(crafted, {});
    // A thousand pointers lead to the same cell, and it must count once. Reading it anew for each
    // would mean about 30 megabytes for a file of a few pages.
    ASSERT_EQ(once.rows.size(), 1);
    EXPECT_EQ(once.rows[0].state, platform::RowState::Sound);
    EXPECT_FALSE(once.cutShort);

    // The budget of 10000 bytes is less than the one value of 30002. The row is dropped whole
    // rather than returned in part, and the flag says that the reading stopped early.
    const platform::FoundRows cut = platform::readSavedPages(crafted, {}, {.bytes = 10000});
    EXPECT_TRUE(cut.rows.empty());
    EXPECT_TRUE(cut.cutShort);

    platform::replaceFile(folder.path() / "prefs.db", crafted);
    const Preferences preferences(folder.path() / "prefs.db", savedValueReads);
    EXPECT_TRUE(preferences.movedAside());
    // The 30000 letters and the two quotes around them.
    EXPECT_EQ(preferences.getString("big").size(), 30002);
}

TEST(Storage, AFullDiskKeepsTheSavesInMemoryAndTheReserveLetsTheNextSaveThrough) {
    using namespace std::chrono_literals;
    // At 80002 bytes, far more than could fit into pages that the store already has, so this save
    // needs new room.
    const std::string levels = '"' + std::string(80000, 'l') + '"';
    for (const auto shortage :
         {FullDisk::Shortage::Disk, FullDisk::Shortage::Quota, FullDisk::Shortage::FileSize}) {
        SCOPED_TRACE(static_cast<int>(shortage));
        const TempFolder folder;
        const auto file = folder.path() / "prefs.db";
        {
            // Declared before the store, so the shortage outlasts it, and ended with this block,
            // so the last start below runs on an ordinary disk.
            const FullDisk disk(shortage);
            Preferences preferences(file, savedValueReads);
            ASSERT_TRUE(platform::isFile(preferences.reserveFile()));

            disk.leaveRoom(folder.path(), 0);
            preferences.setString("levels", levels);
            EXPECT_NO_THROW(preferences.flush());
            EXPECT_FALSE(platform::isFile(preferences.reserveFile()));
            // Asking also marks it as told, which is why the same question on the next line gets
            // the opposite answer.
            EXPECT_TRUE(preferences.outOfSpaceUntold());
            EXPECT_FALSE(preferences.outOfSpaceUntold()) << "the player is told once";

            // Takes away whatever room the reserve left over. With the reserve spent, the next
            // flush has nothing more to give up and must throw.
            disk.leaveRoom(folder.path(), 0);
            preferences.setString("coins", coins(5));
            EXPECT_THROW(preferences.flush(), platform::DatabaseError);
            preferences.tick(Preferences::kLongestRetry);
            // With no time to wait, this returns at once with the keys that are still unsaved. The
            // levels are not among them: the reserve let them through.
            EXPECT_EQ(preferences.flushBeforeQuit(0ms).keys, std::vector<std::string>{"coins"});
            EXPECT_EQ(preferences.getString("coins"), coins(5));

            // One mebibyte of room. The first tick below makes a retry due and so writes the
            // coins; the second lets the interval of the copy pass, after which the reserve is
            // back.
            disk.leaveRoom(folder.path(), 1 << 20);
            preferences.tick(Preferences::kLongestRetry);
            preferences.tick(Preferences::kCopyInterval);
            EXPECT_TRUE(platform::isFile(preferences.reserveFile())) << "taken back once there is room";
        }
        const Preferences reopened(file, savedValueReads);
        EXPECT_EQ(reopened.getString("coins"), coins(5));
        EXPECT_EQ(reopened.getString("levels"), levels);
        EXPECT_TRUE(reopened.unsavedInLastRun().empty()) << "written after all";
    }
}

TEST(Storage, AFileThatASlowDiskKeepsFromBeingCheckedStaysInPlaceUntoldAndOpensLater) {
    using namespace std::chrono_literals;
    // Some 40 pages, each read of which takes a tenth of a second: no check gets through them in its second.
    const std::string levels = '"' + std::string(40 * kPage, 'l') + '"';
    using Opened = FullDisk::Opened;
    // At a tenth of a second each, 40 pages take about four seconds, against the one second that a
    // check has. The slowness is applied to different openings of the file, so that each stage of
    // a start is held up in turn.
    const struct {
        const char* slow;
        Opened opened;
        bool largerThanAnyStore;
    } cases[]{
        {"every read", Opened::Any, false},
        // As when another program's lock has held the check up for most of its second.
        {"the check alone", Opened::ForWriting, false},
        {"the reading of the rows after the check", Opened::ForReading, false},
        // Never read to its end however fast the disk: it is not trusted.
        {"every read of a store larger than the budget", Opened::Any, true},
    };
    for (const auto& [slow, opened, largerThanAnyStore] : cases) {
        SCOPED_TRACE(slow);
        const TempFolder folder;
        const auto file = folder.path() / "prefs.db";
        playedOnce(file, "levels", levels);
        if (largerThanAnyStore) {
            Database database(file, Database::Access::Create);
            database.execute("CREATE TABLE other (content)");
            // The blob alone is as large as the whole budget for reading, so the store with its
            // other pages is larger. No speed of the disk can then complete the check, and the
            // file is moved aside.
            database.execute("INSERT INTO other VALUES (zeroblob(?))",
                             {static_cast<std::int64_t>(platform::ReadBudget{}.bytes)});
        }
        const FullDisk disk;
        disk.readSlowly(folder.path(), 100ms, opened);
        Preferences preferences(file, savedValueReads);
        EXPECT_EQ(preferences.getString("levels"), levels);
        EXPECT_EQ(preferences.movedAside().has_value(), largerThanAnyStore);
        if (largerThanAnyStore)
            continue;
        EXPECT_TRUE(preferences.openFailure());
        EXPECT_FALSE(preferences.recovery()) << "nothing is told as lost or damaged";
        EXPECT_FALSE(preferences.lostAny());

        // The disk is fast again from here, so the flush below can open the store late, finish the
        // check and write both the old and the new value.
        disk.readSlowly(folder.path(), 0ms);
        preferences.setString("coins", coins(1));
        preferences.flush();
        EXPECT_FALSE(preferences.openFailure()) << "opened late";
        EXPECT_TRUE(platform::setAside(file, platform::SaveFile::kMovedAsideSuffix).empty());
        const Preferences reopened(file, savedValueReads);
        EXPECT_FALSE(reopened.recovery());
        EXPECT_EQ(reopened.getString("levels"), levels);
        EXPECT_EQ(reopened.getString("coins"), coins(1));
    }
}

/// A store with the coins in it, closed, in a folder where that user may write.
fs::path storeOfNobody(const TempFolder& folder) {
    fs::path file = folder.path() / "prefs.db";
    playedOnce(file, "coins", coins(1));
    // Changing the owner takes the superuser's rights, so these tests need them. Files made by the
    // run above belong to the superuser and would otherwise be closed to the other user.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
    // The folder changes hands too, since a log or an index can be made, deleted or replaced only
    // by a user who may write to the folder.
    EXPECT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
    return file;
}

// Asks for the user who runs the process. The superuser would get a yes whatever the mode bits
// say, so the answer means something only after becomeNobody().
bool mayWrite(const fs::path& file) {
    return ::access(file.c_str(), W_OK) == 0;
}

// A run on a store that may not be written leaves SQLite's index of the log, and its log, as unwritable as
// the store.
TEST(Storage, AStoreThatMayNotBeWrittenIsToldAtTheStartAndSavesOnceItMayBe) {
    const TempFolder folder;
    const fs::path file = storeOfNobody(folder);
    runDeathTestsAfresh();
    const auto playAsNobody = [&] {
        becomeNobody();
        // Expectations that fail in the child of a death test do not reach the parent. The child
        // therefore collects its complaints as text, prints them and turns them into its exit
        // code.
        std::string wrong;
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        {
            Preferences preferences(file, savedValueReads);
            if (preferences.getString("coins") != coins(1))
                wrong += "the coins are not read; ";
            // The first question must get a yes and the second a no, since asking marks it as
            // told.
            if (!preferences.savingRefusedUntold() || preferences.savingRefusedUntold())
                wrong += "not told once at the start; ";
            preferences.setString("coins", coins(2));
            try {
                preferences.flush();
                // Reached only if the flush returned, which it must not do while the store is
                // read-only.
                wrong += "saved; ";
            } catch (const platform::DatabaseError&) {
                // Refused, as told.
            }
        }
        // Checks the state that the rest depends on: the first run has left an index that this
        // user cannot write, and the second run has to save in spite of it.
        if (mayWrite(file.string() + "-shm"))
            wrong += "no unwritable index is left; ";
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        {
            Preferences preferences(file, savedValueReads);
            preferences.setString("coins", coins(3));
            try {
                preferences.flush();
            } catch (const platform::DatabaseError& error) {
                wrong += std::string("refused once the store may be written: ") + error.what() + "; ";
            }
            // Once the file may be written, a refusal must not be reported on the strength of the
            // old index.
            if (preferences.savingRefusedUntold())
                wrong += "told though it saves; ";
        }
        if (Preferences(file, savedValueReads).getString("coins") != coins(3))
            wrong += "the coins are not saved; ";
        std::fputs(wrong.c_str(), stderr);
        std::_Exit(wrong.empty() ? 0 : 1);
    };
    EXPECT_EXIT(playAsNobody(), testing::ExitedWithCode(0), "");
}

TEST(Storage, AnUnwritableLogThatHoldsTheLastSaveIsReadAndKept) {
    const TempFolder folder;
    const fs::path file = killedWhileSaving(folder);
    const fs::path log = file.string() + "-wal";
    for (const auto& entry : fs::directory_iterator(folder.path()))
        ASSERT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
    // Only the log becomes read-only; the store beside it can still be written. Its last save,
    // coins 2, is in the log and nowhere else.
    fs::permissions(log, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto openAsNobody = [&] {
        becomeNobody();
        const bool read = Preferences(file).getInt("coins") == 2;
        // The unnamed store above is closed by the end of its own statement, so the size is taken
        // after the close. A log of no length would mean that the last save had been thrown away
        // or moved.
        std::_Exit(read && platform::fileSize(log).value_or(0) > 0 ? 0 : 1);
    };
    EXPECT_EXIT(openAsNobody(), testing::ExitedWithCode(0), "") << "the save in the log is read, and stays";
    std::error_code gone;
    // The overload with an error code does not throw, so a log that is no longer there does not
    // end the test at this point.
    fs::permissions(log, fs::perms::owner_write, fs::perm_options::add, gone);
    EXPECT_EQ(Preferences(file).getInt("coins"), 2);
}

TEST(Storage, AnUnwritableIndexThatAnotherProgramHoldsIsLeftAsItIs) {
    const TempFolder folder;
    const fs::path file = storeOfNobody(folder);
    const fs::path index = file.string() + "-shm";
    // Open, whatever its mode bits say: the superuser passes them by.
    const OtherProgram other(file, {"BEGIN", "SELECT count(*) FROM prefs"});
    ASSERT_TRUE(platform::isFile(index));
    fs::permissions(index, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The inode number tells whether it is still the same file: an index that was deleted and made
    // again under its old name would have a new one, and the other program would go on using the
    // old.
    struct stat before {};
    ASSERT_EQ(::stat(index.c_str(), &before), 0);
    runDeathTestsAfresh();
    const auto openAsNobody = [&] {
        becomeNobody();
        { const Preferences preferences(file, savedValueReads); }
        struct stat after {};
        std::_Exit(::stat(index.c_str(), &after) == 0 && after.st_ino == before.st_ino &&
                           platform::isFile(file.string() + "-wal")
                       ? 0
                       : 1);
    };
    EXPECT_EXIT(openAsNobody(), testing::ExitedWithCode(0), "") << "the index and log that it uses stay";
}

TEST(Storage, AFifoInTheFilesOrTheLogsPlaceIsRefusedAtOnceAndSaidAsWhatItIs) {
    for (const char* ending : {"", "-wal"}) {
        SCOPED_TRACE(ending);
        const TempFolder folder;
        const auto file = folder.path() / "prefs.db";
        playedOnce(file, "coins", coins(3));
        // The next start's last good copy holds the coins.
        { const Preferences next(file, savedValueReads); }
        fs::remove(file.string() + ending);
        // For the log's turn there may have been no file to remove, which fs::remove takes without
        // an error. Either way the FIFO now has the name to itself.
        ASSERT_EQ(mkfifo((file.string() + ending).c_str(), 0600), 0);
        // Opening or reading a FIFO would wait for a writer for good.
        alarm(60);
        const Preferences preferences(file, savedValueReads);
        // Calls off the alarm. Had the opening hung, the signal would have ended the whole test
        // program after a minute instead of leaving it waiting.
        alarm(0);
        ASSERT_TRUE(preferences.openFailure());
        EXPECT_NE(preferences.openFailure()->find("is a FIFO"), std::string::npos)
            << *preferences.openFailure();
        // The value comes from the last good copy, in both cases. The FIFO is named as the reason,
        // and the report must not speak of damage.
        EXPECT_EQ(preferences.getString("coins"), coins(3));
        ASSERT_TRUE(preferences.recovery());
        EXPECT_EQ(preferences.recovery()->unreadable, "prefs.db" + std::string(ending) + " is a FIFO");
        for (const std::string& line : preferences.lossReport())
            EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
    }
}

TEST(Storage, AStoreThatCannotBeOpenedPlaysFromMemoryAndKeepsTheNoteOfWhatTheLastRunLost) {
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    platform::replaceFile(file.string() + ".unsaved", "UserData\n");
    // A folder under the store's name cannot be opened as a file, so each attempt to open or save
    // fails for as long as this object stands.
    const FolderInItsPlace keptOut(file);
    {
        Preferences preferences(file, savedValueReads);
        ASSERT_TRUE(preferences.openFailure());
        EXPECT_EQ(preferences.unsavedInLastRun(), std::vector<std::string>{"UserData"});
        preferences.setString("coins", coins(1));
        EXPECT_THROW(preferences.flush(), platform::DatabaseError);
        EXPECT_EQ(preferences.getString("coins"), coins(1));
    }
    // The note was shown through unsavedInLastRun(), but nobody confirmed it with toldOfLosses(),
    // so it stays for a later start.
    EXPECT_TRUE(platform::isFile(file.string() + ".unsaved"));
}

TEST(Storage, ATripToTheBackgroundWaitsOutALockOnAThreadOfItsOwn) {
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    Preferences preferences(file, savedValueReads);
    Database other(file, Database::Access::Create);
    // Takes the lock for writing and still lets others read. The save must wait for it, on another
    // thread, because this one has to come back to release it.
    other.execute("BEGIN IMMEDIATE");
    preferences.setString("coins", coins(7));
    // It returns while this thread still holds the lock: the frame goes on.
    preferences.flushInBackground();
    // No result can be there yet, as the lock is still held. If flushInBackground() waited for the
    // lock itself, the test would not get this far.
    EXPECT_FALSE(preferences.backgroundResult());
    other.execute("ROLLBACK");
    std::optional<platform::Unsaved> result;
    // The result is polled as a frame of the game would do it, and the loop ends when the
    // background save reports, whether it worked or not.
    while (!result) {
        std::this_thread::yield();
        result = preferences.backgroundResult();
    }
    EXPECT_TRUE(result->keys.empty()) << result->reason;
    EXPECT_EQ(Preferences(file, savedValueReads).getString("coins"), coins(7));
}

TEST(Storage, AnotherProgramThatOpensAndClosesTheStoreLeavesTheGamesLockAndTheNextSaveSurvivesAKill) {
    const TempFolder folder;
    const auto file = folder.path() / "prefs.db";
    {
        // A store that has been played, so that its start has bytes to read.
        Preferences played(file);
        played.setInt("coins", 5);
        played.flush();
    }
    // POSIX record locks belong to a process and are dropped when it closes any descriptor of the
    // file. A start that reads the file directly beside SQLite could lose its lock that way, and
    // only another process can notice.
    GameInAProcess game(file);
    ASSERT_TRUE(game.opened());
    {
        // As the sqlite3 shell or a backup tool does: the last to close the store writes its log into it and
        // deletes it.
        Database other(file, Database::Access::Create);
        other.query("SELECT count(*) FROM prefs", {}, [](const platform::SqlRow&) {});
    }
    // SQLite deletes the log when the last user closes the store. A log that is still here shows
    // that the other program saw the game's lock and did not take itself for the last.
    EXPECT_TRUE(platform::isFile(file.string() + "-wal")) << "the game's lock held the log in place";
    ASSERT_TRUE(game.save(6));
    game.kill();
    // The game was killed right after its answer, so 6 can come only from the log. Had that been
    // deleted under the running game, the save would have gone into a file without a name.
    EXPECT_EQ(Preferences(file).getInt("coins"), 6);
}

TEST(Storage, ALinkedStoreKeepsTheKilledGamesLastSaveInTheTargetsLogAndSaysWhyNothingIsSaved) {
    const TempFolder folder;
    const fs::path elsewhere = folder.path() / "elsewhere";
    const fs::path target = elsewhere / "prefs.db";
    fs::create_directories(elsewhere);
    {
        Preferences earlier(target);
        earlier.setInt("coins", 4321);
        earlier.flush();
    }
    {
        // The braces end the child with a kill, so the 5000 stays in the target's log while the
        // target itself holds 4321.
        GameInAProcess killed(target);
        ASSERT_TRUE(killed.save(5000));
    }
    ASSERT_TRUE(platform::isFile(target.string() + "-wal"));
    // The index is made again by whatever opens the store next, and must not be made here.
    fs::remove(target.string() + "-shm");
    // Taken after the index is removed, so an index made anew by the linked store would count as a
    // change.
    const auto before = contentOf(elsewhere);
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    fs::create_symlink(target, data / "prefs.db");
    {
        Preferences linked(data / "prefs.db");
        // The value of the log beside the target and not of the target alone, so it is read
        // through the link although the store refuses to open there.
        EXPECT_EQ(linked.getInt("coins"), 5000);
        ASSERT_TRUE(linked.openFailure());
        const auto report = linked.lossReport();
        EXPECT_TRUE(std::ranges::any_of(report, [](const std::string& line) {
            return line.find("prefs.db is a symbolic link") != std::string::npos;
        })) << (report.empty() ? "" : report.front());
        EXPECT_FALSE(linked.lostAny());
        linked.setInt("coins", 5001);
        EXPECT_THROW(linked.flush(), platform::DatabaseError);
        // At the quit the value is still unsaved and is named as such, rather than dropped in
        // silence.
        EXPECT_EQ(linked.flushBeforeQuit().keys, std::vector<std::string>{"coins"});
    }
    EXPECT_EQ(contentOf(elsewhere), before) << "nothing was written over the target or beside it";
    EXPECT_TRUE(fs::is_symlink(data / "prefs.db"));
}

TEST(Storage, NoWriteFollowsALinkPlantedInTheDataFolder) {
    const struct {
        // The name that a link is planted under. In the first case it is a draft's name while the
        // write is for prefs.db.unsaved, so the link lies in the path of the replacement and not
        // at its end.
        const char* planted;
        std::function<void(const fs::path& data)> write;
        /// Whether the write goes ahead, past the link, or is refused.
        bool written;
    } cases[] = {
        {"prefs.db.unsaved.draft",
         [](const fs::path& data) { platform::replaceFile(data / "prefs.db.unsaved", "coins\n"); }, true},
        {"analytics.txt",
         [](const fs::path& data) { platform::appendToFile(data / "analytics.txt", "start\n"); }, false},
        {"prefs.db.reserve",
         [](const fs::path& data) { platform::reserveSpace(data / "prefs.db.reserve", 4096); }, false},
        {"lock", [](const fs::path& data) { const platform::FolderLock lock(data); }, false},
    };
    for (const auto& each : cases) {
        // A link to nothing matters as well: opening it to create a file would make the target,
        // outside the data folder.
        for (const bool targetExists : {true, false}) {
            SCOPED_TRACE(std::string(each.planted) + (targetExists ? " to a file" : " to nothing"));
            const TempFolder folder;
            const fs::path data = folder.path() / "data";
            const fs::path outside = folder.path() / "precious";
            fs::create_directories(data);
            if (targetExists)
                platform::replaceFile(outside, "kept");
            fs::create_symlink(outside, data / each.planted);
            bool written = true;
            try {
                each.write(data);
            } catch (const std::exception&) {
                // A refusal shows itself as an exception, whichever of the functions was called.
                written = false;
            }
            EXPECT_EQ(written, each.written);
            EXPECT_EQ(platform::readFile(outside),
                      targetExists ? std::optional<std::string>("kept") : std::nullopt);
            // The note is written all the same, in the data folder.
            if (each.written) {
                // The write that goes ahead must end up under its own name in the data folder,
                // with the link's target left as it was.
                EXPECT_EQ(platform::readFile(data / "prefs.db.unsaved"), "coins\n");
            }
        }
    }
}

} // namespace
} // namespace tavorin::test
