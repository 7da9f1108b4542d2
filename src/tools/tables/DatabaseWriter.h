// Turns level tables into rows of a level database.
#pragma once

#include "core/levels/DataLevel.h"
#include "tools/tables/TextTable.h"

#include <optional>

namespace tavorin {

struct LevelTables {
    /// Id (ignored), ball count, target score, colourful flag, maximum value.
    TextTable config;
    TextTable types;
    TextTable values;
    std::optional<TextTable> colors;
};

// All need a running engine.

/// A level for each non-empty configuration line, numbered from `firstId`. Throws TableError.
std::vector<DataLevel> levelsFromTables(const LevelTables& tables, int firstId = 0);

/// Inserts or replaces the rows in one transaction, in a database that is created when missing. Throws,
/// and then has changed no row.
void writeLevels(const std::vector<DataLevel>& levels, const std::filesystem::path& database);

/// Logs how many non-empty lines the tables have.
void logTableSizes(const LevelTables& tables);

} // namespace tavorin
