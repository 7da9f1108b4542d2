// Makes up one row of the endless mode. It draws from the game's random source and needs no scene.
#pragma once

#include <vector>

namespace tavorin {

struct RowGenerator {
    /// The row's cell codes.
    std::vector<int> GetFloorList() const;
    std::vector<int> GetFloorValueList(const std::vector<int>& floorList) const;

    int GetRandomBrickNum() const;
    void AddBricks(std::vector<int>& floorList) const;
    void AddTools(std::vector<int>& floorList) const;
    /// Into an empty cell; in a full row, in place of a brick unless that is the only one.
    static void InsertIntoFloorList(std::vector<int>& floorList, int toolId);

    /// Of the row to make; its floor number is one more.
    int index = 0;
    /// The plain bricks alive in the newest row now, and when the game started.
    int bricksNow = 0;
    int bricksAtStart = 0;
};

} // namespace tavorin
