// One row of the preference table as a save wrote it, and the check that tells whether it still is.
#pragma once

#include "platform/storage/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::platform {

struct SavedRow {
    std::string key;
    SqlValue value;
    /// The save that wrote the row: each save takes a number above all earlier ones. Rows written before the
    /// store checked its rows have neither a sequence nor a checksum.
    std::optional<std::int64_t> sequence;
    std::optional<std::int64_t> checksum;
    /// Orders only the rows without a sequence: each save of one of those gave it a rowid above all earlier
    /// ones.
    std::int64_t rowid = 0;

    /// A row of the given save, with its checksum.
    static SavedRow written(std::string key, SqlValue value, std::int64_t sequence);
    /// The row of a result with the table's columns.
    static SavedRow of(const SqlRow& row);
};

/// Creates the preference table where it is missing.
void createSavedRowTable(Database& database);
/// Writes a row with its sequence and checksum, whole, in one statement.
void writeSavedRow(Database& database, const SavedRow& row);
/// Writes all the rows of a save, or none of them.
void writeSavedRows(Database& database, const std::vector<SavedRow>& rows);

enum class RowState {
    Sound,
    /// Its checksum fails, or it has only one of a sequence and a checksum.
    Damaged,
    /// Written before rows were checked: only its record can tell.
    Unchecked,
};

/// zlib's CRC-32 over the sequence, the key and the value, each in a fixed form.
std::int64_t rowChecksum(std::string_view key, const SqlValue& value, std::int64_t sequence);

RowState stateOf(const SavedRow& row);

} // namespace tavorin::platform
