/*
 * Rolls a number from one value to another like a mechanical counter. Change picks a step size and
 * starts a routine that moves the number on by one step at a time until it meets the target. Each
 * position has two texts, one shown and one waiting, which slide together and then trade roles.
 */
#include "screens/gifts/TextScore.h"

#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace tavorin {

void TextScore::onWake() {
    if (!_activeNumbers.empty() && !_unactiveNumbers.empty())
        _numberSize = _activeNumbers.front()->node().size();
}

void TextScore::Change(int from, int to) {
    if (_isRolling && from == _fromNumber && to == _toNumber)
        return;
    const bool sameDirection = _toNumber > _fromNumber ? to > from : to < from;
    // A roll that is extended the same way goes on from the number on show. If 0 to 100 has
    // reached 40, Change(100, 200) continues from 40 and sets its speed by the whole span of 200.
    if (!(_isRolling && from == _toNumber && sameDirection))
        _currentNumber = _fromNumber = from;
    _toNumber = to;

    const auto different = static_cast<float>(_toNumber - _fromNumber);
    // With _duration 1 and _rollingDuration 0.25 there are four steps, so 20 to 150 moves by 32.5,
    // rounded up to 33.
    _numSpeed = static_cast<int>(std::ceil(different / (_duration / _rollingDuration)));
    // Rounding up turns a small fall into 0, as -3 over four steps does, and the number would
    // never arrive.
    if (_numSpeed == 0)
        _numSpeed = different > 0 ? 1 : -1;

    SetNumber(_currentNumber, false);
    _isRolling = true;
    StartJumpNumber();
}

void TextScore::StartJumpNumber() {
    mCoroutineJumpNumber.stop();
    mCoroutineJumpNumber = run(DoJumpNumber());
}

Routine TextScore::DoJumpNumber() {
    while (true) {
        const int stride = std::abs(_numSpeed);
        // The clamp makes the last step land on the target: by 33 from 20 the number passes 53, 86
        // and 119, then takes 31 to reach 150.
        _currentNumber += std::clamp(_toNumber - _currentNumber, -stride, stride);
        SetNumber(_currentNumber, true);
        if (_currentNumber == _toNumber)
            break;
        co_await seconds(_rollingDuration);
    }
    _isRolling = false;
    OnCompleteCallback();
}

void TextScore::SetNumber(int v, bool isTween) {
    if (isTween) {
        // Unfinished moves jump to their end, so that no old tween pulls at a digit that is about
        // to roll again.
        for (TweenHandle move : std::exchange(_tweener, {}))
            move.complete();
    }
    // Digits are filled from the last position: 42 in three positions reads 042, and digits beyond
    // the positions are dropped.
    for (std::size_t position = _activeNumbers.size(); position-- > 0; v /= 10) {
        const int digit = std::abs(v % 10);
        isTween ? RollTo(position, digit) : _activeNumbers[position]->setNumber(digit);
    }
}

// Counting up, digits leave at the top and come from below.
void TextScore::RollTo(std::size_t position, int digit) {
    Ref<Text>& shown = _activeNumbers[position];
    Ref<Text>& incoming = _unactiveNumbers[position];
    const float exit = _numSpeed > 0 ? _numberSize.y : -_numberSize.y;
    incoming->setNumber(digit);
    incoming->node().setY(-exit);
    shown->node().setPosition({incoming->node().position().x, 0});
    if (incoming->text() == shown->text())
        return;

    const float delay = static_cast<float>(position) * _delay;
    const auto move = [&](Text& text, float y) {
        // Later positions start later but move for less time, so all of them end together when the
        // step does. Their delay must stay below _rollingDuration.
        _tweener.push_back(tween(text.node(), {.property = Property::Y,
                                               .to = y,
                                               .duration = _rollingDuration - delay,
                                               .ease = Ease::Linear,
                                               .delay = delay}));
    };
    move(*shown, exit);
    move(*incoming, 0);
    std::swap(shown, incoming);
}

void TextScore::TestChange() {
    Change(20, 150);
    Log::info("ran" + std::to_string(randomRange(1, 10000)));
}

} // namespace tavorin
