// What the local ad networks put on the screen: a card that counts down, and a banner.
#pragma once

#include "engine/motion/GameTime.h"
#include "engine/scene/Node.h"
#include "kit/clients/AdTypes.h"

namespace tavorin {
class Image;
class Text;
} // namespace tavorin

namespace tavorin::ZQ {

/// It lies over the game as another application's window would, outside the stack of views: the game gets
/// no touch and no back key, and its clock stands still.
class PlaceholderAd final : public Behaviour {
public:
    static constexpr float kRewardedSeconds = 5;
    static constexpr float kPlainSeconds = 3;

    bool watched() const { return mLeft <= 0; }
    void close();

    // Set before it wakes.

    bool rewarded = false;
    Callback onClicked;
    Callback onWatched;
    Callback onClosed;

    // Set by the layout.

    Ref<Text> title;
    Ref<Text> hint;
    Ref<Text> countdown;
    Ref<Image> ring;
    Ref<Node> doneMark;
    Ref<Node> skipButton;
    Ref<Node> collectButton;
    Ref<Node> continueButton;

private:
    void onWake() override;
    void onUpdate() override;
    void refresh();
    float length() const { return rewarded ? kRewardedSeconds : kPlainSeconds; }

    ClockHold mHold;
    float mLeft = 0;
};

void buildPlaceholderAd(PlaceholderAd& ad);

/// At an edge it keeps within the strip that the screens leave free.
Node& buildPlaceholderBanner(Node& parent, const std::string& unitId, BannerSize size,
                             const BannerPlace& place, Callback onClick);

} // namespace tavorin::ZQ
