#include "platform/storage/BackgroundWriter.h"

#include "platform/storage/Files.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace tavorin::platform {

namespace fs = std::filesystem;

namespace {

/// How long one try waits for a lock before it looks at the deadline again.
constexpr std::chrono::milliseconds kSlice{50};

} // namespace

bool writeUnsavedNote(const fs::path& note, const std::vector<std::string>& keys) {
    std::string lines;
    for (const std::string& key : keys)
        lines += key + '\n';
    try {
        replaceFile(note, lines);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

BackgroundWriter::BackgroundWriter(fs::path file, fs::path note, std::vector<SavedRow> save,
                                   Clock::time_point deadline)
    : mFile(std::move(file)), mNote(std::move(note)), mDeadline(deadline) {
    mSaves.push_back(std::move(save));
    noteHeld();
    mThread = std::thread(&BackgroundWriter::run, this);
}

BackgroundWriter::~BackgroundWriter() {
    mThread.join();
}

bool BackgroundWriter::add(std::vector<SavedRow> save) {
    const std::lock_guard lock(mMutex);
    if (mEnded)
        return false;
    mSaves.push_back(std::move(save));
    noteHeld();
    return true;
}

void BackgroundWriter::holdTo(Clock::time_point deadline) {
    const std::lock_guard lock(mMutex);
    mDeadline = deadline;
    mChanged.notify_all();
}

bool BackgroundWriter::ended() const {
    const std::lock_guard lock(mMutex);
    return mEnded;
}

BackgroundWriter::Outcome BackgroundWriter::wait() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return mEnded; });
    Outcome outcome{.reason = mReason};
    for (const std::vector<SavedRow>& save : mSaves)
        outcome.unwritten.insert(outcome.unwritten.end(), save.begin(), save.end());
    return outcome;
}

void BackgroundWriter::noteHeld() const {
    std::set<std::string> keys;
    for (const std::vector<SavedRow>& save : mSaves)
        std::ranges::transform(save, std::inserter(keys, keys.end()), &SavedRow::key);
    // Said on stderr all the same when the writer ends without writing them.
    writeUnsavedNote(mNote, {keys.begin(), keys.end()});
}

void BackgroundWriter::run() {
    std::optional<Database> database;
    std::unique_lock lock(mMutex);
    while (!mSaves.empty()) {
        const std::vector<SavedRow> save = mSaves.front();
        const Clock::time_point deadline = mDeadline;
        const Clock::time_point tried = Clock::now();
        lock.unlock();
        std::optional<DatabaseError> failure;
        try {
            if (!database)
                database.emplace(mFile, Database::Access::Write);
            // In slices, so that a deadline moved sooner by a quit is kept.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            database->setBusyTimeout(std::clamp(left, std::chrono::milliseconds::zero(), kSlice));
            writeSavedRows(*database, save);
        } catch (const DatabaseError& error) {
            failure = error;
        }
        lock.lock();
        if (!failure) {
            mSaves.pop_front();
            continue;
        }
        // A lock that outlasts a slice is waited out to the deadline, which a quit may have moved; any other
        // failure ends the writer, and the frames try again.
        if (failure->busy() && Clock::now() < mDeadline) {
            // A lock that another connection of this process holds is not waited for by SQLite itself.
            mChanged.wait_until(lock, std::min(tried + kSlice, mDeadline));
            continue;
        }
        mReason = failure->what();
        break;
    }
    if (mSaves.empty()) {
        std::error_code ignored;
        fs::remove(mNote, ignored);
    }
    mEnded = true;
    mChanged.notify_all();
}

} // namespace tavorin::platform
