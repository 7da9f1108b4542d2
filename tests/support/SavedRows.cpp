#include "support/SavedRows.h"

#include "platform/storage/SavedRow.h"

namespace tavorin::test {

void writeEntry(const std::filesystem::path& file, const std::string& key, const platform::SqlValue& value) {
    platform::Database database(file, platform::Database::Access::Create);
    std::int64_t last = 0;
    database.query("SELECT max(seq) AS last FROM prefs", {},
                   [&last](const platform::SqlRow& row) { last = row.integer("last"); });
    platform::writeSavedRow(database, platform::SavedRow::written(key, value, last + 1));
}

} // namespace tavorin::test
