/*
 * Runs the countdown of a placeholder ad. Waking sets the texts and the length, each update takes
 * real time off mLeft, and refresh derives the whole display from what is left. onWatched fires in
 * the update that brings mLeft to zero; later updates return early, so it cannot fire there again.
 */
#include "kit/clients/local/PlaceholderAd.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace tavorin::ZQ {
namespace {

/// Time in the background is not time spent watching.
constexpr float kLongestFrame = 0.25F;

} // namespace

void PlaceholderAd::onWake() {
    input().backKeyShield = node();
    title->setText(rewarded ? "Rewarded video" : "Advertisement");
    hint->setText(rewarded ? "Stay to the end for your reward" : "The game goes on in a moment");
    mLeft = length();
    refresh();
}

void PlaceholderAd::onUpdate() {
    if (watched())
        return;
    mLeft -= std::min(gameTime().realDelta(), kLongestFrame);
    refresh();
    if (watched())
        onWatched.runOnce();
}

void PlaceholderAd::refresh() {
    countdown->setNumber(std::lround(std::ceil(mLeft)));
    // The last step can take mLeft below zero: -0.15 of 3 seconds would give 1.05, so the fill is
    // capped at 1.
    ring->fillAmount = std::min(1 - mLeft / length(), 1.0F);
    countdown->setActive(!watched());
    hint->setActive(!watched());
    skipButton->setActive(!watched());
    doneMark->setActive(watched());
    collectButton->setActive(watched() && rewarded);
    continueButton->setActive(watched() && !rewarded);
}

void PlaceholderAd::close() {
    node().destroy();
    onClosed.runOnce();
}

} // namespace tavorin::ZQ
