/*
 * Handles a placeholder video through its own buttons, as a player would, or switches rewarded
 * videos off.
 */
#include "support/Videos.h"

#include "kit/clients/local/PlaceholderAd.h"
#include "kit/config/AdConfig.h"
#include "support/TestEngine.h"

namespace tavorin::test {

void watchVideo(TestEngine& game) {
    const auto& ad = game.waitFor<ZQ::PlaceholderAd>();
    game.waitUntil([&ad] { return ad.watched(); });
    // Which button ends the video depends on whether it carries a reward.
    game.tap(ad.rewarded ? *ad.collectButton : *ad.continueButton);
    game.settle();
}

void skipVideo(TestEngine& game) {
    game.tap(*game.waitFor<ZQ::PlaceholderAd>().skipButton);
    game.settle();
}

void makeVideosUnavailable() {
    ZQ::AdConfig::Instance().showRewardedVideo = false;
}

} // namespace tavorin::test
