// Makes what SQLite appends to a write-ahead log durable within moments, on a thread of its own. With the
// store's synchronous = NORMAL, SQLite syncs the log only at a checkpoint, which may be a minute away, and a
// sync on each commit would make a frame wait for the disk.
#pragma once

#include <chrono>
#include <memory>

namespace tavorin::platform {

/// A log that SQLite has open, from its open to its close. It holds a descriptor of its own on the log for
/// that long, or longer, to sync through: the log carries none of SQLite's locks, so that descriptor's close
/// cannot cancel one, and the log's name becomes durable with the first sync, by a sync of its folder.
class SyncedLog {
public:
    /// A write reaches the disk at most this long after it was made, and the sync's own time.
    static constexpr std::chrono::milliseconds kLongestWait{250};

    /// Nothing is synced where the log cannot be opened again.
    explicit SyncedLog(const char* path);
    /// A write that is not yet synced still is, soon after.
    ~SyncedLog();
    SyncedLog(const SyncedLog&) = delete;
    SyncedLog& operator=(const SyncedLog&) = delete;

    /// After each write: the log is synced within the longest wait.
    void written();

    struct Entry;

private:
    std::shared_ptr<Entry> mEntry;
};

/// The call that makes a file's data durable, for tests that watch the syncs: fdatasync unless replaced.
using SyncCall = int (*)(int descriptor);
void syncLogsThrough(SyncCall call);

/// Waits until every write made to an open log so far is synced, or the time is up; whether they are.
bool logsSyncedWithin(std::chrono::milliseconds patience);

} // namespace tavorin::platform
