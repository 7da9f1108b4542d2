/*
 * Imitates a level with plain geometry: a shot sends balls through a grid of cells in fixed steps,
 * then moves the rows one down and brings in the next scripted row. In each step a ball's path is
 * cut at the nearest edge, brick or item, the hit is dealt with, and the ball goes on with the
 * rest of its reach. A volley works directly on the rows, balls, score and launch place of its
 * Forecast, while its flying balls and its count of broken bricks end with it.
 */
#include "tools/levels/players/Forecast.h"

#include "engine/motion/GameTime.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "gameplay/board/LevelRules.h"
#include "gameplay/pieces/BallRules.h"
#include "tools/levels/Dice.h"

#include <span>

namespace tavorin {
namespace {

using field::kBallRadius;

constexpr float kStride = kBallSpeed * kWorldUnit * static_cast<float>(kFixedStep);
constexpr float kHalf = kCellSize / 2;
constexpr float kDiagonal = 0.70710678F;
constexpr int kMostBounces = 16;
constexpr int kMostSteps = 10000;

/// From a corner to the next one anticlockwise, measured from the middle of the cell.
struct Edge {
    Vec2 start;
    Vec2 normal;
    float length;
};

// Turning a normal a quarter anticlockwise gives the direction of its edge: (0, -1) becomes (1,
// 0), so the bottom runs from left to right. meetsBrick relies on this.
constexpr Edge kBottom{{-kHalf, -kHalf}, {0, -1}, kCellSize};
constexpr Edge kRight{{kHalf, -kHalf}, {1, 0}, kCellSize};
constexpr Edge kTop{{kHalf, kHalf}, {0, 1}, kCellSize};
constexpr Edge kLeft{{-kHalf, kHalf}, {-1, 0}, kCellSize};
constexpr float kSlope = kCellSize / kDiagonal;
constexpr std::array kSquare{kBottom, kRight, kTop, kLeft};
/// By code, from -1 down.
constexpr std::array<std::array<Edge, 3>, 4> kTriangles{{
    {kLeft, kBottom, {kRight.start, {kDiagonal, kDiagonal}, kSlope}},
    {kTop, kLeft, {kBottom.start, {kDiagonal, -kDiagonal}, kSlope}},
    {kRight, kTop, {kLeft.start, {-kDiagonal, -kDiagonal}, kSlope}},
    {kBottom, kRight, {kTop.start, {-kDiagonal, kDiagonal}, kSlope}},
}};

struct Ball {
    Vec2 position;
    Vec2 heading;
    bool shielded = false;
    bool mayTakeShield = true;
    bool maySplit = true;
    bool landed = false;
};

/// The first thing in a ball's way.
struct Obstacle {
    float distance;
    Vec2 normal;
    /// Null for the field's edges.
    Forecast::Cell* cell = nullptr;
    int depth = 0;
    int column = 0;
};

/// Both shorten the obstacle's distance and return true when the shape comes before it.
bool meetsCircle(Vec2 offset, Vec2 heading, float radius, Obstacle& first) {
    // Added to the distance of a round hit, so that a corner loses against a flat face met at
    // nearly the same moment.
    constexpr float kFacesFirst = 0.005F;
    // With the ball 5 to the left of a circle of radius 3 and flying right, the nearest point is 5
    // ahead, the squared half chord is 9, and the rim is met after 5 - 3 = 2.
    const float closestAt = -dot(offset, heading);
    const float chord = radius * radius - dot(offset, offset) + closestAt * closestAt;
    if (closestAt <= 0 || chord <= 0)
        return false;
    const float distance = closestAt - std::sqrt(chord);
    // An overlap up to the skin still counts as contact. Deeper inside, the ball is taken to have
    // entered already, which lets it cross an item.
    if (distance < -kSkin || distance + kFacesFirst >= first.distance)
        return false;
    const Vec2 away = offset + heading * distance;
    first = {distance + kFacesFirst, away / length(away)};
    return true;
}

bool meetsBrick(Vec2 offset, Vec2 heading, int code, Obstacle& first) {
    const std::span<const Edge> edges = code < 0 ? std::span<const Edge>(kTriangles[-code - 1]) : kSquare;
    for (const Edge& edge : edges) {
        const float approach = -dot(heading, edge.normal);
        const float gap = dot(offset - edge.start, edge.normal) - kBallRadius;
        // If the ball stays outside the line of even one face for the whole reach, it cannot touch
        // a convex shape, so neither the other faces nor the corners need a look.
        if (gap > std::max(approach, 0.0F) * first.distance)
            return false;
        if (approach <= 0 || gap < -kBallRadius)
            continue;
        const float distance = std::max(0.0F, gap / approach);
        const float along = dot(offset + heading * distance - edge.start, {-edge.normal.y, edge.normal.x});
        if (along >= 0 && along <= edge.length) {
            first = {distance, edge.normal};
            return true;
        }
    }
    // Each hit shortens `first`, so the nearest corner is left at the end.
    bool met = false;
    for (const Edge& edge : edges)
        met |= meetsCircle(offset - edge.start, heading, kBallRadius, first);
    return met;
}

class Volley {
public:
    Volley(Forecast& game, Dice& dice) : mGame(game), mDice(dice) {}

    void play(float degrees) {
        // Taken before any ball lands, so the whole volley starts from one place even though the
        // first landing moves launchX.
        const Ball fresh{{mGame.launchX, field::kLauncherY}, direction(degrees)};
        // A copy, so balls gained in flight wait for the next volley.
        int waiting = mGame.balls;
        for (int step = 0; step < kMostSteps && (waiting > 0 || !mFlying.empty()); ++step) {
            if (waiting > 0 && step % kStepsBetweenBalls == 0) {
                mFlying.push_back(fresh);
                --waiting;
            }
            for (Ball& ball : mFlying)
                move(ball);
            std::erase_if(mFlying, [](const Ball& ball) { return ball.landed; });
            // Split balls are held back until the loop over mFlying is done, because growing the
            // vector inside it could invalidate the ball being moved.
            mFlying.insert(mFlying.end(), mSplitOff.begin(), mSplitOff.end());
            mSplitOff.clear();
        }
    }

private:
    Obstacle firstObstacle(const Ball& ball, float reach) {
        const Vec2 from = ball.position;
        const Vec2 to = from + ball.heading * reach;
        // A normal of zero stands for nothing met within the reach.
        Obstacle first{reach, {}};
        const auto edge = [&](Vec2 point, Vec2 normal) {
            if (dot(to - point, normal) >= kBallRadius || dot(ball.heading, normal) >= 0)
                return;
            const float distance = (kBallRadius - dot(from - point, normal)) / dot(ball.heading, normal);
            if (distance < first.distance)
                first = {distance, normal};
        };
        edge(field::kBounds.min, {1, 0});
        edge(field::kBounds.min, {0, 1});
        edge(field::kBounds.max, {-1, 0});
        edge(field::kBounds.max, {0, -1});

        // Counted from one cell outside, so that truncating rounds down.
        const auto columnAt = [](float x) {
            return static_cast<int>((x + field::kHalfWidth) / kCellSize + 1) - 1;
        };
        const auto depthAt = [](float y) {
            // The band of cells right under the ceiling counts as -1: half a cell down gives -1,
            // one and a half give 0.
            return static_cast<int>((field::kCeiling - y) / kCellSize + 1) - 2;
        };
        const int top = std::max(depthAt(std::max(from.y, to.y) + kBallRadius), 0);
        const int bottom = std::min(depthAt(std::min(from.y, to.y) - kBallRadius), field::kSafeRows - 1);
        const int left = std::max(columnAt(std::min(from.x, to.x) - kBallRadius), 0);
        const int right = std::min(columnAt(std::max(from.x, to.x) + kBallRadius), kBoardColumns - 1);
        for (int depth = top; depth <= bottom; ++depth) {
            for (int column = left; column <= right; ++column) {
                Forecast::Cell& cell = mGame.rows[depth][column];
                if (cell.code == cell::kEmpty)
                    continue;
                const Vec2 offset = from - field::restingPosition(depth, column);
                // Hits above zero mark a brick; a filled cell without them is an item. A hit
                // resets `first` without a cell, so the place is added afterwards.
                if (cell.hits > 0
                        ? meetsBrick(offset, ball.heading, cell.code, first)
                        : meetsCircle(offset, ball.heading, field::kItemRadius + kBallRadius, first))
                    first = {first.distance, first.normal, &cell, depth, column};
            }
        }
        return first;
    }

    void move(Ball& ball) {
        float reach = kStride;
        for (int bounce = 0; bounce < kMostBounces && !ball.landed; ++bounce) {
            const Obstacle first = firstObstacle(ball, reach);
            ball.position += ball.heading * first.distance;
            reach -= first.distance;
            if (first.normal == Vec2{})
                return;
            if (first.cell && first.cell->hits == 0) {
                // Past the rim, so that it does not enter again.
                ball.position += ball.heading * (2 * kSkin);
                useItem(ball, first);
                continue;
            }
            ball.position += first.normal * kSkin;
            ball.heading = reflect(ball.heading, first.normal);
            if (first.cell)
                strike(first.depth, first.column, 1);
            else
                leaveEdge(ball, first.normal);
        }
    }

    void leaveEdge(Ball& ball, Vec2 normal) {
        constexpr float kFlattest = kLeastVerticalSpeed / kBallSpeed;
        // Of the four edges, the lower one has the upward normal. A shield is spent here and the
        // ball flies on with its reflected heading. The first ball to land sets the next launch
        // place.
        if (normal.y > 0) {
            ball.position.y = field::kLauncherY;
            ball.landed = !std::exchange(ball.shielded, false);
            if (ball.landed && !std::exchange(mGathering, true))
                mGame.launchX = ball.position.x;
        } else if (std::abs(ball.heading.y) < kFlattest) {
            // A nearly level ball could otherwise drift between the side walls for much of the
            // step limit. An exactly level one is sent downwards.
            ball.heading.y = ball.heading.y > 0 ? kFlattest : -kFlattest;
            ball.heading = ball.heading / length(ball.heading);
        }
    }

    void useItem(Ball& ball, const Obstacle& place) {
        Forecast::Cell& item = *place.cell;
        // Besides returning the new heading, this moves the ball to the middle of the item. From
        // there meetsCircle reports no hit, because the nearest point is not ahead, so the item
        // does not act on it again at once.
        const auto turned = [&](float degrees) {
            ball.position = field::restingPosition(place.depth, place.column);
            return direction(angleOf(ball.heading) + degrees);
        };
        switch (const ItemType type = itemTypeOf(item.code).value()) {
        case ItemType::AddBall:
        case ItemType::AddCoin:
            mGame.balls += type == ItemType::AddBall;
            // Emptied at once, so no other ball collects it. The items below stay in place for
            // later balls until the next advance.
            item = {};
            return;
        case ItemType::Shield:
            if (!std::exchange(ball.mayTakeShield, false))
                return;
            ball.shielded = true;
            break;
        case ItemType::Split: {
            if (!std::exchange(ball.maySplit, false))
                return;
            // Must come before the ball's own heading changes, since both turns start from it: a
            // ball at 90 degrees parts into 90 minus and 90 plus kSplitAngle.
            const Vec2 other = turned(-kSplitAngle);
            ball.heading = turned(kSplitAngle);
            mSplitOff.push_back({ball.position, other, false, false, false});
            break;
        }
        case ItemType::Shuffle:
            ball.heading = turned(static_cast<float>(mDice.between(-kWidestShuffle, kWidestShuffle - 1)));
            break;
        default:
            strikeLines(place.depth, place.column, type != ItemType::ColumnLaser, type != ItemType::RowLaser,
                        1);
        }
        item.used = true;
    }

    void strikeLines(int depth, int column, bool across, bool upright, int damage) {
        for (int other = 0; across && other < kBoardColumns; ++other)
            strike(depth, other, damage);
        for (int other = 0; upright && other < field::kSafeRows; ++other)
            strike(other, column, damage);
    }

    void strike(int depth, int column, int damage) {
        constexpr int kFatal = 1'000'000;
        if (depth < 0 || depth >= field::kSafeRows || column < 0 || column >= kBoardColumns)
            return;
        Forecast::Cell& brick = mGame.rows[depth][column];
        if (brick.hits == 0 || (brick.hits -= damage) > 0)
            return;
        // The cell is emptied before its blast spreads; two bombs side by side would otherwise set
        // each other off without end.
        const int code = std::exchange(brick, {}).code;
        // Points climb within a volley: three broken bricks earn 1 + 2 + 3 = 6 times
        // kPointsPerBreak.
        mGame.score += kPointsPerBreak * ++mBroken;
        if (code == cell::kBombBrick) {
            // Runs over the three by three block: 5 is the next column at the same depth, 4 the
            // emptied cell itself.
            for (int near = 0; near < 9; ++near)
                strike(depth + near / 3 - 1, column + near % 3 - 1, kFatal);
        } else if (code > cell::kBombBrick) {
            strikeLines(depth, column, code != cell::kColumnBrick, code != cell::kRowBrick, kFatal);
        }
    }

    Forecast& mGame;
    Dice& mDice;
    std::vector<Ball> mFlying;
    std::vector<Ball> mSplitOff;
    int mBroken = 0;
    bool mGathering = false;
};

} // namespace

Forecast::Forecast(const DataLevel& level)
    : newestRow(-1),
      balls(level.ball_count),
      mScript(std::make_shared<Script>(
          Script{level.level_id, parseIntGrid(level.brick_type), parseIntGrid(level.brick_value)})) {
    // A level with fewer rows than the opening brings in just those it has.
    while (newestRow + 1 < std::min(kOpeningRows, static_cast<int>(mScript->codes.size())))
        advance();
}

void Forecast::shoot(float degrees, Dice& dice) {
    Volley(*this, dice).play(degrees);
    if (!won())
        advance();
}

void Forecast::advance() {
    // Must look before the shift, which drops the last row. An item there goes without a loss.
    lost = std::ranges::any_of(rows.back(), [](const Cell& each) { return each.hits > 0; });
    std::shift_right(rows.begin(), rows.end(), 1);
    rows.front() = {};
    for (auto& row : rows)
        std::ranges::replace_if(row, &Cell::used, Cell{});
    // Counts on past the last scripted row, so the front row stays empty while older rows still
    // move down.
    if (++newestRow >= static_cast<int>(mScript->codes.size()))
        return;
    for (int column = 0; column < kBoardColumns; ++column) {
        const int code = mScript->codes[newestRow].at(column);
        const int value = mScript->values.at(newestRow).at(column);
        // Items keep zero hits, which is how a ball tells them from bricks. A brick with a value
        // of zero or less is left out; in a doubled row 30 becomes 60.
        if (itemTypeOf(code))
            rows.front()[column] = {code};
        else if (levelBrickTypeOf(code) && value > 0)
            rows.front()[column] = {code, rowIsDoubled(mScript->id, newestRow) ? 2 * value : value};
    }
}

int Forecast::bricksLeft() const {
    int count = 0;
    for (const auto& row : rows)
        count += static_cast<int>(std::ranges::count_if(row, [](const Cell& each) { return each.hits > 0; }));
    return count;
}

bool Forecast::won() const {
    // An empty field is not enough: with 20 scripted rows, newestRow must have reached 19.
    return !lost && newestRow + 1 >= static_cast<int>(mScript->codes.size()) && bricksLeft() == 0;
}

} // namespace tavorin
