// The loading and home screens carry the same title, so that one melts into the other.

#include "core/theme/Frames.h"
#include "core/theme/Pieces.h"
#include "engine/ui/CanvasScaler.h"
#include "gameplay/control/UIControl.h"
#include "screens/home/UIHome.h"
#include "screens/home/UILoadingScene.h"

namespace tavorin {
namespace {

// A numbered brick of the title picture, placed in units of whole bricks.
struct TitleBrick {
    /// From the middle of the top row.
    float column;
    // Counted downwards from the top row, while y grows upwards, hence the minus sign where the
    // brick is placed.
    float row;
    int number;
};

// The middle of the second row and the three inner places of the third are left free for the ball
// and its trail.
constexpr TitleBrick kTitleBricks[] = {{-1, 0, 5}, {0, 0, 9}, {1, 0, 3},   {-2, 1, 6}, {-1, 1, 7},
                                       {1, 1, 2},  {2, 1, 1}, {-2, 2, 11}, {2, 2, 13}};
constexpr float kBrickPitch = 104;
constexpr int kTrailDots = 9;
constexpr Vec2 kTrailStep{-10, -21.5F};
constexpr float kTopBarHeight = 210;

/// The art and the title are spread over the height, the buttons keep to the bottom edge.
void title(Node& column) {
    Node& art = column.addChild("TitleArt", theme::spread(0, 330, {}));
    for (const TitleBrick& brick : kTitleBricks) {
        // The brick at column -2, row 2 lands at -208, -208.
        Node& cell = art.addChild("Brick", at::center(brick.column * kBrickPitch, -brick.row * kBrickPitch));
        theme::numberedBrick(cell, BrickType::Square, brick.number, kBrickPitch);
    }

    Node& ball = art.addChild("Ball", at::center(0, -74));
    for (int dot = 0; dot < kTrailDots; ++dot) {
        // The first dot is two steps out, at -20, -43, because a dot only one step away would
        // touch the ball, whose radius is 20. The ninth lies at -100, -215.
        const Vec2 spot = kTrailStep * static_cast<float>(dot + 2);
        // The trail fades from full strength at the ball to 0.44 at the ninth dot.
        const Color color = theme::kInk.withAlpha(1 - 0.07F * static_cast<float>(dot));
        theme::picture(ball, "Shapes/disc", at::center(spot.x, spot.y, {9, 9}), color);
    }
    // Added before the ball's disc so that it shines from behind it.
    theme::glow(ball, kWhite.withAlpha(0.55F), at::size(104, 104));
    theme::picture(ball, "Shapes/disc", at::size(40, 40));

    theme::label(column, "Tavorin", theme::kTitle.sized(122), theme::spread(0, 740, {600, 160}));
}

} // namespace

void buildLoadingScene(UILoadingScene& screen) {
    theme::background(screen.node());
    theme::cover(screen.node());
    // Over the safe area, as the home screen is, so that the title stands still between the two.
    Node& column = theme::canvasColumn(theme::safeArea(screen.node()));
    title(column);
    // Has the width and the position of the Play button on the home screen, which takes its place
    // there.
    screen.mProgressBar = theme::progressBar(column, theme::kGo, at::bottom(0, 340, {440, 20}));
    // Empty until UILoadingScene::RunProgress writes the first percentage.
    screen.uiLoadingProgress =
        theme::label(column, "", theme::kValue.colored(theme::kMuted), at::bottom(0, 280, {200, 48}));
}

void buildHome(UIHome& screen) {
    Node& column = theme::screenColumn(screen);
    Node& bar = theme::topBar(column, kTopBarHeight);
    theme::iconButton(bar, "gear", handler(screen, &UIHome::ShowOption), at::topLeft(76, 152, {88, 84}));
    screen.mCoin = theme::coinCounter(bar, at::topRight(125, 155, theme::kCounterSize),
                                      handler(screen, &UIHome::AddStars));
    // The counter is known here by its text alone, so the badge is hung on the node two levels
    // above it. This depends on how deep theme::coinCounter nests the text and has to change along
    // with it.
    Node& more = theme::panel(*screen.mCoin->node().parent()->parent(), theme::kGo, theme::kRound,
                              at::left(54, -16, {24, 24}))
                     .node();
    theme::icon(more, "plus", at::size(18, 18), theme::kField);
    title(column);

    theme::button(column, "Play", handler(screen, &UIHome::ShowLevel),
                  {.color = theme::kGo, .place = at::bottom(0, 340, {440, 124}), .textSize = 56});
    // The label takes its amount from the constant in UIControl, so the two cannot drift apart.
    UIButton& offer = theme::videoButton(column, "+" + std::to_string(UIControl::kVideoGiftCoins),
                                         handler(screen, &UIHome::WatchAds), at::bottom(0, 178, {340, 92}));
    theme::coin(theme::contentOf(offer), at::size(50, 50));
}

} // namespace tavorin
