/*
 * Builds the guide as a strip of tabs over pages that share one area. kPages pairs each tab's name
 * with the function that fills its page, and an entry's index there is also its index in mTabs and
 * the number its tab passes to OnClickTab. The page functions add lessons built on a common row,
 * whose dark tile comes back to them for the picture. A new tab therefore needs one builder and
 * one entry in kPages.
 */
#include "core/theme/Frames.h"
#include "core/theme/Pieces.h"
#include "engine/ui/ScrollView.h"
#include "screens/tips/AimDemo.h"
#include "screens/tips/UITipGuide.h"

namespace tavorin {
namespace {

// The basics page just fits: the demo's 326, four lessons of 80 and four gaps of 14 make 702.
constexpr float kPageHeight = 704;
constexpr float kTabHeight = 80;
constexpr float kLessonHeight = 80;
constexpr float kPieceSize = 64;
constexpr float kTextLeft = 100;
constexpr TextStyle kLine = theme::kBody.sized(24).aligned(Align::Left);

// A template because bricks and items have separate enums. The builders unpack it by position, so
// the order of the members matters.
template <class Type>
struct Lesson {
    Type type;
    std::string_view name;
    std::string_view line;
};

constexpr std::array<Lesson<BrickType>, 6> kBrickLessons{{
    {BrickType::Square, "Brick", "Its number is the hits it takes."},
    {BrickType::UpperLeft, "Triangle", "Its slope sends balls sideways."},
    {BrickType::Bomb, "Bomb", "Takes its neighbours with it."},
    {BrickType::Row, "Row blast", "Takes its whole row with it."},
    {BrickType::Column, "Column blast", "Takes its whole column with it."},
    {BrickType::Cross, "Cross blast", "Takes its row and its column."},
}};

constexpr std::array<Lesson<ItemType>, 8> kItemLessons{{
    {ItemType::AddBall, "Extra ball", "One more ball in every shot."},
    {ItemType::AddCoin, "Coin", "Save up for props and skins."},
    {ItemType::Shield, "Shield", "The ball rebounds off the floor."},
    {ItemType::Split, "Splitter", "Turns one ball into two."},
    {ItemType::Shuffle, "Deflector", "Sends the ball off at random."},
    {ItemType::RowLaser, "Row laser", "Hits every brick in its row."},
    {ItemType::ColumnLaser, "Column laser", "Hits every brick in its column."},
    {ItemType::CrossLaser, "Cross laser", "Hits its row and its column."},
}};

/// A name and a line beside a dark tile, which it returns for the picture.
Node& lesson(Node& page, std::string_view name, std::string_view line, float height = kLessonHeight) {
    Node& row = page.addChild("Lesson", at::size(theme::kContentWidth, height));
    const Vec2 size{theme::kContentWidth - kTextLeft, 34};
    // Places take the centre of a label, so half its width is added to put its left edge at
    // kTextLeft.
    const float x = kTextLeft + size.x / 2;
    theme::label(row, name, theme::kValue.sized(27).aligned(Align::Left), at::left(x, 17, size));
    theme::label(row, line, kLine.colored(theme::kMuted), at::left(x, -17, size));
    // A row lower than 80 shrinks the tile to its own height, as the items' 69 does, while a
    // higher one keeps it at 80. The tile's centre stays at x = 40, so the pictures line up on
    // every page.
    const float side = std::min(height, kLessonHeight);
    return theme::panel(row, theme::kField, 20, at::left(kLessonHeight / 2, 0, {side, side})).node();
}

void buildBasics(Node& page) {
    buildAimDemo(page);
    theme::picture(lesson(page, "Drag to aim", "Let go to fire all your balls."), "Art/hand",
                   at::size(58, 58));
    theme::numberedBrick(lesson(page, "Break every brick", "Each hit takes 1 off its number."),
                         BrickType::Square, 3, 58);
    theme::icon(lesson(page, "Bricks move down", "One row after every shot."), "down", at::size(50, 50));

    Node& tile = lesson(page, "Mind the red line", "A brick on it ends the game.");
    theme::numberedBrick(tile, BrickType::Square, 9, 42).face.node().setY(9);
    for (const float x : {-22.0F, 0.0F, 22.0F})
        theme::panel(tile, theme::kDanger, 0, at::center(x, -21, {14, 4}));
}

void buildBricks(Node& page) {
    theme::paragraph(page, "Break a framed brick to set it off.", kLine.aligned(Align::Center));
    // The numbers, 6 to 11 down the page, are only for show.
    for (int number = 6; const auto& [type, name, line] : kBrickLessons)
        theme::numberedBrick(lesson(page, name, line, 96), type, number++, kPieceSize);
}

void buildItems(Node& page) {
    theme::paragraph(page, "Send a ball through an item to use it.", kLine.aligned(Align::Center));
    // Eight rows of 69 with eight gaps of 14 take 664, which leaves 40 of the page's height for
    // the paragraph above.
    for (const auto& [type, name, line] : kItemLessons)
        theme::item(lesson(page, name, line, 69), type, kPieceSize);
}

struct Page {
    std::string_view name;
    void (*build)(Node&);
};

constexpr std::array<Page, 3> kPages{
    {{"Basics", buildBasics}, {"Bricks", buildBricks}, {"Items", buildItems}}};
// The tabs share the width equally, so another page makes each one narrower.
constexpr Vec2 kTabSize{theme::kContentWidth / kPages.size(), kTabHeight};

constexpr Place tabPlace(std::size_t index) {
    // The half step gives a tab's centre: with three tabs they fall at 1/6, 1/2 and 5/6 of the
    // width.
    return at::topLeft((static_cast<float>(index) + 0.5F) * kTabSize.x, kTabHeight / 2, kTabSize);
}

} // namespace

void buildGuide(UITipGuide& dialog) {
    constexpr float kPageTop = kTabHeight + 20;
    Node& card = theme::dialogCard(dialog, "How to play");
    theme::closeButton(dialog, card);
    Node& book = card.addChild("Book", at::size(theme::kContentWidth, kPageTop + kPageHeight));

    theme::panel(book, theme::kNight, theme::kRound,
                 at::top(0, kTabHeight / 2, {theme::kContentWidth, kTabHeight}));
    for (std::size_t index = 0; index < kPages.size(); ++index) {
        Node& tab = book.addChild("Tab", tabPlace(index));
        theme::label(tab, kPages[index].name, theme::kCaption.sized(28), at::fill());
        // The index is captured by value because the tap comes long after the loop's variable is
        // gone.
        theme::tappable(tab,
                        guarded(dialog, [&dialog, index] { dialog.OnClickTab(static_cast<int>(index)); }));

        // A page carries the lit copy of its own tab.
        Node& page = book.addChild("Page", at::fill());
        Node& lit =
            theme::panel(page.addChild("Tab", tabPlace(index)), theme::kVideo, theme::kRound, at::fill(6))
                .node();
        theme::label(lit, kPages[index].name, theme::kValue.sized(28), at::fill());

        ScrollView& view = theme::scrollView(page, at::fill(0, kPageTop, 0, 0));
        kPages[index].build(*view.content);
        // The lessons are added without positions; this group stacks them in one column, 14 apart,
        // in the order they were built.
        view.content->add<LayoutGroup>(1, Vec2{0, 14});
        // Both lists grow once per page, in the order of kPages, which OnClickTab counts on.
        dialog.mTabs.emplace_back(page);
        dialog.mScrollRects.emplace_back(view);
    }

    dialog.mCloseBtn.emplace_back(theme::primaryButton(card, "Got it", nullptr));
}

} // namespace tavorin
