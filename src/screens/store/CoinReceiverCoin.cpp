/*
 * Drives one coin with tweens. Waking stores its laid-out position as the end of the burst, then
 * hides it at the centre; Show sends it out to that position, and Fly sends it on to
 * counterPosition.
 */
#include "screens/store/CoinReceiverCoin.h"

#include "engine/motion/Tween.h"
#include "engine/services/Random.h"

namespace tavorin {
namespace {

constexpr float kFadeTime = 0.5F;
constexpr float kFlightTime = 0.5F;

float randomSeconds(int fromMilliseconds, int toMilliseconds) {
    return static_cast<float>(randomRange(fromMilliseconds, toMilliseconds + 1)) / 1000;
}

void move(Node& node, Vec2 to, float duration, Ease ease, float delay,
          std::function<void()> onComplete = {}) {
    tween(node, {Property::X, to.x, duration, ease, delay});
    // Only the Y tween carries the callback, so a move reports once and not once for each axis.
    tween(node, {Property::Y, to.y, duration, ease, delay, false, std::move(onComplete)});
}

} // namespace

void CoinReceiverCoin::onWake() {
    // Read this before Reset, which sets the position to zero.
    originPosition = node().position();
    Reset();
}

void CoinReceiverCoin::Reset() {
    killTweens(node());
    node().alpha = 0;
    node().setPosition({});
}

void CoinReceiverCoin::Show() {
    Reset();
    tween(node(), {Property::Alpha, 1, kFadeTime});
    const float duration = randomSeconds(300, 500);
    move(node(), originPosition, duration, Ease::OutExpo, randomSeconds(0, 100));
}

void CoinReceiverCoin::Fly(Callback cb) {
    move(node(), counterPosition, kFlightTime, Ease::InSine, randomSeconds(0, 200), std::move(cb));
}

} // namespace tavorin
