/*
 * Lays out the editor's screen and dresses its cells and palette buttons. buildEditorScene
 * registers the two item templates, fits the canvas to the window and assembles the dialog, whose
 * builder fills in the references that the editor works with. The items are made later, when the
 * editor asks for them, and are dressed again whenever their piece changes. Positions are fixed
 * distances from the column's top, so moving one part means checking its neighbours.
 */
#include "core/theme/Frames.h"
#include "core/theme/Pieces.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "tools/editor/UIEdit.h"
#include "tools/editor/UIEditItems.h"
#include "tools/tables/Grids.h"

namespace tavorin {
namespace {

constexpr float kCell = 80;
constexpr float kKeyHeight = 80;
constexpr int kToolsPerRow = 8;
/// From the column's top. Taller levels scroll.
constexpr float kGridTop = 232;
constexpr int kVisibleRows = 7;
// 232 + 7 * 80 = 792. The tips are placed from this edge, but the palette below has its own fixed
// numbers.
constexpr float kGridBottom = kGridTop + kVisibleRows * kCell;
constexpr TextStyle kSmall = theme::kCaption.sized(20);

// In the order of the cell codes from kFirstToolCode, since dressItem looks a name up by that
// distance.
constexpr std::array<std::string_view, kLastToolCode - kFirstToolCode + 1> kToolNames{
    "Shape",  "Shape",  "Shape", "Shape",   "Erase", "Brick",  "Ball", "Coin",
    "Unused", "Shield", "Split", "Shuffle", "Row",   "Column", "Cross"};

Color tintOf(int code, int value) {
    if (code == cell::kEmpty)
        return theme::kRaised;
    // Pieces that are not bricks get white, which leaves their pictures' own colors as they are.
    return brickTypeOf(code) ? theme::brickColor(value) : kWhite;
}

/// A triangle's number stands in its right angle.
Place numberPlace(int code) {
    // The triangle codes lie below cell::kEmpty; everything from there up has its number in the
    // middle. An upper right triangle gets 14 across and 18 up.
    if (code >= cell::kEmpty)
        return at::center(0, 2, {62, 36});
    const bool left = code == cell::kLowerLeft || code == cell::kUpperLeft;
    const bool upper = code == cell::kUpperLeft || code == cell::kUpperRight;
    return at::center(left ? -14 : 14, upper ? 18 : -16, {38, 30});
}

Text& readout(Node& column, std::string_view name, float x) {
    theme::label(column, name, kSmall, at::top(x, 28, {200, 26}));
    // The value starts empty. The editor fills it through the returned reference.
    return theme::label(column, "", theme::kTitle.sized(40), at::top(x, 68, {200, 50}));
}

InputField& numberField(Node& column, std::string_view name, float x, float down) {
    constexpr float kWidth = 150;
    theme::label(column, name, kSmall.aligned(Align::Left), at::top(x + 6, down - 56, {kWidth, 26}));
    InputField& field = theme::inputField(column, "", at::top(x, down, {kWidth, kKeyHeight}));
    // Nine digits reach 999999999 at most, which still fits an int.
    field.mostBytes = 9;
    return field;
}

/// A strip between the grid and the palette, which lets touches through.
Text& tip(Node& column, Color color, std::string_view text) {
    // Centered at 792 + 40 = 832. The two tips share this place.
    Node& strip = theme::panel(column, color, 18, at::top(0, kGridBottom + 40, {688, 56})).node();
    strip.setActive(false);
    // The text is returned instead of the strip, so a caller that wants to show or hide the whole
    // tip takes the text's parent node.
    return theme::label(strip, text, theme::kCaption.colored(theme::kField), at::fill(16, 0, 16, 0));
}

} // namespace

void buildEdit(UIEdit& editor) {
    Node& column = theme::screenColumn(editor);
    // Binds a button to one of the editor's methods, so a press goes straight to the action.
    const auto key = [&](std::string_view text, Color color, const Place& place, void (UIEdit::*action)()) {
        theme::button(column, text, handler(editor, action),
                      {.color = color, .place = place, .textSize = 26});
    };

    editor.mCurrentLevelIdText = readout(column, "Level", -230);
    editor.mBrickCountText = readout(column, "Bricks", 0);
    editor.mCurrentHighestScoreText = readout(column, "Score", 230);
    editor.mRowCountInput = numberField(column, "Rows", -269, 176);
    // The editor's onStart reads this field for its first grid, so it needs a valid number by
    // then: 8 rows give 72 cells.
    editor.mRowCountInput->setText("8");
    key("New level", theme::kRaised, at::top(-87, 173, {186, kKeyHeight}),
        &UIEdit::ConfirmCreateBrickElementRow);
    editor.mBallCountInput = numberField(column, "Balls", 105, 176);
    editor.mThreeStarsScoreInput = numberField(column, "Three stars", 269, 176);

    // The grid's window is 9 * 80 = 720 wide and 560 high, centered at (232 + 792) / 2 = 512.
    Node& field = theme::panel(column, theme::kField, 0,
                               at::top(0, (kGridTop + kGridBottom) / 2,
                                       {kNarrowColumns * kCell, kGridBottom - kGridTop}))
                      .node();
    editor.mScroll = theme::scrollView(field, at::fill());
    // The cells go into the scroll view's content, not the view itself, so that they move with it.
    editor.UIEditBrickElementParent = editor.mScroll->content;
    // As in the game, a level's first row is the lowest.
    editor.UIEditBrickElementParent->add<LayoutGroup>(kNarrowColumns, Vec2{}).bottomUp = true;
    // The editor switches the strip, so it keeps the parent node and not the text. For errors it
    // needs both, because the wording changes.
    editor.mSaveTip = *tip(column, theme::kGo, "Saved. New level starts the next one.").node().parent();
    editor.mErrorText = tip(column, theme::kDanger, "");
    editor.mErrorTip = *editor.mErrorText->node().parent();

    editor.UIEditToolElementParent = column.addChild("Palette", at::top(0, 1001, {704, 226}));
    // Eight buttons of 84 with seven gaps of 4 take 700 of the 704 width, and two rows of 110 with
    // a gap of 6 take all 226 of the height.
    editor.UIEditToolElementParent->add<LayoutGroup>(kToolsPerRow, Vec2{4, 6});

    editor.mBrickRankInput = numberField(column, "Value", -269, 1206);
    theme::label(column, "Empty cells", kSmall.aligned(Align::Left), at::top(-54, 1150, {240, 26}));
    key("Show", theme::kRaised, at::top(-118, 1203, {124, kKeyHeight}), &UIEdit::ShowEmptyBricks);
    key("Hide", theme::kRaised, at::top(16, 1203, {124, kKeyHeight}), &UIEdit::HideEmptyBricks);
    key("Save", theme::kGo, at::top(224, 1203, {240, kKeyHeight}), &UIEdit::WriteCsv);
}

void buildEditBrickElement(UIEditBrickElementItem& item) {
    item.node().setPlace(at::size(kCell, kCell));
    item.mImage = item.node().addChild("Piece", at::fill()).add<Image>();
    // Starts in the place for an empty cell; dressItem moves it when a triangle is drawn.
    item.mText = theme::label(item.node(), "", theme::kValue.sized(27), numberPlace(cell::kEmpty));
    theme::tappable(item.node(), handler(item, &UIEditBrickElementItem::OnClick));
}

void buildEditToolElement(UIEditToolElementItem& item) {
    Node& root = item.node();
    root.setPlace(at::size(84, 110));
    // Added first so that it lies behind the card. The card is inset by 4, so when this panel is
    // active it shows as a rim around the chosen tool.
    item.mBg = theme::panel(root, theme::kGo, 18, at::fill());
    item.mBg->setActive(false);
    theme::panel(root, theme::kCard, 14, at::fill(4));
    item.mImage = root.addChild("Piece", at::top(0, 42, {60, 60})).add<Image>();
    item.mText = theme::label(root, "", kSmall.sized(16), at::bottom(0, 22, {72, 22}));
    theme::tappable(root, handler(item, &UIEditToolElementItem::OnClick));
}

// Called after the type, value and sprite are set, since color, ink and number place all follow
// from them.
void dressItem(UIEditBrickElementItem& item) {
    item.mImage->color = tintOf(item.mType, item.mValue);
    // Reads the tint set just above, so the two lines must keep their order.
    item.mText->color = brickTypeOf(item.mType) ? theme::inkOn(item.mImage->color) : theme::kInk;
    item.mText->node().setPlace(numberPlace(item.mType));
}

void dressItem(UIEditToolElementItem& item) {
    // The erase button is muted to keep it visible on its card. Palette bricks have no value of
    // their own and take the color for value 1.
    item.mImage->color = item.mType == cell::kEmpty ? theme::kMuted : tintOf(item.mType, 1);
    item.mText->setText(kToolNames.at(item.mType - kFirstToolCode));
}

void buildEditorScene() {
    // Both templates are registered before the dialog is assembled, because the editor creates
    // cells and buttons as soon as it starts.
    templates().add(buildEditBrickElement);
    templates().add(buildEditToolElement);
    CanvasScaler& scaler = scene().scaler();
    // Fitted once now and again after each resize, so no part of the editor is cut off in a window
    // of another shape.
    scaler.showWholeCanvas();
    scaler.onResized += handler(scaler, &CanvasScaler::showWholeCanvas);
    theme::background(scene().root());
    assemble<UIEdit>(scene().root(), at::fill(), buildEdit).Show(true);
}

} // namespace tavorin
