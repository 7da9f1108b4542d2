/*
 * Loads the level database that ships with the game and checks the stored levels against the rules
 * of the board. Each test takes its own copy of the levels through one loader, parses the text
 * grids of a level into rows and compares them. The first test judges every level alone. The other
 * two walk the levels in order and carry a set along, so an earlier level decides what a later one
 * may contain.
 */
#include "core/levels/DataLevelManager.h"
#include "gameplay/Field.h"
#include "gameplay/board/LevelRules.h"
#include "platform/storage/Database.h"
#include "tools/levels/design/Curve.h"
#include "tools/levels/design/Sketch.h"
#include "tools/project/HeadlessEngine.h"
#include "tools/tables/GoalScore.h"
#include "tools/tables/Grids.h"

#include <gtest/gtest.h>

#include <set>

namespace tavorin::test {
namespace {

std::vector<DataLevel> shippedLevels() {
    const HeadlessEngine engine;
    DataLevelManager::Instance().Init(std::make_shared<platform::Database>(
        platform::shippedFolder() / "levels.db", platform::Database::Access::Read));
    return DataLevelManager::Instance().GetAllLevelData();
}

TEST(ShippedLevels, AreWellFormed) {
    const std::vector<DataLevel> levels = shippedLevels();
    // Checked first because the loop indexes by id; a short list would be read past its end.
    ASSERT_EQ(levels.size(), kLevelCount);
    for (int id = 0; id < kLevelCount; ++id) {
        SCOPED_TRACE(id);
        const DataLevel& level = levels[id];
        const IntGrid codes = parseIntGrid(level.brick_type);
        const IntGrid values = parseIntGrid(level.brick_value);
        const TextGrid colors = parseTextGrid(level.brick_colorhex);
        const int rows = static_cast<int>(codes.size());
        ASSERT_EQ(level.level_id, id);
        ASSERT_EQ(values.size(), codes.size());
        ASSERT_EQ(colors.size(), codes.size());
        // Row 0 must hold only zeros, and at() throws on a grid without rows.
        ASSERT_EQ(codes.at(0), std::vector<int>(kBoardColumns));
        ASSERT_EQ(level.level_colorful, id % 10 == 9);
        ASSERT_TRUE(!level.level_colorful || rows <= kOpeningRows) << "a picture is in view from the start";
        ASSERT_EQ(level.level_maxvalue, maxBrickValue(values));
        ASSERT_TRUE(level.ball_count > 0 && level.ball_count <= 300);
        ASSERT_TRUE(level.target_score > 0 && level.target_score % 3 == 0);
        ASSERT_LE(level.target_score, goalScore(codes, id));

        for (int row = 0; row < rows; ++row) {
            ASSERT_EQ(codes[row].size(), kBoardColumns);
            ASSERT_EQ(values[row].size(), kBoardColumns);
            ASSERT_EQ(colors[row].size(), kBoardColumns);
            // Row 0 gives the smallest count, so it is nearest the dead line; rows beyond
            // kOpeningRows get larger counts.
            const int volleysToDeadLine = field::kSafeRows + 1 - (std::min(rows, kOpeningRows) - row);
            for (int column = 0; column < kBoardColumns; ++column) {
                const bool brick = isCountedBrick(codes[row][column]);
                ASSERT_EQ(values[row][column] > 0, brick);
                ASSERT_TRUE(!brick || volleysToDeadLine >= 4);
                ASSERT_EQ(colors[row][column].size(), brick && level.level_colorful ? 6U : 1U);
            }
        }
    }
}

TEST(ShippedLevels, DifferEvenInAMirror) {
    // The second row read backwards matches the first, provided a bomb counts as a brick and an
    // added ball as empty.
    ASSERT_EQ(silhouetteOf({{cell::kLowerLeft, cell::kBombBrick, cell::kAddBall}}),
              silhouetteOf({{cell::kEmpty, cell::kBrick, cell::kLowerRight}}));
    std::set<IntGrid> seen;
    for (const DataLevel& level : shippedLevels())
        EXPECT_TRUE(seen.insert(silhouetteOf(parseIntGrid(level.brick_type))).second) << level.level_id;
}

TEST(ShippedLevels, IntroduceThePiecesOneAtATimeBetweenLevels6And50) {
    std::set<int> known{cell::kEmpty, cell::kBrick};
    for (const DataLevel& level : shippedLevels()) {
        const std::size_t before = known.size();
        for (const std::vector<int>& row : parseIntGrid(level.brick_type)) {
            // Codes below kLowerLeft are raised to it, so they count as one piece.
            for (const int code : row)
                known.insert(std::max(code, cell::kLowerLeft));
        }
        // Ids start at 0, so 5 to 49 are levels 6 to 50. One new code passes there, two fail, and
        // elsewhere even one fails.
        const bool teaches = level.level_id >= 5 && level.level_id < 50 && !isPictureLevel(level.level_id);
        EXPECT_LE(known.size() - before, teaches ? 1U : 0U) << level.level_id;
    }
    // A piece that no level uses fails here, as does an unexpected one.
    EXPECT_EQ(known, (std::set{-1, 0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18}));
}

} // namespace
} // namespace tavorin::test
