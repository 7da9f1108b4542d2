// The key-value store that holds all saved state.
#pragma once

#include "platform/storage/Database.h"
#include "platform/storage/LogSync.h"
#include "platform/storage/Reserve.h"
#include "platform/storage/StoreDoor.h"

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace tavorin::platform {

class BackgroundWriter;

/// What a save before leaving could not write, and why.
struct Unsaved {
    std::vector<std::string> keys;
    std::string reason;

    /// A line for the log: the keys and the reason.
    std::string message() const;
};

/// What the owner of a key's record makes of it at a late open, from the file's version, which differs from
/// what was read at the start, and the value that the game holds now, if any: the value to keep.
using LateMerge = std::function<SqlValue(const SqlValue& file, const SqlValue* held)>;

/// Entries are read once and kept in memory; changes reach the file with flush(), in order, through one
/// writer at a time. Every open of the file, at the start or late, goes through its door, which checks,
/// recovers, notes and tells alike. Every row is written with its save's sequence and a checksum, and is
/// checked when it is read back. Beside the file it keeps a last good copy, which rebuilds what a damaged
/// file has lost, and a reserve of disk space that it gives up when there is no room, so that the saves at a
/// quit still find it.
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

    /// A file whose structure or rows do not check out is rebuilt beside itself from the versions of each
    /// entry that the file, its log and the last good copy still hold, and then moved aside. A file that
    /// cannot be opened at all, say on a full disk, or that another program's lock or a slow disk kept from
    /// being checked, leaves the entries that can be read in memory, and every save tries to open it again,
    /// keeping the changes made meanwhile. The check tells whether a value reads as its key's record.
    explicit Preferences(const std::filesystem::path& file, RecordCheck check = {}, Reserve::Room room = {});
    Preferences(Preferences&&) noexcept;
    Preferences& operator=(Preferences&&) = delete;
    /// Waits for a copy or a save that is still being written, which ends by its deadline.
    ~Preferences();

    bool has(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string value);

    /// When the file opens late, a key whose version there differs from what was read at the start goes
    /// through its merge, if it has one, whether the game changed it or not; what comes out is saved unless
    /// it is the file's. A key without one keeps the game's change, or else the file's version.
    void mergeAtLateOpen(std::string key, LateMerge merge);
    /// Once a late open has merged every key, and before its save: what the owners change then goes with it.
    void afterLateMerges(std::function<void()> settle) { mAfterLateMerges = std::move(settle); }

    /// Once it has returned, the changes survive a kill, and reach the disk as the durability asks: the
    /// soonest that any flush of them asked for, where an earlier one left them pending. When it throws
    /// DatabaseError they stay pending, among them while a save of a trip to the background still waits for
    /// the file.
    void flush(Durability durability = Durability::Soon);

    /// Once a frame, with the real seconds that it took: tries a failed save again when its wait is over, and
    /// starts to renew the last good copy when it is due. The copy is written on a thread of its own, through
    /// a connection of its own, so that no frame waits for it.
    void tick(double elapsed);

    /// For a normal quit: flushes, waiting out another program's lock for at most as long as given in all,
    /// and gives the keys that it could not write, with the reason. The next start reports them in
    /// unsavedInLastRun(), unless a later flush has written them.
    Unsaved flushBeforeQuit(std::chrono::milliseconds patience = kLeavingPatience);

    /// For a trip to the background, which may end in a quit without a word: flushes at once, and what a
    /// lock keeps out is written by a thread of its own that waits it out as a quit would, noted for the next
    /// start until it is written. No frame waits.
    void flushInBackground(std::chrono::milliseconds patience = kLeavingPatience);
    /// What the saves handed to that thread could not write, once it has ended.
    std::optional<Unsaved> backgroundResult();

    /// Where a damaged file went at opening, if there was one.
    const std::optional<std::filesystem::path>& movedAside() const { return mDoor.movedAside(); }
    /// Where the entries came from, when the file did not check out, until the player has been told.
    const std::optional<Recovery>& recovery() const { return mDoor.recovery(); }
    /// What the last run could not write before it ended, until the player has been told.
    const std::vector<std::string>& unsavedInLastRun() const { return mDoor.unsavedInLastRun(); }
    /// Why the file could not be opened, while it cannot.
    const std::optional<std::string>& openFailure() const { return mDoor.openFailure(); }
    /// Changes wait for a later save, or for the writer of a trip to the background: not all is in the file.
    bool pending() const { return !mPending.empty() || mBackground; }
    /// The disk has run out of room for a save, and the reserve has not been taken back since.
    bool outOfSpace() const { return mReserve.outOfRoom(); }
    /// Whether the disk is out of space for the first time that this asks in a run: the player is told once.
    bool outOfSpaceUntold() { return mReserve.outOfRoomUntold(); }
    /// Whether saves are refused, for the first time that this asks in a run, for another reason than a lock
    /// or a full disk: the file may not be written, or cannot be opened. The player is told once.
    bool savingRefusedUntold() { return mRefused && !std::exchange(mRefusedTold, true); }
    bool savingRefused() const { return mRefused.has_value(); }
    /// Saved state may be missing or older than it was: recovered with gaps, or not written by the last run.
    bool lostAny() const { return (recovery() && recovery()->incomplete()) || !unsavedInLastRun().empty(); }
    /// Lines that say where a recovered state came from, what is missing or older, and what the last run
    /// could not write; none when nothing happened.
    std::vector<std::string> lossReport() const;
    /// The player has been told what lossReport() says. Until then it is noted beside the store, so that a
    /// start that ends before the player hears of a loss leaves it to the next one to tell.
    void toldOfLosses();
    /// An open, at the start or late, has found what the player has not been told yet.
    bool lossesUntold() const { return mDoor.findingsUntold(); }
    /// From now on, a late open that finds what the player is to be told hands lossReport() to the reporter,
    /// as the start's report is said.
    void reportLateOpens(std::function<void(const std::vector<std::string>& lines)> reporter) {
        mLateReporter = std::move(reporter);
    }

    std::filesystem::path copyFile() const { return mDoor.copyFile(); }
    std::filesystem::path reserveFile() const { return mDoor.path().string() + ".reserve"; }

private:
    using Entries = std::map<std::string, SqlValue, std::less<>>;

    /// Opens the file, or takes what can be read while it cannot be opened; whether it found what the player
    /// is to be told.
    bool open();
    /// Opens the file that could not be opened before, and merges what it holds with the changes made
    /// meanwhile. Throws DatabaseError when it still cannot be opened.
    void openLate();
    /// Waits for another program's lock until the deadline, in all, a late open included. Returns why it
    /// failed, if it did; the changes then stay pending.
    std::optional<std::string> flushWithin(std::chrono::steady_clock::time_point deadline);
    /// What is left of a quit's patience, while one flushes; none for a frame.
    std::chrono::milliseconds patienceLeft() const;
    /// The pending changes as one save, with a sequence above every earlier one.
    std::vector<SavedRow> takePending();
    void write(const std::vector<SavedRow>& save);
    void set(std::string_view key, SqlValue value);
    void failed(const DatabaseError& error);
    /// Takes in what the background writer did, once it has ended.
    std::optional<Unsaved> settleBackground();
    /// Does the work, and once more when it fails for want of room and the reserve could be given up.
    void withRoom(const std::function<void()>& work);
    /// Whether a copy may be made now: then the next one is due a minute after it.
    bool copyMayStart();
    void renewCopy();
    void startCopy();
    void finishCopy();
    void noteUnsaved(const std::vector<std::string>& keys);

    StoreDoor mDoor;
    Reserve mReserve;
    Entries mEntries;
    /// As the entries were read from the saves, before any change.
    Entries mRead;
    std::set<std::string, std::less<>> mPending;
    Durability mPendingDue = Durability::WhenConvenient;
    std::map<std::string, LateMerge, std::less<>> mMerges;
    std::function<void()> mAfterLateMerges;
    /// The keys that a late open's merges have set, while they run.
    std::optional<std::set<std::string, std::less<>>> mMerged;
    /// Why saves are refused, for another reason than a lock or a full disk, until one goes through.
    std::optional<std::string> mRefused;
    bool mRefusedTold = false;
    /// Until when a flush may wait for a lock: set only while a quit or a trip to the background flushes.
    std::optional<std::chrono::steady_clock::time_point> mWaitUntil;
    /// The sequence of the newest save, of this run or any before it.
    std::int64_t mLastSequence = 0;

    double mRetryWait = kFirstRetry;
    double mUntilRetry = 0;
    bool mChangedSinceCopy = false;
    double mSinceCopy = 0;
    std::future<void> mCopying;
    bool mUnsavedNoted = false;
    /// While it lives, it is the one writer: the frames' saves wait for it.
    std::unique_ptr<BackgroundWriter> mBackground;
    std::optional<Unsaved> mBackgroundResult;
    std::function<void(const std::vector<std::string>&)> mLateReporter;
};

} // namespace tavorin::platform
