/*
 * Runs the command-line steps that generate, verify, draw and pack the levels. Each step turns its
 * options into a batch of level ids, and the tables in the project's folder carry the levels from
 * one step to the next. Generating and verifying read the tables through an engine that lives just
 * for the reading, while the sheet and the database run wholly inside onEngine. A step reports
 * failure by throwing.
 */
#include "platform/system/Workers.h"
#include "tools/cli/ToolTable.h"
#include "tools/levels/ContactSheet.h"
#include "tools/levels/Generator.h"
#include "tools/levels/Verifier.h"
#include "tools/levels/design/Composer.h"
#include "tools/levels/players/Match.h"
#include "tools/project/Outputs.h"
#include "tools/project/StepReport.h"
#include "tools/tables/DatabaseWriter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tavorin {
namespace {

constexpr int kCarelessGames = 2;

std::filesystem::path tableFolder(const StepCall& call) {
    return call.project.file("levels");
}

// The engine is gone when this returns, so the games that follow are not played under it.
std::vector<ProvenLevel> readTables(const StepCall& call) {
    const HeadlessEngine engine;
    return readLevelSet(tableFolder(call));
}

/// The levels that the options choose among that many.
Batch chosenBatch(const StepCall& call, std::size_t levelCount) {
    // An empty table makes this -1, and the range check below then throws, because the default
    // --from of 0 is greater.
    const int last = static_cast<int>(levelCount) - 1;
    const int from = call.integer("--from", 0);
    const int to = call.integer("--to", last);
    const int every = call.integer("--every", 1);
    if (from < 0 || from > to || to > last)
        throw std::runtime_error(fmt::format("--from and --to must be ids from 0 to {}, in order", last));
    // A step of 0 would keep the loop below from ending, and a negative one would run to ids under
    // 0.
    if (every < 1 || every > kLevelCount)
        throw std::runtime_error(fmt::format("--every must be from 1 to {}", kLevelCount));
    Batch batch{.workers = call.integer("--jobs", platform::processorCount())};
    // From 10 to 20 with every 4 gives 10, 14 and 18; the last id is taken only if a step lands on
    // it.
    for (int id = from; id <= to; id += every)
        batch.ids.push_back(id);
    return batch;
}

std::string generate(const StepCall& call) {
    const Batch batch = chosenBatch(call, kLevelCount);
    // A partial batch starts from the stored tables so that the other levels survive the rewrite.
    // A full one starts blank and needs no tables.
    auto levels = batch.ids.size() < kLevelCount ? readTables(call) : std::vector<ProvenLevel>(kLevelCount);
    // All layouts are composed even for a batch of one, since each depends on the levels before
    // it.
    const std::vector<Sketch> sketches = composeLevels(Sketchbook::read(tableFolder(call) / "design"));
    for (const ProvenLevel& made : generateLevels(sketches, Arena(call.buildGameScene), batch))
        levels.at(made.level.level_id) = made;
    // Reached only when the whole batch has been made, so a level that cannot be won leaves the
    // tables as they were.
    writeLevelSet(levels, tableFolder(call));

    StepReport report;
    report.wrote(tableFolder(call), static_cast<int>(batch.ids.size()), "level");
    return report.summary();
}

std::string verify(const StepCall& call) {
    const std::vector<ProvenLevel> levels = readTables(call);
    const std::vector<Verdict> verdicts =
        verifyLevels(levels, Arena(call.buildGameScene), chosenBatch(call, levels.size()),
                     call.integer("--careless", kCarelessGames));
    // Printed before the check below, so the figures are seen even when the step fails.
    fmt::print("{}", packReport(verdicts));

    std::vector<int> failed;
    for (const Verdict& verdict : verdicts) {
        // A level whose stored solution failed still passes if the new search won three stars; the
        // report counts it as searched.
        if (verdict.stars < kMostStars)
            failed.push_back(verdict.id);
    }
    if (!failed.empty())
        throw std::runtime_error(
            fmt::format("not won with three stars: level id {}", fmt::join(failed, ", ")));
    return fmt::format("Won {0} of {0} with three stars.", verdicts.size());
}

// Reads without starting an engine, so its callers have to be wrapped in onEngine. The batch is
// checked against the table's size, which keeps each id a valid index.
std::vector<DataLevel> chosenLevels(const StepCall& call) {
    const std::vector<ProvenLevel> all = readLevelSet(tableFolder(call));
    std::vector<DataLevel> levels;
    for (const int id : chosenBatch(call, all.size()).ids)
        levels.push_back(all[id].level);
    return levels;
}

void writeDatabase(const StepCall& call) {
    writeLevels(chosenLevels(call), call.project.database);
}

void drawSheet(const StepCall& call) {
    constexpr std::size_t kMostLevels = 200;
    const std::vector<DataLevel> levels = chosenLevels(call);
    // Checked before anything is drawn: 200 levels pass and 201 throw.
    if (levels.size() > kMostLevels)
        throw std::runtime_error(
            fmt::format("a sheet holds {} levels; choose with --from and --to", kMostLevels));
    const std::filesystem::path file = call.project.file(call.text("PNG"));
    replaceOutput(file, platform::encodePng(contactSheet(levels)));
    stepReport().wrote(file, static_cast<int>(levels.size()), "level");
}

} // namespace

// The defaults named in these texts are set in chosenBatch and kCarelessGames, so the two places
// have to change together.
Tool levelsTool() {
    const StepParameter from{"--from", "The first level (default: 0)", "ID", 0};
    const StepParameter to{"--to", "The last level (default: the last there is)", "ID", 0};
    const StepParameter every{"--every", "Take only every Nth level", "N", 1};
    const StepParameter jobs{"--jobs", "Worker processes (default: one for each core)", "N", 1};
    const std::string tables = "levels/{config,types,values,colors,solutions}.txt";
    return {"levels",
            "Makes, proves and packs the game's own levels. Works in the project's folder levels.",
            {
                {"generate",
                 "Lays out the levels, tunes them to the difficulty curve and wins each one.",
                 "levels/design/{families,lessons,pictures}.txt",
                 tables,
                 generate,
                 {from, to, jobs}},
                {"verify",
                 "Has the good and the careless player play the real game.",
                 tables,
                 "their results for each pack",
                 verify,
                 {from,
                  to,
                  every,
                  jobs,
                  {"--careless", "The careless player's games on each level (default: 2)", "N", 0}}},
                {"sheet",
                 "Draws a contact sheet.",
                 tables,
                 "the picture",
                 onEngine(drawSheet),
                 {{"PNG", "The picture to write"}, from, to, every}},
                {"database", "Inserts or replaces the levels, all or none. The build runs this.", tables,
                 "the level database", onEngine(writeDatabase)},
            }};
}

} // namespace tavorin
