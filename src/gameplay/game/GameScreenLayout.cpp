#include "core/LayerManager.h"
#include "core/levels/DataLevel.h"
#include "core/theme/Animations.h"
#include "core/theme/Frames.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasScaler.h"
#include "gameplay/Field.h"
#include "gameplay/board/Borders.h"
#include "gameplay/game/UIGameEndless.h"
#include "gameplay/game/UIGameLevel.h"
#include "gameplay/game/UIPropManage.h"

namespace tavorin {
namespace {

constexpr Vec2 kLevelBoardStart{0, 835};
constexpr Vec2 kEndlessBoardStart{0, 825};
constexpr float kWallThickness = 200;
constexpr float kHeaderLine = 155;
/// The header runs from the top of the screen to the ceiling. The props bar is as tall as the room under the
/// floor on a screen of the canvas's shape.
constexpr float kTopBarHeight = 210;
constexpr float kBottomBarHeight = 160;
/// The middle of the props and of the recall button that stands in for them, over the canvas's bottom.
constexpr float kToolBarLine = 80;
constexpr float kSwapTime = 0.18F;

constexpr float fromTop(float y) {
    return kCanvasSize.y / 2 - y;
}

/// Bands that run past the sides of any screen from the ceiling down, and the column of the field between
/// them. Under the floor one dark band runs to the bottom of the screen, behind the props bar.
void backdrop(Node& column) {
    theme::footer(column, theme::kNight.darker(0.2F), fromTop(field::kCeiling));
    theme::panel(column, theme::kField, 0,
                 at::fill(0, fromTop(field::kCeiling), 0, kCanvasSize.y - fromTop(field::kFloor)));
    for (const float side : {-1.0F, 1.0F}) {
        theme::panel(column, theme::kRaised, 0,
                     at::center(side * (kCanvasSize.x / 2 + 2), field::kBounds.center().y,
                                {4, field::kBounds.size().y}));
    }
    theme::footer(column, theme::kRaised, fromTop(field::kFloor));
    theme::footer(column, theme::kNight, fromTop(field::kFloor) + 4);

    constexpr int kDashes = 28;
    constexpr float kPitch = kCanvasSize.x / kDashes;
    for (int dash = 0; dash < kDashes; ++dash) {
        const float x = (static_cast<float>(dash) + 0.5F) * kPitch - kCanvasSize.x / 2;
        theme::panel(column, theme::kDanger.withAlpha(0.5F), 0, at::center(x, field::kDeadLine + 4, {14, 3}));
    }
}

Node& boundary(Node& parent, const char* name, int layer, Collider::Kind kind, Vec2 min, Vec2 max) {
    Node& node = parent.addChild(name);
    node.layer = layer;
    node.add<Collider>(kind, Rect{min, max});
    return node;
}

template <class DeadLine, class BottomBorder>
void boundaries(GameScreen& screen, Node& column) {
    using enum Collider::Kind;
    constexpr Rect kIn = field::kBounds;
    constexpr Rect kOut{kIn.min - Vec2{kWallThickness, kWallThickness},
                        kIn.max + Vec2{kWallThickness, kWallThickness}};
    boundary(column, "LeftWall", LayerManager::LayerUI, Solid, kOut.min, {kIn.min.x, kOut.max.y});
    boundary(column, "RightWall", LayerManager::LayerUI, Solid, {kIn.max.x, kOut.min.y}, kOut.max);
    boundary(column, "Ceiling", LayerManager::LayerUI, Solid, {kOut.min.x, kIn.max.y}, kOut.max);
    boundary(column, "Floor", LayerManager::LayerUnderwall, Solid, kOut.min, {kOut.max.x, kIn.min.y})
        .add<BottomBorder>();
    boundary(column, "DeadLine", 0, Sensor, kOut.min, {kOut.max.x, field::kDeadLine})
        .add<DeadLine>()
        .mScreen = screen;
}

/// A finger that sweeps from side to side.
Node& dragGuide(Node& column) {
    Node& guide = column.addChild("DragGuide", at::center(0, -250));
    theme::panel(guide, theme::kInk.withAlpha(0.14F), theme::kRound, at::size(316, 12));
    Node& finger = guide.addChild("Finger");
    theme::glow(finger, theme::kGo.withAlpha(0.8F), at::size(96, 96));
    theme::picture(finger, "Art/hand", at::center(10, -38, {92, 92}));
    theme::sway(finger, Property::X, -150, 150, 2.6F);
    theme::label(guide, "Drag to aim, release to shoot", theme::kCaption, at::center(0, -112, {600, 36}));
    guide.setActive(false);
    return guide;
}

/// Collapsed, neither the bar nor the recall button takes touches.
TweenAnimation& unfold(Node& node) {
    return theme::animate(node, kSwapTime, {{node, Property::ScaleY, 0, 1}, {node, Property::Alpha, 0, 1}});
}

void hintButton(Node& parent, std::string_view iconName, const Place& place, Callback onClick) {
    Node& target = parent.addChild("Hint", place);
    theme::picture(target, "Shapes/ring", at::size(48, 48), theme::kMuted);
    theme::icon(target, iconName, at::size(26, 26), theme::kMuted);
    theme::tappable(target, std::move(onClick));
}

/// The props keep to the bottom of the screen; the recall button, which takes their place while the balls
/// fly, keeps to the floor.
void toolBar(GameScreen& screen, Node& bottom, Node& column) {
    Node& bar = bottom.addChild("ToolBar", at::bottom(0, kToolBarLine, {kCanvasSize.x, 100}));
    float x = 98;
    for (const Prop prop : kProps) {
        screen.PropButton(prop) =
            assemble<UIPropManage>(bar, at::left(x, 0, {136, 100}),
                                   [&](UIPropManage& button) { buildPropButton(button, screen, prop); });
        x += 152;
    }
    hintButton(bar, "info", at::right(52, 0, {84, 100}), handler(screen, &GameScreen::ShowToolsGuide));
    screen.mToolBarAnimation = unfold(bar);

    UIButton& recall =
        theme::button(column, "Recall", handler(screen, &GameScreen::FallDownBalls),
                      {.icon = "down", .place = at::bottom(0, kToolBarLine, {300, 100}), .textSize = 34});
    screen.mFallDownBallsButtonAnimation = unfold(recall.node());
}

/// The field keeps the canvas's shape on every screen and hangs from the header, whose lower edge is its
/// ceiling, so that the balls turn where the player sees the field end. What a taller screen has to spare
/// lies in one band, between the floor and the props bar, which keeps to the bottom edge.
struct Frame {
    Node& field;
    Node& header;
};

/// Everything that both screens have, apart from the boundaries.
template <class BoardKind, class ShooterKind>
Frame playField(GameScreen& screen, Ref<BoardKind>& board, Ref<ShooterKind>& shooter, Vec2 boardStart) {
    Node& surface = theme::cover(screen.node());
    Node& screenColumn = theme::screenColumn(screen);
    Node& column = screenColumn.addChild("Play", at::top(0, kCanvasSize.y / 2, kCanvasSize));
    backdrop(column);

    Node& mask = column.addChild(
        "Mask", at::center(0, field::kBounds.center().y, {kCanvasSize.x, field::kBounds.size().y}));
    mask.clips = true;
    Node& inside = mask.addChild("Field", at::center(0, -field::kBounds.center().y));
    board = inside.addChild("Board").add<BoardKind>();
    board->mScreen = screen;
    board->mStartPosition = boardStart;
    // Row 0 of a board that has moved down one row rests in the top safe row.
    const Vec2 offset = field::restingPosition(0, 0) - boardStart + Vec2{0, kCellSize};
    board->mBrickParent = board->node().addChild("Pieces", at::center(offset.x, offset.y));
    screen.mPropParent = inside.addChild("Effects");

    screen.mDragGuide0 = dragGuide(column);
    shooter = assemble<ShooterKind>(column, {}, buildShooter);
    shooter->mScreen = screen;
    shooter->mTouchSurface = surface;

    Node& header = theme::topBar(screenColumn, kTopBarHeight);
    // Past the top of any screen and past its sides, over the bands beside the field.
    theme::panel(header, theme::kDusk, 0, at::fill(-theme::kBeyond, -theme::kBeyond, -theme::kBeyond, 0));
    theme::iconButton(header, "pause", handler(screen, &GameScreen::PauseGame),
                      at::topLeft(64, kHeaderLine - 4, {82, 82}));
    screen.mCoin = theme::coinCounter(header, at::topRight(110, kHeaderLine - 4, theme::kCounterSize),
                                      handler(screen, &GameScreen::AddStars));
    toolBar(screen, theme::bottomBar(screenColumn, kBottomBarHeight), column);
    return {column, header};
}

Text& title(Node& column, std::string_view text) {
    return theme::label(column, text, theme::kValue, at::top(0, 56, {500, 50}));
}

/// A ribbon across the field. Returns its text, whose parent carries the animation.
Text& banner(Node& column, Ref<TweenAnimation>& animation, std::string_view words, Color color) {
    Node& ribbon = column.addChild("Banner", at::center(0, -20, {kCanvasSize.x, 116}));
    for (const float edge : {-56.0F, 56.0F})
        theme::panel(ribbon, color, 0, at::center(0, edge, {kCanvasSize.x, 4}));
    theme::panel(ribbon, theme::kCard, 0, at::fill(0, 4, 0, 4));
    Text& text = theme::label(ribbon, words, theme::kTitle, at::size(640, 70));
    animation = theme::animate(ribbon, 0.3F,
                               {{ribbon, Property::ScaleY, 0, 1, Ease::OutBack},
                                {ribbon, Property::Alpha, 0, 1},
                                {text.node(), Property::X, -90, 0, Ease::OutCubic}});
    return text;
}

void starBar(UIGameLevel& screen, Node& header) {
    constexpr float kLeft = 192;
    constexpr float kWidth = 286;
    Image& fill = theme::progressBar(header, theme::kGold,
                                     at::topLeft(kLeft + kWidth / 2, kHeaderLine + 18, {kWidth, 16}));
    screen.mStarProgressImage = fill.node();
    screen.mStarProgressBar = fill.node().parent();
    for (int star = 1; star <= kMostStars; ++star) {
        const float x = 0.98F * kWidth * static_cast<float>(star) / kMostStars;
        Node& socket =
            theme::panel(*screen.mStarProgressBar, theme::kField, theme::kRound, at::left(x, 0, {46, 46}))
                .node();
        theme::icon(socket, "star", at::center(0, 1, {34, 34}), theme::kRaised);
        Node& lit = theme::icon(socket, "star", at::center(0, 1, {34, 34}), theme::kGold).node();
        theme::animate(lit, 0.4F, {{lit, Property::Scale, 2.2F, 1, Ease::OutBack}}).autoPlay = true;
        screen.mStars.emplace_back(lit);
    }
    screen.mScore = theme::label(header, "0", theme::kValue.aligned(Align::Left),
                                 at::topLeft(kLeft + kWidth / 2, kHeaderLine - 26, {kWidth, 44}));
}

} // namespace

void buildGameLevel(UIGameLevel& screen) {
    const auto [column, header] = playField(screen, screen.mBoard, screen.mShooter, kLevelBoardStart);
    boundaries<UIDeadLineCheckLevel, UIBottomBorderCheckLevel>(screen, column);
    screen.mStage = title(header, "");
    starBar(screen, header);
    hintButton(header, "help", at::topLeft(152, kHeaderLine - 4, {80, 82}),
               handler(screen, &UIGameLevel::HowToplay));
    screen.mRemainRow = theme::label(column, "", theme::kCaption.sized(22),
                                     at::center(0, field::kCeiling - kCellSize / 2, {300, 32}));
    screen.mStartLevelChallengeText = banner(column, screen.mStartLevelChallengeAnim, "", theme::kGo);
    screen.mStartLevelChallengeText->gapAfterNumber = 0.3F;
}

void buildGameEndless(UIGameEndless& screen) {
    const auto [column, header] = playField(screen, screen.mBoard, screen.mShooter, kEndlessBoardStart);
    boundaries<UIDeadLineCheckEndless, UIBottomBorderCheckEndless>(screen, column);
    title(header, "Endless");
    screen.mScore = theme::label(header, "", {52, theme::kGold, Weight::Bold, Align::Left},
                                 at::topLeft(308, kHeaderLine - 20, {360, 60}));
    screen.mBestScore = theme::label(header, "", theme::kCaption.aligned(Align::Left),
                                     at::topLeft(308, kHeaderLine + 26, {360, 32}));

    banner(column, screen.mCheckpointAnim, "New Checkpoint!", theme::kGold).color = theme::kGold;
    banner(column, screen.mResumeChallengeAnim, "Run Resumed", theme::kGo);
    banner(column, screen.mStartCheckpointAnim, "Endless Challenge", theme::kGo);
    screen.mStartCheckpointText =
        theme::label(screen.mStartCheckpointAnim->node(), "", theme::kValue.colored(theme::kGold),
                     at::bottom(0, -38, {640, 44}));
}

} // namespace tavorin
