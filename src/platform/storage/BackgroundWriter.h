// Writes saves that a lock or a full disk keeps out, on a thread of its own, while the game goes on.
#pragma once

#include "platform/storage/SavedRow.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tavorin::platform {

/// Writes the saves handed to it in the order they came, through a connection of its own, waiting out a lock
/// until its deadline. The keys of every save it holds are in a note beside the store from the moment it
/// takes them until they are written, since a game in the background may be ended without a word.
class BackgroundWriter {
public:
    using Clock = std::chrono::steady_clock;

    /// What it could not write, and why; empty once everything was written.
    struct Outcome {
        std::vector<SavedRow> unwritten;
        std::string reason;
    };

    /// Starts with one save, whose keys are noted before this returns.
    BackgroundWriter(std::filesystem::path file, std::filesystem::path note, std::vector<SavedRow> save,
                     Clock::time_point deadline);
    /// Waits for it to end, which it does by its deadline.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    /// Takes one save, written after those it holds, and notes its keys; false, taking nothing, once it has
    /// ended.
    bool add(std::vector<SavedRow> save);
    /// Waits for a lock until then, later or sooner than before.
    void holdTo(Clock::time_point deadline);
    bool ended() const;
    /// Waits for it to end.
    Outcome wait();

private:
    void run();
    /// The keys of every save it holds, in the note. Called with the mutex held.
    void noteHeld() const;

    std::filesystem::path mFile;
    std::filesystem::path mNote;
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<std::vector<SavedRow>> mSaves;
    Clock::time_point mDeadline;
    bool mEnded = false;
    std::string mReason;
    std::thread mThread;
};

/// Writes the keys, a line each, as the note of what the next start may miss; false when it cannot.
bool writeUnsavedNote(const std::filesystem::path& note, const std::vector<std::string>& keys);

} // namespace tavorin::platform
