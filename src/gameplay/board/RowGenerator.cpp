/*
 * Makes a row in two passes, bricks first and tools second, since tools take the cells that the
 * bricks leave. The values come from a separate call that needs the finished codes, because it
 * doubles only cells that still hold a plain brick. The generator changes none of its own fields,
 * but each call draws new random numbers, so the codes given to the second call must be the very
 * ones the row is built from.
 */
#include "gameplay/board/RowGenerator.h"

#include "core/levels/CellCode.h"
#include "engine/services/Random.h"

#include <algorithm>
#include <array>
#include <climits>

namespace tavorin {
namespace {

/// Up to that row index, a row gets from least up to but not including most bricks.
struct BrickCount {
    int lastIndex;
    int least;
    int most;
};

constexpr int kSingleBrickRows = 6;
// Sorted by lastIndex, since the search takes the first entry that fits. INT_MAX in the last one
// means that a match is always found. Index 30 gives one or two bricks, index 31 exactly two.
constexpr std::array<BrickCount, 8> kBrickCounts{{{30, 1, 3},
                                                  {50, 2, 3},
                                                  {80, 2, 4},
                                                  {100, 3, 4},
                                                  {120, 3, 5},
                                                  {150, 4, 6},
                                                  {200, 4, 7},
                                                  {INT_MAX, 4, 8}}};

constexpr int kMostShapesPerRow = 3;
constexpr int kFirstFloorWithShapes = 3;
constexpr int kFirstFloorWithRareTools = 8;
constexpr int kFirstFloorWithCommonTools = 15;
constexpr int kFirstDoublingIndex = 16;
constexpr int kLastSingleDoublingIndex = 50;

/// One face of each is rolled.
constexpr std::array kShapeDie{false, false, false, true, false, false, true, false, false, true};
constexpr std::array kShieldDie{cell::kShield, 0};
constexpr std::array kSplitDie{cell::kSplit, 0, 0};
// Three faces in ten carry a tool here, against three in five on the common die.
constexpr std::array kRareToolDie{0, 0, 0, cell::kShuffle, 0, 0, cell::kRowLaser, 0, 0, cell::kColumnLaser};
constexpr std::array kCommonToolDie{cell::kShuffle, 0, cell::kRowLaser, 0, cell::kColumnLaser};

auto roll(const auto& die) {
    return die[randomRange(0, static_cast<int>(die.size()))];
}

bool isEmpty(int code) {
    return code == cell::kEmpty;
}

bool isPlainOrShape(int code) {
    return code == cell::kBrick || (code >= cell::kLowerRight && code <= cell::kLowerLeft);
}

/// The row has a cell that fits.
int& drawCell(std::vector<int>& row, bool (*fits)(int)) {
    // Draws again until a cell fits, so that all fitting cells are equally likely. Without one the
    // loop would never end.
    for (;;) {
        if (int& code = row[randomRange(0, kBoardColumns)]; fits(code))
            return code;
    }
}

} // namespace

std::vector<int> RowGenerator::GetFloorList() const {
    std::vector<int> floorList(kBoardColumns, cell::kEmpty);
    AddBricks(floorList);
    AddTools(floorList);
    return floorList;
}

int RowGenerator::GetRandomBrickNum() const {
    if (index < kSingleBrickRows)
        return 1;
    const BrickCount& count =
        *std::find_if(kBrickCounts.begin(), kBrickCounts.end(),
                      [this](const BrickCount& each) { return index <= each.lastIndex; });
    // The zero test matters when the game also started with none, as 0 < 0 fails. From a start of
    // 5, two left earn the extra brick (4 < 5) and three do not.
    const bool mostlyCleared = bricksNow == 0 || 2 * bricksNow < bricksAtStart;
    return randomRange(count.least, count.most) + (mostlyCleared ? 1 : 0);
}

void RowGenerator::AddBricks(std::vector<int>& floorList) const {
    int shapes = 0;
    for (int left = GetRandomBrickNum(); left > 0; --left) {
        int& code = drawCell(floorList, isEmpty);
        // Three faces in ten make a shape. The cap and the floor test turn further hits into plain
        // bricks, so the number of bricks stays as drawn.
        const bool shaped =
            roll(kShapeDie) && shapes < kMostShapesPerRow && index + 1 >= kFirstFloorWithShapes;
        code = shaped ? randomRange(cell::kLowerRight, cell::kLowerLeft + 1) : cell::kBrick;
        shapes += shaped ? 1 : 0;
    }
}

void RowGenerator::AddTools(std::vector<int>& floorList) const {
    const auto add = [&floorList](int toolId) {
        // A blank face places nothing.
        if (!isEmpty(toolId))
            InsertIntoFloorList(floorList, toolId);
    };

    add(cell::kAddBall);
    const int floor = index + 1;
    // Only the first divisor that fits counts: floor 12 rolls for a shield and never for a split,
    // and floor 35 gets a coin but no cross laser.
    if (floor % 3 == 0) {
        add(roll(kShieldDie));
    } else if (floor % 4 == 0) {
        add(roll(kSplitDie));
        if (floor >= kFirstFloorWithRareTools)
            add(roll(kRareToolDie));
    } else if (floor % 5 == 0) {
        add(cell::kAddCoin);
        if (floor >= kFirstFloorWithCommonTools)
            add(roll(kCommonToolDie));
    } else if (floor % 7 == 0) {
        add(cell::kCrossLaser);
    }
}

void RowGenerator::InsertIntoFloorList(std::vector<int>& floorList, int toolId) {
    if (std::any_of(floorList.begin(), floorList.end(), isEmpty))
        drawCell(floorList, isEmpty) = toolId;
    else if (std::count_if(floorList.begin(), floorList.end(), isPlainOrShape) > 1)
        drawCell(floorList, isPlainOrShape) = toolId;
}

std::vector<int> RowGenerator::GetFloorValueList(const std::vector<int>& floorList) const {
    const int floor = index + 1;
    std::vector<int> values(floorList.size(), floor);
    if (index < kFirstDoublingIndex || floor % 5 != 0)
        return values;

    std::vector<std::size_t> plain;
    for (std::size_t column = 0; column < floorList.size(); ++column) {
        if (floorList[column] == cell::kBrick)
            plain.push_back(column);
    }
    // Floor 20 doubles one plain brick to 40. Floor 55 with five plain bricks doubles two of them
    // to 110. With no plain brick the count is zero, so the roll below never sees an empty list.
    const std::size_t doubled =
        index <= kLastSingleDoublingIndex ? std::min<std::size_t>(plain.size(), 1) : plain.size() / 2;
    for (std::size_t count = 0; count < doubled; ++count) {
        const std::size_t column = roll(plain);
        values[column] *= 2;
        // Keeps a brick from being doubled twice.
        std::erase(plain, column);
    }
    return values;
}

} // namespace tavorin
