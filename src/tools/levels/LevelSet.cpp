/*
 * Turns a folder's five text tables into levels with their solutions, and back. Reading looks a
 * solution up by level id, as the line of that number, while writing puts out one line per level
 * in the vector's order. The two agree as long as the vector runs in id order from 0 without gaps.
 */
#include "tools/levels/LevelSet.h"

#include "tools/project/Outputs.h"
#include "tools/tables/DatabaseWriter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tavorin {
namespace {

constexpr const char* kConfig = "config.txt";
constexpr const char* kTypes = "types.txt";
constexpr const char* kValues = "values.txt";
constexpr const char* kColors = "colors.txt";
constexpr const char* kSolutions = "solutions.txt";

} // namespace

std::vector<ProvenLevel> readLevelSet(const std::filesystem::path& folder) {
    const auto read = [&](const char* name) { return TextTable::read(folder / name); };
    const TextTable solutions = read(kSolutions);
    std::vector<ProvenLevel> levels;
    for (const DataLevel& level :
         levelsFromTables({read(kConfig), read(kTypes), read(kValues), read(kColors)})) {
        // The size is checked first, so a level past the end of the solutions, or with a blank
        // line there, gets an empty solution.
        const bool solved = level.level_id < solutions.size() && !solutions.at(level.level_id).empty();
        levels.push_back({level, solved ? solutions.at(level.level_id).fields() : std::vector<int>{}});
    }
    return levels;
}

void writeLevelSet(const std::vector<ProvenLevel>& levels, const std::filesystem::path& folder) {
    const auto write = [&](const char* name, auto lineOf) {
        std::string text;
        for (const ProvenLevel& each : levels)
            text += lineOf(each) + '\n';
        replaceOutput(folder / name, text);
    };
    write(kConfig, [](const ProvenLevel& each) {
        const DataLevel& level = each.level;
        return fmt::format("{},{},{},{},{}", level.level_id, level.ball_count, level.target_score,
                           level.level_colorful, level.level_maxvalue);
    });
    write(kTypes, [](const ProvenLevel& each) { return each.level.brick_type; });
    write(kValues, [](const ProvenLevel& each) { return each.level.brick_value; });
    write(kColors, [](const ProvenLevel& each) { return each.level.brick_colorhex; });
    // A level without a solution gives a blank line, which keeps the later solutions on the lines
    // of their own ids.
    write(kSolutions,
          [](const ProvenLevel& each) { return fmt::format("{}", fmt::join(each.solution, ",")); });
}

} // namespace tavorin
