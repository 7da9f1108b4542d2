#include "platform/storage/SavedRow.h"

#include <zlib.h>

#include <array>

namespace tavorin::platform {
namespace {

/// Big-endian, so that the form does not depend on the machine.
std::array<unsigned char, 8> bytesOf(std::int64_t number) {
    std::array<unsigned char, 8> bytes{};
    auto bits = static_cast<std::uint64_t>(number);
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, bits >>= 8U)
        *byte = static_cast<unsigned char>(bits & 0xFFU);
    return bytes;
}

uLong add(uLong sum, std::string_view bytes) {
    return crc32_z(sum, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

uLong add(uLong sum, std::int64_t number) {
    const auto bytes = bytesOf(number);
    return crc32_z(sum, bytes.data(), bytes.size());
}

} // namespace

SavedRow SavedRow::written(std::string key, SqlValue value, std::int64_t sequence) {
    const std::int64_t checksum = rowChecksum(key, value, sequence);
    return {.key = std::move(key), .value = std::move(value), .sequence = sequence, .checksum = checksum};
}

SavedRow SavedRow::of(const SqlRow& row) {
    return {.key = row.text("key"),
            .value = row.value("value"),
            .sequence = row.optionalInteger("seq"),
            .checksum = row.optionalInteger("sum"),
            .rowid = row.integer("rowid")};
}

void createSavedRowTable(Database& database) {
    database.execute(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value, seq INTEGER, sum INTEGER)");
}

void writeSavedRow(Database& database, const SavedRow& row) {
    database.execute("INSERT OR REPLACE INTO prefs (key, value, seq, sum) VALUES (?, ?, ?, ?)",
                     {row.key, row.value, row.sequence.value(), row.checksum.value()});
}

void writeSavedRows(Database& database, const std::vector<SavedRow>& rows) {
    database.transaction([&] {
        for (const SavedRow& row : rows)
            writeSavedRow(database, row);
    });
}

std::int64_t rowChecksum(std::string_view key, const SqlValue& value, std::int64_t sequence) {
    // The key holds no zero byte, and everything after the value's kind has a fixed length or ends the form.
    uLong sum = add(crc32_z(0, Z_NULL, 0), sequence);
    sum = add(sum, key);
    sum = add(sum, std::string_view("\0", 1));
    if (const auto* text = std::get_if<std::string>(&value))
        sum = add(add(sum, "t"), *text);
    else
        sum = add(add(sum, "i"), std::get<std::int64_t>(value));
    return static_cast<std::int64_t>(sum);
}

RowState stateOf(const SavedRow& row) {
    if (!row.sequence && !row.checksum)
        return RowState::Unchecked;
    if (!row.sequence || !row.checksum)
        return RowState::Damaged;
    return rowChecksum(row.key, row.value, *row.sequence) == *row.checksum ? RowState::Sound
                                                                           : RowState::Damaged;
}

} // namespace tavorin::platform
