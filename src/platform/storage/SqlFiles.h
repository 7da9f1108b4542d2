// The file system through which every database reaches the disk. It passes each call on to the process's
// default one, and keeps for the statement running on this thread what its files did: why a write failed,
// and whether a read was refused for the statement's deadline.
#pragma once

#include <chrono>
#include <optional>

namespace tavorin::platform {

/// The name to open a database with. The file system is registered on first use; it is never the default, so
/// that one registered as the default later (a stand-in for a troubled disk) still lies beneath it.
const char* sqlFileSystem();

/// The calls of one statement on this thread, from construction to destruction. Statements nest, as when a
/// row's handler runs another, and each sees only the calls made while it is the innermost.
class StatementFiles {
public:
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    /// Once the deadline has passed, every read fails as interrupted. The deadline is read at each read,
    /// since a wait for another program's lock moves it.
    explicit StatementFiles(const Deadline* deadline = nullptr);
    ~StatementFiles();
    StatementFiles(const StatementFiles&) = delete;
    StatementFiles& operator=(const StatementFiles&) = delete;

    /// The last write, truncation, sync, growth or mapping of shared memory that failed did so for want of
    /// room: the disk or the quota is full, or the file is as large as it may be.
    bool outOfRoom() const;
    /// A read failed for the deadline, so that whatever the statement found is incomplete.
    bool readRefused() const { return mReadRefused; }

    /// What the file system notes, on the innermost statement of this thread; null when there is none.
    static StatementFiles* current();
    void noteFailure(int cause) { mFailureCause = cause; }
    /// Whether a read may go ahead; a refusal is noted.
    bool mayRead();

private:
    StatementFiles* mOuter;
    const Deadline* mDeadline;
    int mFailureCause = 0;
    bool mReadRefused = false;
};

} // namespace tavorin::platform
