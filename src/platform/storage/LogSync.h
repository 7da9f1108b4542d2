// Makes what SQLite commits to a write-ahead log durable within moments, on a thread of its own. With the
// store's synchronous = NORMAL, SQLite syncs the log only at a checkpoint, which may be a minute away, and a
// sync on each commit would make a frame wait for the disk.
#pragma once

#include <chrono>
#include <memory>

namespace tavorin::platform {

/// How soon a commit has to reach the disk.
enum class Durability {
    /// Within the longest wait: anything that the player would miss after a power cut.
    Soon,
    /// Within the lazy wait, or sooner with a commit that is due soon: what only steps a countdown, which a
    /// power cut may then set back by a few seconds.
    WhenConvenient,
};

/// A log that SQLite has open, from its open to its close. It holds a descriptor of its own on the log for
/// that long, or longer, to sync through: the log carries none of SQLite's locks, so that descriptor's close
/// cannot cancel one, and the log's name becomes durable with the first sync, by a sync of its folder.
class SyncedLog {
public:
    /// A commit due soon reaches the disk at most this long after it was made, and the sync's own time; one
    /// made while a sync is under way waits for that sync to end as well.
    static constexpr std::chrono::milliseconds kLongestWait{250};
    /// The same for a commit that is due when convenient.
    static constexpr std::chrono::milliseconds kLazyWait{5000};

    /// Nothing is synced where the log cannot be opened again.
    explicit SyncedLog(const char* path);
    /// A commit that is not yet synced still is, soon after.
    ~SyncedLog();
    SyncedLog(const SyncedLog&) = delete;
    SyncedLog& operator=(const SyncedLog&) = delete;

    /// At each write: the next commit on this thread is this log's. Takes no lock and wakes nobody.
    void written();

    struct Entry;

private:
    std::shared_ptr<Entry> mEntry;
};

/// Once SQLite has committed a transaction on this thread, every frame of it written: the log that it wrote,
/// if any, is synced with this thread's durability. The syncer hears of nothing else.
void logCommitted();

/// While it lives, the commits made on this thread have that durability; where none lives, they are due soon.
class CommitsDue {
public:
    explicit CommitsDue(Durability durability);
    ~CommitsDue();
    CommitsDue(const CommitsDue&) = delete;
    CommitsDue& operator=(const CommitsDue&) = delete;

private:
    Durability mOuter;
};

/// The call that makes a log's data, or its folder's names, durable, for tests that watch the syncs:
/// fdatasync for a log and fsync for its folder unless replaced.
using SyncCall = int (*)(int descriptor);
void syncLogsThrough(SyncCall call);

/// Waits until every commit made to an open log so far is synced, or the time is up; whether they are.
bool logsSyncedWithin(std::chrono::milliseconds patience);

} // namespace tavorin::platform
