#include "platform/storage/BackgroundWriter.h"

#include "platform/storage/Files.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace tavorin::platform {

namespace fs = std::filesystem;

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
        lock.unlock();
        std::optional<std::string> failure;
        try {
            if (!database)
                database.emplace(mFile, Database::Access::Create);
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            database->setBusyTimeout(std::max(left, std::chrono::milliseconds::zero()));
            writeSavedRows(*database, save);
        } catch (const DatabaseError& error) {
            failure = error.what();
        }
        lock.lock();
        if (!failure) {
            mSaves.pop_front();
            continue;
        }
        // A quit that came meanwhile gives a lock more time.
        if (mDeadline > deadline && Clock::now() < mDeadline)
            continue;
        mReason = *failure;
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
