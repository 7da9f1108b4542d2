/*
 * Stores level and achievement records in a database, building the SQL from each record's describe
 * method. The three templates pass describe a callback that sees the members' names and values in
 * order, so a table's columns, an insert's values and the reading of a row follow the same list.
 * Init must run before anything is read or written, since those operations go through the handle
 * it stores.
 */
#include "core/levels/DataLevelManager.h"

#include "engine/services/Log.h"
#include "platform/storage/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace tavorin {
namespace {

using platform::Database;

// A record's table is named after its class and has a column for each member, the first being the key.

template <class Record>
void createTable(Database& database) {
    std::vector<std::string> columns;
    auto list = [&columns]<class T>(const char* name, const T&) {
        // Only the first column finds the list still empty and becomes the key: "level_id INTEGER
        // PRIMARY KEY", then "level_score INTEGER".
        columns.push_back(fmt::format("{} {}{}", name, std::same_as<T, int> ? "INTEGER" : "TEXT",
                                      columns.empty() ? " PRIMARY KEY" : ""));
    };
    Record().describe(list);
    // A table that exists is left as it is, so a member added to a record does not add a column to
    // it.
    database.execute(
        fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", typeName<Record>(), fmt::join(columns, ", ")));
}

// The record comes by value because describe is not const and hands out its members by reference.
// A row with the same key is replaced, which is how an update works.
template <class Record>
int insert(Database& database, Record record) {
    std::vector<const char*> columns;
    std::vector<platform::SqlValue> values;
    auto list = [&](const char* name, const auto& member) {
        columns.push_back(name);
        values.emplace_back(member);
    };
    record.describe(list);
    return database.execute(fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", typeName<Record>(),
                                        fmt::join(columns, ", "),
                                        fmt::join(std::string(columns.size(), '?'), ", ")),
                            values);
}

template <class Record>
std::vector<Record> selectAll(Database& database) {
    std::vector<Record> records;
    const auto readRow = [&records](const platform::SqlRow& row) {
        auto read = [&row]<class T>(const char* name, T& member) {
            // The row gives a 64-bit integer; one beyond int is held to the nearest limit, so
            // 3000000000 becomes 2147483647.
            if constexpr (std::same_as<T, int>)
                member = static_cast<int>(std::clamp<std::int64_t>(row.integer(name), INT_MIN, INT_MAX));
            else
                member = row.text(name);
        };
        records.emplace_back().describe(read);
    };
    // The order needs a level_id column, which any record read here must therefore have.
    database.query("SELECT * FROM " + typeName<Record>() + " ORDER BY level_id ASC", {}, readRow);
    return records;
}

} // namespace

void DataLevelManager::Init(std::shared_ptr<Database> database) {
    dbManager = std::move(database);
    CheckTables();
}

void DataLevelManager::CheckTables() {
    createTable<DataLevel>(*dbManager);
    createTable<DataLevelAchievement>(*dbManager);
}

void DataLevelManager::InsertLevelData(int id, int colorful, int maxvalue, int ballCount, int targetScore,
                                       const std::string& brickType, const std::string& brickValue,
                                       const std::string& colorhex) {
    InsertLevelData({id, colorful, maxvalue, ballCount, targetScore, brickType, brickValue, colorhex});
}

void DataLevelManager::InsertLevelData(const DataLevel& level) {
    const int result = insert(*dbManager, level);
    Log::info(fmt::format("InsertLevelData LevelId: {}, code: {}", level.level_id, result));
}

void DataLevelManager::InsertLevelAchievementData(int id, int score, int rank) {
    const int result = insert(*dbManager, DataLevelAchievement{id, score, rank});
    Log::info(fmt::format("InsertLevelAchievementData LevelId: {}, code: {}", id, result));
}

std::vector<DataLevel> DataLevelManager::GetAllLevelData() {
    return selectAll<DataLevel>(*dbManager);
}

std::vector<DataLevelAchievement> DataLevelManager::GetAllLevelAchievementData() {
    return selectAll<DataLevelAchievement>(*dbManager);
}

void DataLevelManager::onDestroy() {
    Log::info("<color=green>DataLevelManager Was Destroyed. Close Database.</color>");
    // Drops only this object's share; the database object lives on while another holder remains.
    dbManager.reset();
}

} // namespace tavorin
