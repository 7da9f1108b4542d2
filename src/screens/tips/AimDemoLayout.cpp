/*
 * Builds the demo as static scenery plus one list of tracks, which addVolley and addAiming fill
 * and a single endless animation plays. Track times are fractions of the loop, so kLoopSeconds
 * changes the speed without upsetting the order. The line aims, fades out at kRelease as the first
 * ball leaves, and everything is put back between kRewind and the end.
 */
#include "core/theme/Animations.h"
#include "core/theme/Pieces.h"
#include "screens/tips/AimDemo.h"

namespace tavorin {
namespace {

using Tracks = std::vector<TweenAnimation::Track>;

constexpr float kCell = 56;
constexpr float kBallSize = 20;
constexpr int kBalls = 3;
constexpr Vec2 kLauncher{0, -134};
constexpr float kTopRow = 122;
constexpr Vec2 kTarget{2 * kCell, kTopRow - kCell};
// The ball's centre as it touches the brick's underside: half a cell and half a ball below the
// target, so 66 - 38 = 28.
constexpr Vec2 kImpact{kTarget.x, kTarget.y - (kCell + kBallSize) / 2};

/// From the top row down. The target is not among them.
constexpr std::array<std::array<int, 7>, 2> kBricks{{{5, 6, 6, 7, 6, 6, 5}, {0, 4, 2, 0, 0, 0, 0}}};

constexpr float kLoopSeconds = 4.5F;
// Fractions of the loop.
constexpr float kRelease = 0.46F;
// Shots leave at 0.46, 0.54 and 0.62 and hit at 0.56, 0.64 and 0.72, so the next ball is already
// in the air when one hits.
constexpr float kBallGap = 0.08F;
constexpr float kFlight = 0.1F;
constexpr float kRewind = 0.94F;

Node& brickAt(Node& field, Vec2 position, int number) {
    Node& brick = theme::numberedBrick(field, BrickType::Square, number, kCell).face.node();
    brick.setPosition(position);
    return brick;
}

Node& ball(Node& field) {
    return theme::panel(field, theme::kInk, theme::kRound,
                        at::center(kLauncher.x, kLauncher.y, {kBallSize, kBallSize}))
        .node();
}

void addScenery(Node& field) {
    for (float y = kTopRow; const auto& row : kBricks) {
        for (float x = -3 * kCell; const int number : row) {
            if (number > 0)
                brickAt(field, {x, y}, number);
            // Step on for a 0 as well, so that gaps keep their column; the target fills the gap at
            // x = 112 in the second row.
            x += kCell;
        }
        y -= kCell;
    }
    for (int dash = -9; dash <= 9; ++dash)
        theme::panel(field, theme::kDanger.withAlpha(0.6F), 0,
                     at::center(static_cast<float>(dash) * 25, -98, {14, 3}));
}

void addAiming(Node& field, Tracks& tracks) {
    constexpr float kFirstAngle = 132;
    constexpr float kDotGap = 21;
    // About 55 degrees, from the launcher at (0, -134) to the impact at (112, 28).
    const float angle = angleOf(kImpact - kLauncher);

    Node& line = field.addChild("Aim", at::center(kLauncher.x, kLauncher.y));
    for (int dot = 1; dot <= 9; ++dot)
        theme::panel(line, theme::kInk, theme::kRound,
                     at::center(static_cast<float>(dot) * kDotGap, 0, {7, 7}));
    Node& finger = line.addChild("Finger", at::center(136, 0));
    theme::glow(finger, theme::kGo, at::size(64, 64));
    theme::picture(finger, "Art/hand", at::center(9, -34, {84, 84}));

    tracks.push_back({line, Property::Alpha, 0, 1, Ease::Linear, 0, 0.05F});
    tracks.push_back({line, Property::Alpha, 1, 0, Ease::Linear, kRelease - 0.04F, kRelease});
    tracks.push_back({line, Property::Rotation, kFirstAngle, angle, Ease::InOutSine, 0.08F, 0.34F});
    // The hand stays upright while the line turns.
    tracks.push_back({finger, Property::Rotation, -kFirstAngle, -angle, Ease::InOutSine, 0.08F, 0.34F});
}

// The target is a pile of bricks, of which each ball takes off the top one.
void addVolley(Node& field, Tracks& tracks) {
    // The launcher's mirror image about the impact, x = 224. One linear X track thus covers both
    // legs while Y rises and falls, which draws the bounce.
    const float landing = 2 * kImpact.x - kLauncher.x;
    // Counts down so that the brick numbered 1 is added first and the 3 last, on top, where shot 0
    // takes it.
    for (int shot = kBalls - 1; shot >= 0; --shot) {
        const float fired = kRelease + static_cast<float>(shot) * kBallGap;
        const float hit = fired + kFlight;
        Node& brick = brickAt(field, kTarget, kBalls - shot);
        // The last brick shrinks visibly, over 0.18 s; the others go in about 0.02 s, so that the
        // number below shows at once.
        const float vanishing = shot == kBalls - 1 ? 0.04F : 0.005F;
        tracks.push_back({brick, Property::Scale, 1, 0, Ease::InQuad, hit, hit + vanishing});
        tracks.push_back({brick, Property::Scale, 0, 1, Ease::OutBack, kRewind, 1});

        Node& flying = ball(field);
        tracks.push_back({flying, Property::X, kLauncher.x, landing, Ease::Linear, fired, hit + kFlight});
        tracks.push_back({flying, Property::X, landing, kLauncher.x, Ease::InOutSine, kRewind - 0.06F, 1});
        tracks.push_back({flying, Property::Y, kLauncher.y, kImpact.y, Ease::Linear, fired, hit});
        tracks.push_back({flying, Property::Y, kImpact.y, kLauncher.y, Ease::Linear, hit, hit + kFlight});
    }
}

} // namespace

void buildAimDemo(Node& parent) {
    Node& field = theme::panel(parent, theme::kField, 28, at::size(theme::kContentWidth, 326)).node();
    Tracks tracks;
    addScenery(field);
    addVolley(field, tracks);
    addAiming(field, tracks);
    auto& loop = theme::animate(field, kLoopSeconds, std::move(tracks));
    loop.passes = TweenAnimation::kForever;
    loop.autoPlay = true;
}

} // namespace tavorin
