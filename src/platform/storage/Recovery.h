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
    Copy,
    CopyPages,
};

std::string_view nameOf(Source source);

struct Restored {
    SavedRow row;
    Source source = Source::File;
};

struct Recovery {
    /// The newest version of each key that checks out.
    std::map<std::string, Restored, std::less<>> rows;
    /// Keys of which no version checks out: they start anew.
    std::vector<std::string> lost;
    /// Keys that came back from an older save than one whose version no longer checks out, or from the copy.
    std::vector<std::string> older;
    /// SQLite read every row of the file, and its pages were read to the end.
    bool fileReadWhole = false;
    /// Every row that SQLite returns checks out, and none is older than a version found elsewhere.
    bool fileSound = false;
    /// The highest sequence of any version that checks out.
    std::int64_t lastSequence = 0;

    /// Something may be missing, or older than it was.
    bool incomplete() const { return !fileReadWhole || !lost.empty() || !older.empty(); }
    /// The keys that came from a place, in order.
    std::vector<std::string> from(Source source) const;
};

/// The keys separated by commas, or "nothing".
std::string keyList(const std::vector<std::string>& keys);

/// Writes a consistent copy of the database beside it, through SQLite's online backup, after checking its
/// structure and every row of the copy; the copy is synced and renamed over the last one, so a crash leaves
/// either copy whole. Throws DatabaseError or std::system_error, and then the last copy stays.
void writeLastGoodCopy(Database& source, const std::filesystem::path& copy, const RecordCheck& check);

/// For each key, the version that checks out (its checksum passes; a row from before rows were checked must
/// read as its record) with the highest sequence, of all that the file holds as SQLite reads it and page by
/// page, with its log, and of all that the copy holds. A file that is missing or unreadable gives nothing.
/// Never writes to either file.
Recovery recover(const std::filesystem::path& file, const std::filesystem::path& copy,
                 const RecordCheck& check);

} // namespace tavorin::platform
