// The key-value store that holds all saved state.
#pragma once

#include "platform/storage/Database.h"
#include "platform/storage/Recovery.h"

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace tavorin::platform {

/// What a save before leaving could not write, and why.
struct Unsaved {
    std::vector<std::string> keys;
    std::string reason;

    /// A line for the log: the keys and the reason.
    std::string message() const;
};

/// Entries are read once and kept in memory; changes reach the file with flush(). Every row is written with
/// its save's sequence and a checksum, and is checked when it is read back. Beside the file it keeps a last
/// good copy, which rebuilds what a damaged file has lost, and a reserve of disk space that it gives up when
/// the disk is full, so that the saves at a quit still find room.
class Preferences {
public:
    /// How often, at most, the last good copy follows the changes, and a given-up reserve is taken back.
    static constexpr double kCopyInterval = 60;
    /// A failed save is tried again after this, then after twice as long each time, up to the longest wait.
    static constexpr double kFirstRetry = 0.1;
    static constexpr double kLongestRetry = 2;
    /// How long a save waits out another program's lock when the game is left: long enough for a brief look
    /// at the file, short enough for a player who has closed the game.
    static constexpr std::chrono::milliseconds kLeavingPatience{3000};
    /// Room for the saves of a quit, and for the note of what they could not write.
    static constexpr std::uintmax_t kReserveBytes = 512 * 1024;

    /// A file whose structure or rows do not check out is moved aside, and a new one is built from the
    /// versions of each entry that the file, its log and the last good copy still hold. A file that cannot
    /// be opened at all, say on a full disk, leaves the entries that can be read in memory, and every save
    /// tries to open it again. The check tells whether a value reads as its key's record.
    explicit Preferences(const std::filesystem::path& file, RecordCheck check = {});
    Preferences(Preferences&&) = default;
    Preferences& operator=(Preferences&&) = delete;
    /// Waits for a copy or a save that is still being written.
    ~Preferences();

    bool has(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string value);

    /// Once it has returned, the changes survive a kill. When it throws DatabaseError they stay pending.
    void flush();

    /// Once a frame, with the real seconds that it took: tries a failed save again when its wait is over, and
    /// starts to renew the last good copy when it is due. The copy is written on a thread of its own, through
    /// a connection of its own, so that no frame waits for it.
    void tick(double elapsed);

    /// For a normal quit: flushes, waiting out another program's lock for as long as given, and gives the
    /// keys that it could not write, with the reason. The next start reports them in unsavedInLastRun(),
    /// unless a later flush has written them.
    Unsaved flushBeforeQuit(std::chrono::milliseconds patience = kLeavingPatience);

    /// For a trip to the background, which may end in a quit without a word: flushes at once, and what a
    /// lock keeps out is written by a thread of its own that waits it out as a quit would. No frame waits.
    void flushInBackground(std::chrono::milliseconds patience = kLeavingPatience);
    /// What the save started by flushInBackground() could not write, once it has ended.
    std::optional<Unsaved> backgroundResult();

    /// Where a damaged file went at opening, if there was one.
    const std::optional<std::filesystem::path>& movedAside() const { return mMovedAside; }
    /// Where the entries came from, when the file did not check out.
    const std::optional<Recovery>& recovery() const { return mRecovery; }
    /// What the last run could not write before it ended.
    const std::vector<std::string>& unsavedInLastRun() const { return mUnsavedInLastRun; }
    /// Why the file could not be opened, while it cannot.
    const std::optional<std::string>& openFailure() const { return mOpenFailure; }
    /// The disk has run out of room for a save, and the reserve has not been taken back since.
    bool outOfSpace() const { return mOutOfSpace; }
    /// Whether the disk is out of space for the first time that this asks in a run: the player is told once.
    bool outOfSpaceUntold() { return mOutOfSpace && !std::exchange(mOutOfSpaceTold, true); }
    /// Saved state may be missing or older than it was: recovered with gaps, or not written by the last run.
    bool lostAny() const { return (mRecovery && mRecovery->incomplete()) || !mUnsavedInLastRun.empty(); }
    /// Lines that say where a recovered state came from, what is missing or older, and what the last run
    /// could not write; none when nothing happened.
    std::vector<std::string> lossReport() const;

    std::filesystem::path copyFile() const { return mFile.string() + ".good"; }
    std::filesystem::path reserveFile() const { return mFile.string() + ".reserve"; }

private:
    /// Returns why it failed, if it did; the changes then stay pending.
    std::optional<std::string> flushWithin(std::chrono::milliseconds patience);
    /// Opens the file after checking it, rebuilding it when it does not check out. Throws when the file
    /// cannot be opened.
    void start();
    /// Opens the file when it could not be opened before, and keeps the changes made meanwhile.
    void reopen();
    void connect();
    /// Keeps the entries that can be read in memory, and tells why the file cannot be used.
    void workWithoutFile(const std::exception& error);
    void rebuild(Recovery recovery);
    void write();
    void set(std::string_view key, SqlValue value);
    void failed(const DatabaseError& error);
    void keepReserve();
    /// Does the work, and once more when it fails for want of space and the reserve could be given up.
    void withRoom(const std::function<void()>& work);
    bool giveUpReserve();
    /// Whether a copy may be made now: then the next one is due a minute after it.
    bool copyMayStart();
    void renewCopy();
    void startCopy();
    void finishCopy();
    void noteUnsaved(const std::vector<std::string>& keys);
    bool inMemory() const { return mFile == Database::kInMemory; }
    std::filesystem::path unsavedFile() const { return mFile.string() + ".unsaved"; }

    std::filesystem::path mFile;
    RecordCheck mCheck;
    std::optional<Database> mDatabase;
    std::map<std::string, SqlValue, std::less<>> mEntries;
    std::set<std::string, std::less<>> mPending;
    std::optional<std::filesystem::path> mMovedAside;
    std::optional<Recovery> mRecovery;
    std::vector<std::string> mUnsavedInLastRun;
    std::optional<std::string> mOpenFailure;
    /// The sequence of the newest save, of this run or any before it.
    std::int64_t mLastSequence = 0;

    double mRetryWait = kFirstRetry;
    double mUntilRetry = 0;
    bool mChangedSinceCopy = false;
    double mSinceCopy = 0;
    std::future<void> mCopying;
    bool mUnsavedNoted = false;
    bool mOutOfSpace = false;
    bool mOutOfSpaceTold = false;

    /// A save of a trip to the background, with the rows that it writes.
    struct Leaving {
        std::vector<SavedRow> rows;
        std::future<std::optional<std::string>> result;
    };
    std::optional<Leaving> mLeaving;
};

} // namespace tavorin::platform
