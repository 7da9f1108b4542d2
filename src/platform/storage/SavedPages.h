// Reads the rows of the preference table straight from the pages of a damaged file, without SQLite's help.
#pragma once

#include "platform/storage/Database.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::platform {

struct SavedRow {
    /// Every save gives its row a rowid above all earlier ones, so of two rows with one key the higher is
    /// newer.
    std::int64_t rowid = 0;
    std::string key;
    SqlValue value;
};

/// Every row of two columns, a text key and an integer or text value, that a table leaf page still holds:
/// in the database's pages, and in the pages of its write-ahead log (empty when there is none). A page or
/// a row that does not decode is skipped, never the rest; so is a row whose overflow chain is broken.
/// Freed pages may give older versions of a row: the caller keeps the highest rowid of each key.
std::vector<SavedRow> readSavedPages(std::string_view database, std::string_view log);

} // namespace tavorin::platform
