/*
 * Builds the two placeholder views from theme parts: the ad card, whose pieces are stored in the
 * PlaceholderAd that drives them, and the banner, which has no behaviour beyond its click. The
 * references must be filled before the ad wakes, because onWake writes to them at once. placeOf
 * turns a banner's size and edge into anchors and offsets.
 */
#include "core/theme/Frames.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "kit/clients/local/PlaceholderAd.h"

namespace tavorin::ZQ {
namespace {

constexpr Vec2 kStandardBanner{576, 90};
constexpr float kLandscapeBannerHeight = 64;

// The game clock stands still under the ad, so the press animation has to run on real time to move
// at all. Returns the node, which is what refresh switches on and off.
Node& workingWhileHeld(UIButton& button) {
    button.pressAnimation->realTime = true;
    return button.node();
}

Place placeOf(BannerSize size, const BannerPlace& place) {
    const CanvasScaler& scaler = scene().scaler();
    const float pixels = scaler.pixelsPerUnit();
    Place box = at::size(kStandardBanner.x,
                         size == BannerSize::AdaptiveLandscape ? kLandscapeBannerHeight : kStandardBanner.y);
    if (place.edge == BannerPlace::Edge::Custom) {
        box.anchorMin = box.anchorMax = box.pivot = {0, 1};
        // A custom place counts pixels down from the top left corner, while the layout counts
        // units upwards, hence the minus: at 2 pixels per unit, (100, 40) becomes (50, -20).
        box.position = {static_cast<float>(place.x) / pixels, -static_cast<float>(place.y) / pixels};
    } else {
        const bool top = place.edge == BannerPlace::Edge::Top;
        const Rect safe = scaler.safeArea();
        box.anchorMin = box.anchorMax = box.pivot = {0.5F, top ? 1.0F : 0.0F};
        // Moves the banner in from the edge by the unsafe strip. With a screen 2400 pixels high, a
        // safe area ending at 2280 and 2 pixels per unit, a top banner sits at -60.
        box.position.y = (top ? safe.max.y - scaler.screenSize().y : safe.min.y) / pixels;
    }
    // Sizes other than Standard span the parent's width: the anchors run from side to side and
    // sizeDelta.x adds nothing. This also drops the x of a custom place but keeps its y.
    if (size != BannerSize::Standard) {
        box.anchorMin.x = 0;
        box.anchorMax.x = 1;
        box.position.x = box.sizeDelta.x = 0;
    }
    return box;
}

} // namespace

void buildPlaceholderAd(PlaceholderAd& ad) {
    theme::background(ad.node());
    Node& card = theme::card(ad.node(), "Advertisement");
    ad.title = theme::titleOf(card);

    Node& screen = theme::panel(card, theme::kField, 28, at::size(theme::kContentWidth, 400)).node();
    screen.add<Button>().onClick = guarded(ad, [&ad] { ad.onClicked(); });
    theme::glow(screen, theme::kVideo.withAlpha(0.45F), at::center(0, 40, {320, 320}));
    Node& dial = theme::panel(screen, theme::kRaised, theme::kRound, at::center(0, 40, {200, 200})).node();
    ad.ring = theme::picture(dial, "Shapes/disc", at::fill(), theme::kVideo);
    ad.ring->mode = Image::Mode::Radial;
    // Covers the middle of the disc, so that its radial fill shows as a ring. The countdown and
    // the check mark are added later to lie on top.
    theme::panel(dial, theme::kField, theme::kRound, at::fill(16));
    ad.countdown = theme::label(dial, "", theme::kHero.colored(theme::kInk), at::fill());
    ad.doneMark = theme::icon(dial, "check", at::size(104, 104), theme::kGo).node();
    theme::label(screen, "This is a placeholder", theme::kValue.sized(30), at::bottom(0, 88, {460, 40}));
    theme::label(screen, "No ad network is connected", theme::kCaption, at::bottom(0, 48, {460, 32}));

    ad.hint = theme::label(card, "", theme::kBody, at::size(theme::kContentWidth, theme::kButtonHeight));
    const Callback close = handler(ad, &PlaceholderAd::close);
    // In the corner, where the second half of a double tap on a video offer cannot land.
    ad.skipButton = workingWhileHeld(theme::cornerCross(card, close));
    ad.collectButton = workingWhileHeld(theme::primaryButton(card, "Collect", close));
    ad.continueButton = workingWhileHeld(theme::primaryButton(card, "Continue", close));
}

Node& buildPlaceholderBanner(Node& parent, const std::string& unitId, BannerSize size,
                             const BannerPlace& place, Callback onClick) {
    Node& banner = theme::panel(parent, theme::kRaised, 0, placeOf(size, place)).node();
    banner.setName("Banner " + unitId);
    banner.add<Button>().onClick = std::move(onClick);
    Node& line = theme::row(banner, 18, at::fill());
    Node& badge = theme::panel(line, theme::kVideo, 12, at::size(64, 44)).node();
    theme::label(badge, "Ad", theme::kValue.sized(26), at::fill());
    theme::word(line, "This banner is a placeholder", theme::kBody);
    return banner;
}

} // namespace tavorin::ZQ
