// Chooses each preference entry's version from all that the file, its log and the last good copy still hold.
#pragma once

#include "platform/storage/SavedPages.h"

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

namespace tavorin::platform {

/// Whether a value reads as the record that its key holds. The store itself knows no records.
using RecordCheck = std::function<bool(std::string_view key, const SqlValue& value)>;

/// Where a version of an entry was found, in the order that breaks a tie between two of one save.
enum class Source {
    /// As SQLite returns it.
    File,
    Log,
    FilePages,
    /// What a rebuild that was cut short left behind: its replacement, or the file that it kept aside, with
    /// its
    /// log.
    Leftover,
    Copy,
    CopyPages,
};

std::string_view nameOf(Source source);

struct Restored {
    SavedRow row;
    Source source = Source::File;
};

/// The files that a recovery reads.
struct SavePlaces {
    std::filesystem::path file;
    std::filesystem::path copy;
    /// What a rebuild that was cut short kept aside of the file, each with its log.
    std::vector<std::filesystem::path> leftovers;
    /// The replacement that a rebuild cut short wrote, if any. It holds only copies of versions kept
    /// elsewhere: those of its rows that check out may win, and no other row of it tells of anything.
    std::filesystem::path replacement;
    /// The file is read as it stands, through no lock and with nothing made beside it, as one that the game
    /// does not save to.
    bool fileAsItStands = false;
};

struct Recovery {
    /// The newest version of each key that checks out.
    std::map<std::string, Restored, std::less<>> rows;
    /// Keys of which no version checks out, in the file, its log or the copy: they start anew.
    std::vector<std::string> lost;
    /// Keys of which a newer version is evidenced than the one that came back: a damaged version that held
    /// another record stands as the newest, or the version came from the copy while the file could not be
    /// read whole.
    std::vector<std::string> older;
    /// Keys whose newest version came from the copy, which a file that checks out merely lacks: a power cut
    /// kept the log's last saves from the disk. Saves made after the copy may be missing, unseen.
    std::vector<std::string> behind;
    /// SQLite read every row of the file, and its pages were read to the end; a file that holds nothing is
    /// not read whole beside a damaged copy.
    bool fileReadWhole = false;
    /// The copy did not read, or holds a version that does not check out: it is kept aside before a new copy
    /// replaces it.
    bool copyDamaged = false;
    /// SQLite's reading of the file's rows was stopped by the clock, which tells nothing of the file itself.
    bool outOfTime = false;
    /// Every row that SQLite returns checks out, and none is older than a version found elsewhere, but those
    /// that the copy holds newer (behind).
    bool fileSound = false;
    /// Why the file could not be read, when it is there but is no file that may be read.
    std::optional<std::string> unreadable;
    /// Part of what it tells was found by an earlier start, which ended before the player was told.
    bool noted = false;
    /// The highest sequence of any version that checks out.
    std::int64_t lastSequence = 0;

    /// Something may be missing, or older than it was.
    bool incomplete() const { return !fileReadWhole || !lost.empty() || !older.empty(); }
    /// The keys that came from a place, in order.
    std::vector<std::string> from(Source source) const;
};

/// The first few keys separated by commas, and how many more there are; or "nothing". A byte of a key that is
/// not printable ASCII, or a backslash, is written as \x and its two hexadecimal digits.
std::string keyList(const std::vector<std::string>& keys);

/// Writes a consistent copy of the database beside it, through SQLite's online backup, after checking its
/// structure and every row of the copy; the copy is synced and renamed over the last one, so a crash leaves
/// either copy whole. Throws DatabaseError or std::system_error, and then the last copy stays.
void writeLastGoodCopy(Database& source, const std::filesystem::path& copy, const RecordCheck& check);

/// For each key, the version that checks out (its checksum passes; a row from before rows were checked must
/// read as its record) with the highest sequence, of all that the file holds as SQLite reads it and page by
/// page, with its log, of all that the copy holds, and of all that the leftovers and the replacement hold. A
/// version that does not check out decides nothing by the sequence it claims: it tells of a loss only where
/// it stands as the newest version of its key (the row that SQLite returns from the file or a leftover, or
/// the newest in a log's newest generation), and is the winner's twin when it has the winner's sequence and
/// checksum. Never writes to any of the files.
Recovery recover(const SavePlaces& places, const RecordCheck& check);

} // namespace tavorin::platform
