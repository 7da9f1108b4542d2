// Rebuilds the preference entries from a damaged file and the last good copy beside it.
#pragma once

#include "platform/storage/SavedPages.h"

#include <filesystem>
#include <map>
#include <vector>

namespace tavorin::platform {

struct Recovery {
    /// The newest row of each key that either file still holds.
    std::map<std::string, SavedRow, std::less<>> rows;
    std::vector<std::string> fromDamagedFile;
    /// Keys that the damaged file no longer had in a newer version than the copy.
    std::vector<std::string> fromCopy;
    /// SQLite read every row of the damaged file without a fault, so nothing of it can be missing.
    bool damagedFileReadWhole = false;

    /// Something may be missing, or older than it was.
    bool incomplete() const { return !damagedFileReadWhole || !fromCopy.empty(); }
};

/// The keys separated by commas, or "nothing".
std::string keyList(const std::vector<std::string>& keys);

/// Writes a consistent copy of the database beside it, through SQLite's online backup, after checking its
/// structure; the copy is synced and renamed over the last one, so a crash leaves either copy whole. Throws
/// DatabaseError or std::system_error, and then the last copy stays.
void writeLastGoodCopy(Database& source, const std::filesystem::path& copy);

/// Reads each file row by row as far as SQLite gets, then page by page; a file that is missing or
/// unreadable gives nothing. Never writes to the damaged file.
Recovery recover(const std::filesystem::path& damagedFile, const std::filesystem::path& copy);

} // namespace tavorin::platform
