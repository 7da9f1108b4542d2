#include "platform/storage/LogSync.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tavorin::platform {

struct SyncedLog::Entry {
    Entry(int descriptor, std::string folder) : descriptor(descriptor), folder(std::move(folder)) {}
    ~Entry() { ::close(descriptor); }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    const int descriptor;
    const std::string folder;
    // The rest is the syncer's, under its mutex.
    std::uint64_t committed = 0;
    std::uint64_t synced = 0;
    bool folderSynced = false;
    bool open = true;
};

namespace {

using Entry = SyncedLog::Entry;
using Clock = std::chrono::steady_clock;

std::atomic<SyncCall> gSync{nullptr};

/// The log that this thread wrote last, whose commit SQLite reports on this thread once the commit frame is
/// written. Weak, so that a log closed meanwhile is not reached.
thread_local std::weak_ptr<Entry> tWritten;
thread_local Durability tDurability = Durability::Soon;

bool synced(int descriptor, bool folder) {
    if (const SyncCall call = gSync.load())
        return call(descriptor) == 0;
    return (folder ? ::fsync(descriptor) : ::fdatasync(descriptor)) == 0;
}

/// Through the same call as the log, so that a test that watches the syncs sees it too.
bool folderSynced(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool done = synced(descriptor, true);
    ::close(descriptor);
    return done;
}

/// A log that SQLite has just made is named durably only once its folder is synced.
bool logSynced(const Entry& log, bool& folderDone) {
    folderDone = folderDone || folderSynced(log.folder);
    return folderDone && synced(log.descriptor, false);
}

std::chrono::milliseconds waitFor(Durability durability) {
    return durability == Durability::Soon ? SyncedLog::kLongestWait : SyncedLog::kLazyWait;
}

/// One thread for every log of the process. It is never destroyed, so that a log closed as the process ends
/// finds it still there; a forked child starts a thread of its own when it first needs one.
///
/// A round gathers every commit made from the first one after the last round until the earliest of their
/// deadlines, and syncs each log that they wrote once. The thread is woken only by a commit that is due
/// before it would wake anyway: the first one of a round, or one due soon while it waits for one due when
/// convenient.
class Syncer {
public:
    static Syncer& instance() {
        static Syncer* const syncer = new Syncer;
        return *syncer;
    }

    void add(const std::shared_ptr<Entry>& log) {
        const std::lock_guard lock(mMutex);
        mLogs.push_back(log);
        if (!mStarted && !mForked) {
            mStarted = true;
            std::thread(&Syncer::run, this).detach();
        }
    }

    void committed(Entry& log, Durability durability) {
        std::unique_lock lock(mMutex);
        ++log.committed;
        if (mForked) {
            if (logSynced(log, log.folderSynced))
                log.synced = log.committed;
            return;
        }
        if (dueBy(Clock::now() + waitFor(durability))) {
            lock.unlock();
            mWork.notify_one();
        }
    }

    void closed(const std::shared_ptr<Entry>& log) {
        std::unique_lock lock(mMutex);
        log->open = false;
        // What is still unsynced is synced first, through the descriptor that this list keeps open.
        if (log->synced == log->committed) {
            std::erase(mLogs, log);
        } else if (dueBy(Clock::now() + SyncedLog::kLongestWait)) {
            lock.unlock();
            mWork.notify_one();
        }
    }

    bool syncedWithin(std::chrono::milliseconds patience) {
        std::unique_lock lock(mMutex);
        return mSynced.wait_for(lock, patience, [this] { return !unsynced(); });
    }

private:
    Syncer() {
        // A child has no thread of this, though the condition variables still count its waits; it starts
        // afresh, with none of the parent's logs, once the mutex shows that nothing is half done.
        pthread_atfork([] { instance().mMutex.lock(); }, [] { instance().mMutex.unlock(); },
                       [] { instance().restartInChild(); });
    }

    /// A forked child of a process with threads may not be able to start one, so it syncs at each commit.
    void restartInChild() {
        new (&mMutex) std::mutex;
        new (&mWork) std::condition_variable;
        new (&mSynced) std::condition_variable;
        mLogs.clear();
        mForked = true;
    }

    bool unsynced() const {
        return std::ranges::any_of(mLogs, [](const auto& log) { return log->synced != log->committed; });
    }

    /// Under the mutex: a round takes place by the deadline. Whether the thread must be woken for it.
    bool dueBy(Clock::time_point deadline) {
        if (!mDue || deadline < *mDue)
            mDue = deadline;
        if (deadline >= mWakesAt)
            return false;
        mWakesAt = deadline;
        return true;
    }

    void run() {
        std::unique_lock lock(mMutex);
        for (;;) {
            if (!mDue) {
                mWakesAt = Clock::time_point::max();
                mWork.wait(lock);
                continue;
            }
            if (Clock::now() < *mDue) {
                mWakesAt = *mDue;
                mWork.wait_until(lock, *mDue);
                continue;
            }
            // Busy: what is committed from now on waits for the next round, which this thread sees after this
            // one without being woken.
            mWakesAt = Clock::time_point::min();
            mDue.reset();
            struct Due {
                std::shared_ptr<Entry> log;
                std::uint64_t through;
                bool folderSynced;
                bool synced = false;
            };
            std::vector<Due> due;
            for (const auto& log : mLogs) {
                if (log->synced != log->committed)
                    due.push_back({log, log->committed, log->folderSynced});
            }
            lock.unlock();
            for (Due& each : due)
                each.synced = logSynced(*each.log, each.folderSynced);
            lock.lock();
            bool failed = false;
            for (const Due& each : due) {
                each.log->folderSynced = each.folderSynced;
                if (each.synced)
                    each.log->synced = std::max(each.log->synced, each.through);
                failed = failed || (!each.synced && each.log->open);
                // A closed log gets one round: where its sync fails, what it held is SQLite's to checkpoint.
                if (!each.log->open)
                    std::erase(mLogs, each.log);
            }
            // A sync that failed is tried again after the longest wait, however its commits were due.
            if (failed)
                dueBy(Clock::now() + SyncedLog::kLongestWait);
            mSynced.notify_all();
        }
    }

    std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mSynced;
    std::vector<std::shared_ptr<Entry>> mLogs;
    /// When the next round takes place, while a commit waits for one.
    std::optional<Clock::time_point> mDue;
    /// When the thread wakes by itself: never while it waits for a commit, the earliest moment while it
    /// syncs.
    Clock::time_point mWakesAt = Clock::time_point::min();
    bool mStarted = false;
    bool mForked = false;
};

} // namespace

SyncedLog::SyncedLog(const char* path) {
    const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    mEntry = std::make_shared<Entry>(descriptor, folder.empty() ? "." : folder.string());
    Syncer::instance().add(mEntry);
}

SyncedLog::~SyncedLog() {
    if (mEntry)
        Syncer::instance().closed(mEntry);
}

void SyncedLog::written() {
    // Only when another log was written last on this thread, which SQLite's commits rarely interleave.
    if (mEntry && (tWritten.owner_before(mEntry) || mEntry.owner_before(tWritten)))
        tWritten = mEntry;
}

void logCommitted() {
    if (const std::shared_ptr<Entry> log = std::exchange(tWritten, {}).lock())
        Syncer::instance().committed(*log, tDurability);
}

CommitsDue::CommitsDue(Durability durability) : mOuter(std::exchange(tDurability, durability)) {}

CommitsDue::~CommitsDue() {
    tDurability = mOuter;
}

void syncLogsThrough(SyncCall call) {
    gSync = call;
}

bool logsSyncedWithin(std::chrono::milliseconds patience) {
    return Syncer::instance().syncedWithin(patience);
}

} // namespace tavorin::platform
