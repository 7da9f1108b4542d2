// A fast imitation of a level in play, for looking ahead and for tuning. It proves nothing: only the
// real game does.
#pragma once

#include "core/levels/DataLevel.h"
#include "core/levels/GridText.h"
#include "gameplay/Field.h"

#include <array>
#include <memory>

namespace tavorin {

class Dice;

/// Cheap to copy, so that a copy can try a volley.
class Forecast {
public:
    struct Cell {
        int code = cell::kEmpty;
        int hits = 0;
        /// An item that goes with the next row advance.
        bool used = false;
    };

    /// By depth: the newest row comes first.
    using Rows = std::array<std::array<Cell, kBoardColumns>, field::kSafeRows>;

    explicit Forecast(const DataLevel& level);

    /// Plays a volley and the row advance after it.
    void shoot(float degrees, Dice& dice);
    int bricksLeft() const;
    bool won() const;
    bool over() const { return lost || won(); }

    Rows rows{};
    int newestRow = 0;
    float launchX = 0;
    int balls = 0;
    int score = 0;
    bool lost = false;

private:
    struct Script {
        int id = 0;
        IntGrid codes;
        IntGrid values;
    };

    void advance();

    std::shared_ptr<const Script> mScript;
};

} // namespace tavorin
