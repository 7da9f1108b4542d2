// The key-value store that holds all saved state.
#pragma once

#include "platform/storage/Database.h"
#include "platform/storage/Recovery.h"

#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <set>

namespace tavorin::platform {

/// What a save before leaving could not write, and why.
struct Unsaved {
    std::vector<std::string> keys;
    std::string reason;

    /// A line for the log: the keys and the reason.
    std::string message() const;
};

/// Entries are read once and kept in memory; changes reach the file with flush(). Beside the file it keeps a
/// last good copy, which rebuilds what a damaged file has lost.
class Preferences {
public:
    /// How often, at most, the last good copy follows the changes.
    static constexpr double kCopyInterval = 60;
    /// A failed save is tried again after this, then after twice as long each time, up to the longest wait.
    static constexpr double kFirstRetry = 0.1;
    static constexpr double kLongestRetry = 2;
    /// How long a save waits out another program's lock when the game is left: long enough for a brief look
    /// at the file, short enough for a player who has closed the game.
    static constexpr std::chrono::milliseconds kLeavingPatience{3000};

    /// A file that is no usable database is moved aside, and a new one is built from what it and the last
    /// good copy still hold. Throws DatabaseError when even that is impossible.
    explicit Preferences(const std::filesystem::path& file);
    Preferences(Preferences&&) = default;
    Preferences& operator=(Preferences&&) = delete;
    /// Waits for a copy that is still being written.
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

    /// For a normal quit, or a trip to the background that may end in one: flushes, waiting out another
    /// program's lock for as long as given, and gives the keys that it could not write, with the reason. The
    /// next start reports them in unsavedInLastRun(), unless a later flush has written them.
    Unsaved flushBeforeQuit(std::chrono::milliseconds patience = kLeavingPatience);

    /// Where a damaged file went at opening, if there was one.
    const std::optional<std::filesystem::path>& movedAside() const { return mMovedAside; }
    /// Where the entries of a damaged file came from.
    const std::optional<Recovery>& recovery() const { return mRecovery; }
    /// What the last run could not write before it ended.
    const std::vector<std::string>& unsavedInLastRun() const { return mUnsavedInLastRun; }
    /// Saved state may be missing or older than it was: recovered with gaps, or not written by the last run.
    bool lostAny() const { return (mRecovery && mRecovery->incomplete()) || !mUnsavedInLastRun.empty(); }
    /// Lines that say where a recovered state came from and what the last run could not write; none when
    /// nothing happened.
    std::vector<std::string> lossReport() const;

    std::filesystem::path copyFile() const { return mFile.string() + ".good"; }

private:
    /// Returns why it failed, if it did; the changes then stay pending.
    std::optional<std::string> flushWithin(std::chrono::milliseconds patience);
    void open();
    void restore(Recovery recovery);
    void set(std::string_view key, SqlValue value);
    /// Whether a copy may be made now: then the next one is due a minute after it.
    bool copyMayStart();
    void renewCopy();
    void startCopy();
    void finishCopy();
    bool inMemory() const { return mFile == Database::kInMemory; }
    std::filesystem::path unsavedFile() const { return mFile.string() + ".unsaved"; }

    std::filesystem::path mFile;
    std::optional<Database> mDatabase;
    std::map<std::string, SqlValue, std::less<>> mEntries;
    std::set<std::string> mPending;
    std::optional<std::filesystem::path> mMovedAside;
    std::optional<Recovery> mRecovery;
    std::vector<std::string> mUnsavedInLastRun;

    double mRetryWait = kFirstRetry;
    double mUntilRetry = 0;
    bool mChangedSinceCopy = false;
    double mSinceCopy = 0;
    std::future<void> mCopying;
    bool mUnsavedNoted = false;
};

} // namespace tavorin::platform
