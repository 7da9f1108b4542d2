#include "platform/storage/LogSync.h"

#include "platform/storage/Files.h"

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
    std::uint64_t written = 0;
    std::uint64_t synced = 0;
    bool folderSynced = false;
    bool open = true;
};

namespace {

using Entry = SyncedLog::Entry;

std::atomic<SyncCall> gSync{::fdatasync};

/// One thread for every log of the process. It is never destroyed, so that a log closed as the process ends
/// finds it still there; a forked child starts a thread of its own when it first needs one.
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

    void written(Entry& log) {
        {
            const std::lock_guard lock(mMutex);
            ++log.written;
            if (mForked) {
                log.folderSynced = log.folderSynced || folderSynced(log.folder);
                if (log.folderSynced && gSync.load()(log.descriptor) == 0)
                    log.synced = log.written;
                return;
            }
        }
        mWork.notify_one();
    }

    void closed(const std::shared_ptr<Entry>& log) {
        const std::lock_guard lock(mMutex);
        log->open = false;
        // What is still unsynced is synced first, through the descriptor that this list keeps open.
        if (log->synced == log->written)
            std::erase(mLogs, log);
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

    /// A forked child of a process with threads may not be able to start one, so it syncs at each write.
    void restartInChild() {
        new (&mMutex) std::mutex;
        new (&mWork) std::condition_variable;
        new (&mSynced) std::condition_variable;
        mLogs.clear();
        mForked = true;
    }

    bool unsynced() const {
        return std::ranges::any_of(mLogs, [](const auto& log) { return log->synced != log->written; });
    }

    void run() {
        std::unique_lock lock(mMutex);
        for (;;) {
            mWork.wait(lock, [this] { return unsynced(); });
            struct Due {
                std::shared_ptr<Entry> log;
                std::uint64_t through;
                bool folderSynced;
                bool synced = false;
            };
            std::vector<Due> due;
            for (const auto& log : mLogs) {
                if (log->synced != log->written)
                    due.push_back({log, log->written, log->folderSynced});
            }
            lock.unlock();
            const SyncCall sync = gSync.load();
            for (Due& each : due) {
                // A log that SQLite has just made is named durably only once its folder is synced.
                each.folderSynced = each.folderSynced || folderSynced(each.log->folder);
                each.synced = each.folderSynced && sync(each.log->descriptor) == 0;
            }
            lock.lock();
            for (const Due& each : due) {
                each.log->folderSynced = each.folderSynced;
                if (each.synced)
                    each.log->synced = std::max(each.log->synced, each.through);
                // A closed log gets one round: where its sync fails, what it held is SQLite's to checkpoint.
                if (!each.log->open)
                    std::erase(mLogs, each.log);
            }
            mSynced.notify_all();
            // Saves made meanwhile wait for the next round, so that a busy game syncs a few times a second
            // rather than at every save.
            mWork.wait_for(lock, SyncedLog::kLongestWait, [] { return false; });
        }
    }

    std::mutex mMutex;
    std::condition_variable mWork;
    std::condition_variable mSynced;
    std::vector<std::shared_ptr<Entry>> mLogs;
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
    if (mEntry)
        Syncer::instance().written(*mEntry);
}

void syncLogsThrough(SyncCall call) {
    gSync = call ? call : ::fdatasync;
}

bool logsSyncedWithin(std::chrono::milliseconds patience) {
    return Syncer::instance().syncedWithin(patience);
}

} // namespace tavorin::platform
