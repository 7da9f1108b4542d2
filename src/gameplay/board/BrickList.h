// The bricks that one laser or chain reaches. It never allocates, since a laser asks for every ball.
#pragma once

#include "core/levels/CellCode.h"

#include <array>

namespace tavorin {

class NewBrick;

/// How many of the newest rows a column reaches through.
constexpr int kColumnReach = 13;

/// Good until the end of the frame, even for bricks that break meanwhile.
class BrickList {
public:
    /// Null stands for an empty cell and is left out.
    void add(NewBrick* brick) {
        if (brick)
            mBricks.at(mSize++) = brick;
    }

    bool empty() const { return mSize == 0; }
    NewBrick* const* begin() const { return mBricks.data(); }
    NewBrick* const* end() const { return mBricks.data() + mSize; }

private:
    std::array<NewBrick*, kBoardColumns + kColumnReach> mBricks{};
    std::size_t mSize = 0;
};

} // namespace tavorin
