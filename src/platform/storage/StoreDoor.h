// The one way into the preference store's file: every open, at the start or late, gathers, checks, recovers,
// notes and tells alike.
#pragma once

#include "platform/storage/SaveFile.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::platform {

/// Each open reads every version of every entry, checks the file, rebuilds it from the winners when it does
/// not check out and keeps the damaged one aside, notes durably what the player has yet to hear before the
/// file is changed, and holds that to tell until the player has heard it. The notes of earlier runs are read
/// once, at the start, whether the file opens or not, and are told with what this run finds.
class StoreDoor {
public:
    /// Runs the work, or gives up room that was set aside and runs it once more when the disk is full.
    using WithRoom = std::function<void(const std::function<void()>& work)>;

    StoreDoor(const std::filesystem::path& file, RecordCheck check);
    StoreDoor(StoreDoor&&) noexcept;
    StoreDoor& operator=(StoreDoor&&) = delete;
    ~StoreDoor();

    /// Opens the file, or finds what can be read while it cannot be opened: found() holds it either way, and
    /// openFailure() says why it did not open. Whether this open found what the player is to be told.
    bool open(const WithRoom& withRoom);
    bool isOpen() const { return mFile.isOpen(); }
    /// Only while it is open.
    Database& database() { return mFile.database(); }
    /// The winners of the last open.
    const Recovery& found() const { return mFile.found(); }
    /// Why the file could not be opened, while it cannot.
    const std::optional<std::string>& openFailure() const { return mOpenFailure; }
    /// What kept the file closed, while it is.
    DatabaseFault openFault() const { return mOpenFault; }
    void waitForLocksUntil(std::chrono::steady_clock::time_point deadline) {
        mFile.waitForLocksUntil(deadline);
    }

    /// What there is to tell of where the entries came from, of this open and of every one that was not told.
    const std::optional<Recovery>& recovery() const { return mRecovery; }
    const std::vector<std::string>& unsavedInLastRun() const { return mUnsavedInLastRun; }
    /// An open has found something since the player was last told.
    bool findingsUntold() const { return mFindingsUntold; }
    /// Lines for the log on what recovery() and unsavedInLastRun() hold; the failure to open is told apart.
    std::vector<std::string> lossReport() const;
    /// The player has heard it all: the notes go, the last run's unsaved note among them unless this run
    /// still needs it, and nothing is told again.
    void toldOfLosses(bool unsavedNoteStays);

    /// Notes for the next start what this run could not write; whether it could.
    bool noteUnsaved(const std::vector<std::string>& keys);
    /// Once what it said has been written after all.
    void unsavedWritten();

    const std::filesystem::path& path() const { return mFile.path(); }
    const RecordCheck& check() const { return mFile.check(); }
    std::filesystem::path copyFile() const { return mFile.copyFile(); }
    const std::optional<std::filesystem::path>& movedAside() const { return mFile.movedAside(); }
    bool inMemory() const;
    /// What a quit or a trip to the background could not write, for the next start to tell.
    std::filesystem::path unsavedFile() const { return mFile.path().string() + ".unsaved"; }

private:
    /// What earlier runs found and did not tell, as their notes say.
    struct Notes {
        std::vector<std::string> older;
        std::vector<std::string> lost;
        std::vector<std::string> behind;
        bool partial = false;
        bool any() const { return !older.empty() || !lost.empty() || !behind.empty() || partial; }
    };

    void readNotes();
    /// Adds the notes to what an open found.
    void addNotes(Recovery& found) const;
    /// Notes all that there is to tell, durably, before the file is changed; whether it could.
    bool noteUntold(const Recovery& found);
    std::filesystem::path untoldFile() const { return mFile.path().string() + ".untold"; }

    SaveFile mFile;
    Notes mNotes;
    std::optional<Recovery> mRecovery;
    std::vector<std::string> mUnsavedInLastRun;
    std::optional<std::string> mOpenFailure;
    DatabaseFault mOpenFault = DatabaseFault::Other;
    bool mFindingsUntold = false;
    /// The start's open is behind it: an open that fails now is a late one, tried again.
    bool mTriedBefore = false;
    /// What there is to tell is noted beside the store, the last run's unsaved keys among it.
    bool mUntoldNoted = false;
};

} // namespace tavorin::platform
