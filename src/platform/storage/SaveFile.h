// The preference store's file through its life: checked before it is trusted, rebuilt beside itself when it
// does not check out, and swapped in only once the replacement is durable.
#pragma once

#include "platform/storage/Recovery.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace tavorin::platform {

/// No step destroys a version that could win before its replacement is durable: a kill or a power cut at any
/// moment leaves every entry's newest sound version in a file that the next open reads.
class SaveFile {
public:
    /// Moved-aside files are kept, newest first, up to this many; a rebuild removes older ones.
    static constexpr std::size_t kMovedAsideKept = 3;
    static constexpr std::string_view kMovedAsideSuffix = ".damaged";
    /// Another program that is only looking at the file locks it for a moment: the first open waits this
    /// long.
    static constexpr std::chrono::milliseconds kOpeningPatience{5000};
    /// A file that does not check out while it changes is checked again once it has not changed for this
    /// long: more than the pauses of a copy made by hand.
    static constexpr std::chrono::milliseconds kStandingStill{1500};

    SaveFile(std::filesystem::path file, RecordCheck check);
    SaveFile(SaveFile&&) = default;
    SaveFile& operator=(SaveFile&&) = delete;
    ~SaveFile();

    /// Gathers every version of every entry and opens the file: as it is when it checks out, or else rebuilt
    /// from the winners. Once it has connected, and before anything is changed, it hands the winners to the
    /// caller; a file that cannot be opened is left as it was, and is not handed. found() holds the winners
    /// whether or not it opens. Throws DatabaseError when the file cannot be opened or rebuilt, and
    /// leaves the file and its log as they were; a file that is a symbolic link is never opened, and found()
    /// holds what its target and the target's log hold. A file that an earlier open found is never made anew
    /// when it is gone. A file or log that is still being written is checked once it has stood still.
    void open(const std::function<void(Recovery&)>& gathered = {});
    /// Until when the next open() waits for another program's lock, every step of it together; without a
    /// deadline it waits as long as the opening patience, in all.
    void waitForLocksUntil(std::chrono::steady_clock::time_point deadline) { mWaitUntil = deadline; }
    bool isOpen() const { return mDatabase.has_value(); }
    /// The last open() could not check the file, kept out by a lock, stopped by the clock, or gone since an
    /// earlier open found it: it left the file as it is, and what it found tells of no damage.
    bool unchecked() const { return mUnchecked; }
    /// Only while it is open.
    Database& database() { return *mDatabase; }
    /// The winners of the last open().
    const Recovery& found() const { return mFound; }
    /// Where the last rebuild moved the damaged file, if it moved one.
    const std::optional<std::filesystem::path>& movedAside() const { return mMovedAside; }

    const std::filesystem::path& path() const { return mFile; }
    const RecordCheck& check() const { return mCheck; }
    std::filesystem::path copyFile() const { return mFile.string() + ".good"; }
    /// The replacement while a rebuild writes it.
    std::filesystem::path rebuiltFile() const { return mFile.string() + ".rebuilt"; }

private:
    void connect();
    /// How the file and its log stood while they were read.
    struct Gathered {
        /// Either changed while it was read.
        bool changed = false;
        /// Plain writes are still filling either.
        bool beingFilled = false;
    };
    /// Gathers every version of every entry once another program's lock has passed, connects, and checks
    /// the file's structure. Throws DatabaseError, with the file left as it is, where the check tells
    /// nothing of the file.
    Gathered gatherAndCheck(const std::vector<std::filesystem::path>& left,
                            const std::filesystem::path& replacement);
    /// Makes the opened file ready for saves; when asked, writes into it the copy's newer saves that it
    /// lacks. Throws DatabaseError.
    void prepare(bool catchUp = false);
    /// Writes the winners beside the file, syncs them under the replacement's name, keeps the old file and
    /// its log aside, and swaps.
    void rebuild();
    /// What a rebuild that was cut short kept aside of the file, or nothing.
    std::vector<std::filesystem::path> leftovers() const;
    void removeOldMovedAside() const;
    /// Keeps a copy that did not check out among the damaged files, before a new copy replaces it. Throws
    /// DatabaseError, and then leaves the file closed.
    void keepDamagedCopy();

    std::filesystem::path mFile;
    RecordCheck mCheck;
    std::optional<Database> mDatabase;
    Recovery mFound;
    std::optional<std::filesystem::path> mMovedAside;
    std::optional<std::chrono::steady_clock::time_point> mWaitUntil;
    /// The current open's, for every wait of it.
    std::chrono::steady_clock::time_point mDeadline;
    /// An open found the file: no later one makes it anew.
    bool mStood = false;
    bool mUnchecked = false;
};

} // namespace tavorin::platform
