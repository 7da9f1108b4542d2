/*
 * Lays out the skin screen and its cells. Each cell holds three complete looks on top of one
 * another, owned, selected and locked, and UISkinItem switches between them by turning one on. The
 * locked look holds three badges in the same place in the same way. Taps reach the item through
 * the owned and locked looks, which are buttons, while the selected look is plain panels and takes
 * none.
 */
#include "core/theme/Frames.h"
#include "screens/lists/PagedListLayout.h"
#include "screens/skins/UISkin.h"
#include "screens/skins/UISkinItem.h"

namespace tavorin {
namespace {

// Three cells of 204 with two gaps of 22 span 656 units, the same as the caption in the bottom
// bar.
constexpr Vec2 kCellExtent{204, 228};
constexpr float kTopBarHeight = 216;
constexpr float kBottomBarHeight = 90;
// Shared by the labels and badges of all looks, so they do not jump when a cell changes state.
constexpr Place kBadgePlace = at::bottom(0, 42, {156, 50});
constexpr TextStyle kBadgeText{26, theme::kInk};

Image& ball(Node& look, float size) {
    return look.addChild("Ball", at::top(0, 84, {size, size})).add<Image>();
}

/// Returns the pill. What it shows goes in the row that is its child.
Node& badge(Node& look, Color color) {
    Node& pill = theme::panel(look, color, theme::kRound, kBadgePlace).node();
    theme::row(pill, 8, at::fill());
    return pill;
}

// Relies on the row being the pill's first child, so nothing may be added to the pill ahead of it.
Node& lineOf(Node& badge) {
    return *badge.children().front();
}

void buildOwnedLook(UISkinItem& item) {
    UIButton& key =
        theme::blankButton(*item.mContent, theme::kRaised, at::fill(), handler(item, &UISkinItem::Select));
    item.mOpen = key.node();
    item.mOpenImgs = ball(theme::faceOf(key), 116);
    theme::label(theme::faceOf(key), "Use", kBadgeText.sized(28), kBadgePlace);
}

// The green panel shows as a rim of 5 units around the inner one, whose corner is 5 smaller so
// that both curves run parallel.
void buildSelectedLook(UISkinItem& item) {
    Node& look = item.mContent->addChild("Selected", at::fill(0, 0, 0, -7));
    theme::panel(look, theme::kGo, theme::kButtonCorner, at::fill());
    theme::panel(look, theme::kCard.mixedWith(theme::kGo, 0.14F), theme::kButtonCorner - 5, at::fill(5));
    theme::glow(look, theme::kGo.withAlpha(0.5F), at::top(0, 84, {160, 160}));
    item.mSelected = look;
    item.mSelectedImgs = ball(look, 116);
    item.mSelectedImgs->node().setScale(0.8F);

    Node& pill = badge(look, theme::kGo);
    // The look reaches 7 units below the cell, so the pill moves up by 7 to stay level with the
    // badges of the other looks.
    pill.setY(kBadgePlace.position.y + 7);
    theme::icon(lineOf(pill), "check", at::size(28, 28), theme::kField);
    theme::word(lineOf(pill), "In use", kBadgeText.sized(24).colored(theme::kField));
}

void buildLockedLook(UISkinItem& item) {
    UIButton& key =
        theme::blankButton(*item.mContent, theme::kCard, at::fill(), handler(item, &UISkinItem::UnlockSkin));
    Node& face = theme::faceOf(key);
    item.mLock = key.node();
    item.mLockedImgs = ball(face, 116);
    theme::icon(face, "lock", at::topRight(26, 26, {26, 26}), theme::kMuted);

    // The three badges overlap, and UpdateState leaves one of them active, by unlock kind. The
    // price and stage numbers are filled in by SetSuit.
    item.mPriceItem = badge(face, theme::kField);
    theme::coin(lineOf(*item.mPriceItem), at::size(32, 32));
    item.mPriceText = theme::word(lineOf(*item.mPriceItem), "", kBadgeText.colored(theme::kGold));

    item.mVideoItem = badge(face, theme::kVideo);
    theme::icon(lineOf(*item.mVideoItem), "video", at::size(32, 32));
    theme::word(lineOf(*item.mVideoItem), "Free", kBadgeText);

    item.mLevelItem = badge(face, theme::kField);
    theme::word(lineOf(*item.mLevelItem), "Stage", theme::kCaption.sized(21));
    item.mlevelText = theme::word(lineOf(*item.mLevelItem), "", kBadgeText);
}

} // namespace

void buildSkin(UISkin& screen) {
    Node& column = theme::screenColumn(screen);
    Node& top = theme::topBar(column, kTopBarHeight);
    theme::iconButton(top, "left", handler(screen, &UISkin::DoClose), at::topLeft(76, 152, {88, 84}));
    Text& title = theme::label(top, "Balls", theme::kTitle, at::top(0, 155, {240, 64}));
    screen.mCoin = theme::coinCounter(top, at::topRight(125, 155, theme::kCounterSize),
                                      handler(screen, &UISkin::AddStars));

    // The column count must stay the one that BeforeShow divides by, or the list would scroll to
    // the wrong row. The list fills the space between the bars, 216 from the top and 90 from the
    // bottom.
    screen.mScrollController =
        pagedList<UIScrollRectController>(column, at::between(kTopBarHeight, kBottomBarHeight), title,
                                          {.size = {kCanvasSize.x, 0},
                                           .columns = UISkin::kColumns,
                                           .rowHeight = kCellExtent.y,
                                           .spacing = 22,
                                           .margin = 22});

    Node& bottom = theme::bottomBar(column, kBottomBarHeight);
    theme::footer(bottom, theme::kField, 0);
    theme::label(bottom, "Pick the ball that you play with", theme::kCaption, at::bottom(0, 46, {656, 36}));
}

void buildSkinItem(UISkinItem& item) {
    item.node().setSize(kCellExtent);
    // Has to exist before the looks are built, as each is made its child.
    item.mContent = item.node().addChild("Content", at::fill());
    // Stays off until UpdateState shows the cell, so a cell without a state never appears with all
    // three looks at once.
    item.mContent->setActive(false);
    buildOwnedLook(item);
    buildSelectedLook(item);
    buildLockedLook(item);
}

} // namespace tavorin
