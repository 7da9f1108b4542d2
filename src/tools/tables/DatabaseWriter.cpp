/*
 * Joins parallel tables into levels and stores them in a database. levelsFromTables pairs the
 * tables line by line and writeLevels inserts the result through DataLevelManager. Odd row counts
 * are only reported as warnings, so such levels are still returned.
 */
#include "tools/tables/DatabaseWriter.h"

#include "core/levels/DataLevelManager.h"
#include "engine/services/Log.h"
#include "platform/storage/Database.h"
#include "tools/project/ProgressLine.h"
#include "tools/project/StepReport.h"

#include <fmt/format.h>

namespace tavorin {

std::vector<DataLevel> levelsFromTables(const LevelTables& tables, int firstId) {
    enum Field { Id, BallCount, TargetScore, Colorful, MaxValue, FieldCount };
    // Empty lines go first, so that one index means the same level in each table even when their
    // blank lines differ.
    const TextTable config = tables.config.withoutEmptyLines();
    const TextTable types = tables.types.withoutEmptyLines();
    const TextTable values = tables.values.withoutEmptyLines();
    const auto colors = tables.colors ? std::optional(tables.colors->withoutEmptyLines()) : std::nullopt;

    std::vector<DataLevel> levels;
    for (int index = 0; index < config.size(); ++index) {
        const std::vector<int> fields = config.at(index).fields(FieldCount);
        const std::size_t rows = types.at(index).intGrid().size();
        const bool valuesFit = values.at(index).intGrid().size() == rows;
        const bool colorsFit = colors && colors->at(index).textGrid().size() == rows;
        // Warns only when neither values nor colours have as many rows as the types; one that fits
        // is enough. Without a colour table, the values alone decide.
        if (!valuesFit && !colorsFit)
            stepReport().warn(fmt::format("index = {}", index));
        // The grids were parsed only to count rows; the level keeps the original text. Ids follow
        // the line order, so with a firstId of 100 the third level gets 102.
        levels.push_back({firstId + index, fields[Colorful], fields[MaxValue], fields[BallCount],
                          fields[TargetScore], types.at(index).text, values.at(index).text,
                          colors ? colors->at(index).text : ""});
    }
    return levels;
}

void writeLevels(const std::vector<DataLevel>& levels, const std::filesystem::path& database) {
    const auto connection =
        std::make_shared<platform::Database>(database, platform::Database::Access::Create);
    const int count = static_cast<int>(levels.size());
    ProgressLine progress("Writing levels", count);
    // The manager works on the same connection that holds the transaction, so the inserts belong
    // to it. An exception skips the report below.
    connection->transaction([&] {
        DataLevelManager& manager = DataLevelManager::Instance();
        manager.Init(connection);
        for (const DataLevel& level : levels) {
            manager.InsertLevelData(level);
            progress.advance();
        }
    });
    stepReport().wrote(database, count, "level");
}

void logTableSizes(const LevelTables& tables) {
    Log::info(fmt::format("config.count = {} brickType.count = {} brickValue.count = {}",
                          tables.config.nonEmptyTexts().size(), tables.types.nonEmptyTexts().size(),
                          tables.values.nonEmptyTexts().size()));
}

} // namespace tavorin
