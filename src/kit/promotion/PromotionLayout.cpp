/*
 * Builds the pop-ups and the gift icon that promote other applications. poster makes the part that
 * both pop-ups share, a card with a tappable picture, and each builder then adds its own finish,
 * such as the quit dialog's two buttons. No click handlers are set here; the dialogs and icons
 * only receive references to their buttons.
 */
#include "core/theme/Frames.h"
#include "kit/promotion/SelfAdDialogs.h"
#include "kit/promotion/SelfAdWrapper.h"
#include "kit/promotion/UIGiftIcon.h"

namespace tavorin::ZQ {
namespace {

void adMark(Node& parent, const Place& place) {
    Node& pill = theme::panel(parent, theme::kGold, theme::kRound, place).node();
    // The letters scale with the pill: a height of 36 gives a text size of about 24.5.
    theme::label(pill, "Ad", {place.sizeDelta.y * 0.68F, theme::kField}, at::fill());
}

/// A card with a picture of two by three, which is the button returned.
UIButton& poster(SelfAdDialog& dialog, std::string_view title, float width) {
    Node& card = theme::card(dialog.node(), title);
    // The card is never narrower than the picture plus 56: the interstitial's 600 needs at least
    // 656.
    card.setWidth(std::max(card.size().x, width + 56));
    // The box leaves a strip of the banner's height free, and the card moves into the box to keep
    // to the remaining space.
    dialog.boxRectTrans = dialog.node().addChild("Box", at::fill(0, SelfAdWrapper::BANNER_HEIGHT, 0, 0));
    card.setParent(*dialog.boxRectTrans);
    dialog.uiCloseBtn = theme::cornerCross(card, nullptr);

    Node& frame = theme::panel(card, theme::kNight, 0, at::size(width, width * 1.5F)).node();
    dialog.uiAdImage = frame.addChild("Picture", at::fill()).add<Image>();
    adMark(frame, at::topLeft(44, 32, {60, 36}));
    // Both builders reach the card as the parent of this button's node, so no other node may come
    // between the frame and the card.
    return theme::tappable(frame, nullptr);
}

} // namespace

void buildSelfAdInterstitial(SelfAdInterstitial& dialog) {
    dialog.uiAdImageBtn = poster(dialog, "More games", 600);
    dialog.uiAdImageBtn->node().parent()->get<LayoutGroup>()->padding.bottom = 40;
}

void buildSelfAdQuitDialog(SelfAdQuitDialog& dialog) {
    dialog.uiAdImg = poster(dialog, "Leave the game?", theme::kContentWidth);
    dialog.uiChild = dialog.uiAdImg->node().parent();

    constexpr float kGap = 24;
    constexpr Place kHalf = at::size((theme::kContentWidth - kGap) / 2, theme::kButtonHeight);
    Node& row = theme::row(*dialog.uiChild, kGap, theme::ButtonStyle().place);
    dialog.uiExitBtn = theme::button(row, "Leave", nullptr, {.place = kHalf});
    dialog.uiMoreBtn = theme::button(row, "Stay", nullptr, {.color = theme::kGo, .place = kHalf});
}

UIGiftIcon& giftIcon(Node& parent, const Place& place) {
    return assemble<UIGiftIcon>(parent, place, [](UIGiftIcon& icon) {
        Node& body = theme::panel(icon.node(), theme::kGold, 14, at::fill()).node();
        icon.uiGiftGo = body;
        icon.uiGiftBtn = theme::tappable(body, nullptr);
        icon.uiGift = theme::icon(body, "gift", at::fill(6));
        adMark(body, at::bottom(0, 0, {44, 26}));
    });
}

UIGiftIcon& cornerGiftIcon(Node& card) {
    UIGiftIcon& icon =
        giftIcon(theme::unarranged(card.addChild("Corner", at::topLeft(26, 22))), at::size(100, 100));
    icon.oneTime = true;
    return icon;
}

} // namespace tavorin::ZQ
