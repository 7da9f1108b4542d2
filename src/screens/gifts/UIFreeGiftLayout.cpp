/*
 * Builds the nodes of the free gift dialog and its digit wheels, and hands the parts that are
 * switched at run time to the fields of UIFreeGift and TextScore. The closed and the opened gift
 * fill the same body and share one stage place, so the box stays where it is when one gives way to
 * the other. The closed gift has to be built and assigned first, because the opened one animates
 * dialog.mStart.
 */
#include "core/theme/Animations.h"
#include "core/theme/Frames.h"
#include "core/theme/Rewards.h"
#include "screens/gifts/TextScore.h"
#include "screens/gifts/UIFreeGift.h"

namespace tavorin {
namespace {

// Three digits are enough for the start of the roll, 999, and for the largest doubled gift, 2 * 50
// = 100.
constexpr int kWheels = 3;
constexpr Vec2 kWheelSize{88, 116};
constexpr float kWheelGap = 8;
constexpr Place kStagePlace = at::top(0, 180, {420, 360});
constexpr Vec2 kBoxBase{0, -160};
constexpr Place kAmountPlace = at::top(0, 436, {theme::kContentWidth, kWheelSize.y});
// Half a button's height as the centre puts the button's lower edge on the bottom of the body.
constexpr float kButtonRow = theme::kButtonHeight / 2;

/// A shiver and a rest, over and over, as if something inside wanted out.
void shiver(Node& box) {
    // Each swing begins at the angle and the moment where the one before ended: 0 to 6, to -6, to
    // 4 and back to 0. The box therefore never jumps, and it is upright again when the next pass
    // starts.
    auto& animation = theme::animate(box, 1.8F,
                                     {{box, Property::Rotation, 0, 6, Ease::InOutSine, 0.3F, 0.36F},
                                      {box, Property::Rotation, 6, -6, Ease::InOutSine, 0.36F, 0.44F},
                                      {box, Property::Rotation, -6, 4, Ease::InOutSine, 0.44F, 0.52F},
                                      {box, Property::Rotation, 4, 0, Ease::OutBack, 0.52F, 0.66F}});
    animation.passes = TweenAnimation::kForever;
    animation.autoPlay = true;
}

Node& buildClosedGift(UIFreeGift& dialog, Node& body) {
    Node& closed = body.addChild("Closed", at::fill());
    Node& stage = closed.addChild("Stage", kStagePlace);
    shiver(theme::giftBox(stage, kBoxBase).root);
    // The box and the button below lead to the same method, which ignores a second tap.
    theme::tappable(stage, handler(dialog, &UIFreeGift::Open));
    theme::label(closed, "What is inside this time?", theme::kBody.colored(theme::kMuted), kAmountPlace);
    theme::primaryButton(closed, "Open", handler(dialog, &UIFreeGift::Open),
                         at::bottom(0, kButtonRow, {theme::kContentWidth, theme::kButtonHeight}));
    return closed;
}

Node& buildOpenedGift(UIFreeGift& dialog, Node& body) {
    Node& opened = theme::cover(body);
    Node& stage = opened.addChild("Stage", kStagePlace);
    theme::popOpen(theme::giftBox(stage, kBoxBase));

    Node& amount = theme::row(opened, 20, kAmountPlace);
    theme::coin(amount, at::size(88, 88));
    // The last wheel has no gap after it: 3 * (88 + 8) - 8 = 280.
    const Place wheels = at::size(kWheels * (kWheelSize.x + kWheelGap) - kWheelGap, kWheelSize.y);
    dialog.mTextScore = assemble<TextScore>(amount, wheels, buildTextScore);
    theme::coinFountain(opened, at::top(0, 190));

    // The closed gift stays active under this one while the amount rolls.
    theme::animate(opened, 0.25F,
                   {{dialog.mStart, Property::Alpha, 1, 0, Ease::Linear, 0, 0.01F},
                    {amount, Property::Scale, 0.5F, 1, Ease::OutBack}})
        .autoPlay = true;
    opened.setActive(false);
    return opened;
}

// For the buttons that stay hidden until UIFreeGift::ShowOffer activates them.
Node& appearing(Node& node) {
    theme::popIn(node).autoPlay = true;
    node.setActive(false);
    return node;
}

} // namespace

void buildTextScore(TextScore& score) {
    for (int position = 0; position < kWheels; ++position) {
        // The centre of each wheel, measured from the left edge: 44, 140 and 236.
        const float x = kWheelSize.x / 2 + static_cast<float>(position) * (kWheelSize.x + kWheelGap);
        Node& wheel = theme::panel(score.node(), theme::kField, 18, at::left(x, 0, kWheelSize)).node();
        // The incoming digit waits one wheel height away from the shown one, and clipping keeps it
        // out of sight until it rolls in.
        wheel.clips = true;
        const TextStyle style = theme::kHero.sized(84);
        // Wheels are added from left to right, which gives both lists the order that TextScore
        // expects, most significant digit first.
        score._activeNumbers.emplace_back(theme::label(wheel, "0", style, at::center(0, 0, kWheelSize)));
        score._unactiveNumbers.emplace_back(
            theme::label(wheel, "0", style, at::center(0, kWheelSize.y, kWheelSize)));
    }
}

void buildFreeGiftDialog(UIFreeGift& dialog) {
    Node& card = theme::dialogCard(dialog, "Free gift");
    dialog.mClose = theme::closeButton(dialog, card).node();

    Node& body = card.addChild("Body", at::size(theme::kContentWidth, 630));
    Node& light = body.addChild("Light", kStagePlace);
    theme::sunburst(light, theme::kGold, at::center(0, -20, {480, 480}));
    theme::sparkles(light);
    dialog.mStart = buildClosedGift(dialog, body);
    dialog.mOpen = buildOpenedGift(dialog, body);

    // The video button reaches from -252 to -52 and Collect from -32 to 252, so the pair is
    // centred with 20 between them.
    UIButton& video = theme::videoButton(body, "x2", handler(dialog, &UIFreeGift::WatchVideo),
                                         at::bottom(-152, kButtonRow, {200, theme::kButtonHeight}));
    // Hidden by UIFreeGift::BeforeShow and brought out by ShowDoubled.
    dialog.mLockWatchAds = theme::usedCover(video.node());
    dialog.mWatchAds = appearing(video.node());

    UIButton& ok = theme::primaryButton(body, "Collect", nullptr,
                                        at::bottom(110, kButtonRow, {284, theme::kButtonHeight}));
    // Collect has no handler of its own and joins the close buttons instead, since closing is what
    // pays the gift.
    dialog.mCloseBtn.emplace_back(ok);
    dialog.mOk = appearing(ok.node());
}

} // namespace tavorin
