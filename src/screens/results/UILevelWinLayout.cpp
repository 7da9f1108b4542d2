/*
 * Builds the won-level card and hands its parts to the dialog, which later fills and animates
 * them. The card stacks its children in the order they are added, so the calls in buildLevelWin
 * set the layout from top to bottom. The gift pictures and star animations are lists that the
 * dialog walks by index, so their order here matters as well. Texts start empty, since BeforeShow
 * writes them.
 */
#include "core/theme/Animations.h"
#include "core/theme/Celebration.h"
#include "core/theme/Frames.h"
#include "core/theme/Rewards.h"
#include "screens/results/UILevelWin.h"

namespace tavorin {
namespace {

/// In the order of the gift types, after coins.
constexpr std::string_view kPropIcons[] = {"halve", "cut-row", "extra-balls", "shield"};
constexpr Place kGiftPicture = at::size(56, 56);
constexpr float kOfferWidth = 200;
constexpr float kButtonGap = 22;

// Carries the nodes of one gift from giftMark to buildMilestones, which copies them to the half or
// the full members of the dialog.
struct GiftMark {
    Node& stand;
    Node& received;
    Text& amount;
    ParticleSystem& sparks;
    std::vector<Ref<Node>> pictures;
};

// Builds one gift on the bar, with x measured from the bar's centre. The glow and the check badge
// sit under one node, so a single switch marks the gift as received.
GiftMark giftMark(Node& bar, float x) {
    Node& stand = bar.addChild("Gift", at::center(x, 60));
    Node& received = stand.addChild("Received");
    theme::glow(received, theme::kGold.withAlpha(0.4F), at::size(130, 130));
    Node& badge = theme::panel(received, theme::kGo, theme::kRound, at::center(0, -60, {38, 38})).node();
    theme::icon(badge, "check", at::size(24, 24), theme::kField);
    theme::popIn(badge).autoPlay = true;

    // The index must equal the gift type, as showGift compares the two: the coin is 0 and the
    // props follow from 1 to 4.
    std::vector<Ref<Node>> pictures{theme::coin(stand, kGiftPicture).node()};
    for (const std::string_view name : kPropIcons)
        pictures.emplace_back(theme::icon(stand, name, kGiftPicture).node());
    return {stand, received,
            theme::label(stand, "", theme::kCaption.sized(26).colored(theme::kGold),
                         at::center(0, -106, {100, 34})),
            theme::sparks(stand, {}), pictures};
}

// Each star falls in from 2.4 times its size during the first 40% of its half second, then springs
// from 0.92 to 1. It lands at 0.2 seconds, which is when its sound plays: 0.5 less the lead of
// 0.3. Changing the length or the landing point here means changing that lead too.
void buildStars(UILevelWin& dialog, Node& card) {
    Node& crest = theme::unarranged(card.addChild("Crest", at::top(0, -8)));
    for (const Ref<Node>& star : theme::starCrest(crest, {}, 126))
        dialog.mStarAnimations.emplace_back(
            theme::animate(*star, 0.5F,
                           {{star, Property::Scale, 2.4F, 0.92F, Ease::InQuad, 0, 0.4F},
                            {star, Property::Scale, 0.92F, 1, Ease::OutBack, 0.4F, 1},
                            {star, Property::Rotation, 40, 0, Ease::InQuad, 0, 0.4F},
                            {star, Property::Alpha, 0, 1, Ease::OutQuad, 0, 0.3F}}));
}

void buildMilestones(UILevelWin& dialog, Node& card) {
    Node& area = card.addChild("Milestones", at::size(theme::kContentWidth, 170));
    Node& bar = area.addChild("Bar", at::center(0, -14));
    dialog.mProcess = theme::progressBar(bar, theme::kGo, at::size(UILevelWin::kBarLength, 22)).node();

    // Stands at the middle of the bar, which is x = 0.
    GiftMark half = giftMark(bar, 0);
    dialog.mOpenSkinImgs = half.stand.addChild("Skin", kGiftPicture).add<Image>();
    // The skin picture takes index 5, after the coin and the four props. It must be added before
    // the list is copied to the dialog below, or a skin gift would show no picture.
    half.pictures.emplace_back(dialog.mOpenSkinImgs->node());
    dialog.mHalfReward = half.received;
    dialog.mHalfRewardText = half.amount;
    dialog.mHalfRewardParticle = half.sparks;
    dialog.mHalfRewardGameObject = half.pictures;

    // The bar is 450 wide, so its end is 225 from the centre, and the mark stands 8 units short of
    // it, at 217. It has no skin picture, and ShowProcess sets a skin sprite just for the half
    // gift.
    const GiftMark full = giftMark(bar, UILevelWin::kBarLength / 2 - 8);
    dialog.mFullReward = full.received;
    dialog.mFullRewardText = full.amount;
    dialog.mFullRewardParticle = full.sparks;
    dialog.mFullRewardGameObject = full.pictures;
}

void buildButtons(UILevelWin& dialog, Node& card) {
    Node& line = card.addChild("Buttons", theme::ButtonStyle().place);

    // The next button has the whole line until the video offer pushes in beside it.
    const Place whole = at::right(0, 0, line.size()).withPivot({1, 0.5F});
    // The slot carries the width and the button inside carries its own fade and scale, so the two
    // animations never drive the same property of one node.
    Node& nextSlot = line.addChild("NextSlot", whole);
    Node& next =
        theme::primaryButton(nextSlot, "Next", handler(dialog, &UILevelWin::Next), at::fill()).node();
    dialog.mBtnNextAnimation = theme::animate(
        next, 0.25F, {{next, Property::Alpha, 0.15F, 1}, {next, Property::Scale, 0.92F, 1, Ease::OutBack}});

    Node& offer = theme::videoButton(line, "x2", handler(dialog, &UILevelWin::WatchVideo),
                                     at::left(kOfferWidth / 2, 0, {kOfferWidth, theme::kButtonHeight}))
                      .node();
    // The slot gives up 222 units, the offer's 200 and the gap of 22, while its pivot holds the
    // right edge still. The offer starts to grow at 30%, when part of that room is free.
    dialog.mWatchAd =
        theme::animate(line, 0.4F,
                       {{nextSlot, Property::Width, theme::kContentWidth,
                         theme::kContentWidth - kOfferWidth - kButtonGap, Ease::OutCubic, 0, 0.6F},
                        {offer, Property::Scale, 0, 1, Ease::OutBack, 0.3F, 1}});

    dialog.mLockWatch = theme::usedCover(offer);
}

} // namespace

void buildLevelWin(UILevelWin& dialog) {
    Node& card = theme::dialogCard(dialog, "");
    auto& stack = *card.get<LayoutGroup>();
    // Leaves room for the star crest, which the stack does not arrange.
    stack.padding.top = 96;
    stack.spacing.y = 20;
    card.setY(-30);

    dialog.mFireParticle = theme::confetti(dialog.node(), at::center(0, 260, {520, 40}));
    // The confetti was added after the card, so the card has to move forward again to be drawn
    // over it.
    card.moveToFront();
    buildStars(dialog, card);
    dialog.mLevelIdText = theme::label(card, "", theme::kTitle.sized(42), at::size(theme::kContentWidth, 60));
    dialog.mLevelScoreText = theme::label(card, "", theme::kHero, at::size(theme::kContentWidth, 110));
    buildMilestones(dialog, card);
    buildButtons(dialog, card);
    dialog.uiGiftIcon = ZQ::cornerGiftIcon(card);
}

} // namespace tavorin
