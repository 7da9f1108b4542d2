/*
 * Changes a store's file behind the game's back, either by adding a valid entry through the
 * database or by replacing raw bytes.
 */
#include "support/SavedRows.h"

#include "platform/storage/Files.h"
#include "platform/storage/SavedRow.h"

namespace tavorin::test {

void writeEntry(const std::filesystem::path& file, const std::string& key, const platform::SqlValue& value) {
    platform::Database database(file, platform::Database::Access::Create);
    std::int64_t last = 0;
    database.query("SELECT max(seq) AS last FROM prefs", {},
                   [&last](const platform::SqlRow& row) { last = row.integer("last"); });
    // One above the highest sequence, so this entry counts as the latest save.
    platform::writeSavedRow(database, platform::SavedRow::written(key, value, last + 1));
}

// The search resumes after each replacement, so new text is never matched again: a to aa turns aa
// into aaaa and counts 2. The text sought must not be empty.
std::size_t replaceAll(const std::filesystem::path& file, std::string_view from, std::string_view to) {
    std::string content = platform::readFile(file).value();
    std::size_t count = 0;
    for (auto at = content.find(from); at != std::string::npos;
         at = content.find(from, at + to.size()), ++count)
        content.replace(at, from.size(), to);
    platform::replaceFile(file, content);
    return count;
}

} // namespace tavorin::test
