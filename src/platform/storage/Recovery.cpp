#include "platform/storage/Recovery.h"

#include "platform/storage/Files.h"

#include <set>

namespace tavorin::platform {
namespace {

struct FileRows {
    std::vector<SavedRow> rows;
    bool readWhole = false;
};

FileRows readRows(const std::filesystem::path& file) {
    FileRows read;
    if (!std::filesystem::exists(file))
        return read;
    const std::filesystem::path logFile = file.string() + "-wal";
    try {
        // Without a log, nothing has to be locked or written beside the file to read it.
        Database database(file, exists(logFile) ? Database::Access::Read : Database::Access::Unchanging);
        database.query("SELECT rowid AS id, key, value FROM prefs", {}, [&read](const SqlRow& row) {
            read.rows.push_back({row.integer("id"), row.text("key"), row.value("value")});
        });
        read.readWhole = true;
    } catch (const DatabaseError&) {
        // The pages give what SQLite could not reach.
    }
    const std::string log = readFile(logFile).value_or("");
    for (SavedRow& row : readSavedPages(readFile(file).value_or(""), log))
        read.rows.push_back(std::move(row));
    return read;
}

/// Returns whether the row was taken.
bool keepNewest(Recovery& recovery, SavedRow&& row) {
    const auto known = recovery.rows.find(row.key);
    if (known != recovery.rows.end() && known->second.rowid >= row.rowid)
        return false;
    const std::string key = row.key;
    recovery.rows.insert_or_assign(key, std::move(row));
    return true;
}

} // namespace

std::string keyList(const std::vector<std::string>& keys) {
    std::string list;
    for (const std::string& key : keys)
        list += (list.empty() ? "" : ", ") + key;
    return list.empty() ? "nothing" : list;
}

void writeLastGoodCopy(Database& source, const std::filesystem::path& copy) {
    const std::filesystem::path draft = copy.string() + ".draft";
    try {
        source.checkStructure();
        source.copyTo(draft);
        syncAndRename(draft, copy);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
}

Recovery recover(const std::filesystem::path& damagedFile, const std::filesystem::path& copy) {
    Recovery recovery;
    FileRows damaged = readRows(damagedFile);
    recovery.damagedFileReadWhole = damaged.readWhole;
    for (SavedRow& row : damaged.rows)
        keepNewest(recovery, std::move(row));
    std::set<std::string, std::less<>> fromCopy;
    for (SavedRow& row : readRows(copy).rows) {
        std::string key = row.key;
        if (keepNewest(recovery, std::move(row)))
            fromCopy.insert(std::move(key));
    }
    for (const auto& [key, row] : recovery.rows)
        (fromCopy.contains(key) ? recovery.fromCopy : recovery.fromDamagedFile).push_back(key);
    return recovery;
}

} // namespace tavorin::platform
