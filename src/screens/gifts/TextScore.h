// A number whose digits roll like the wheels of an odometer.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace tavorin {

class Text;

class TextScore final : public Component {
public:
    /// A change that takes up where the running one ends, in the same direction, extends it.
    void Change(int from, int to);
    /// Digits that do not fit are left out, and unused positions show zeros.
    void SetNumber(int v, bool isTween);
    void StartJumpNumber();
    void TestChange();
    /// The target of the running or the last change.
    int number() const { return _toNumber; }

    /// The shown and the incoming digit of each position, most significant first.
    std::vector<Ref<Text>> _activeNumbers;
    std::vector<Ref<Text>> _unactiveNumbers;
    /// Seconds: for a whole change, for one step of it, and by which each position lags the one before.
    float _duration = 1.5F;
    float _rollingDuration = 0.05F;
    float _delay = 0.008F;
    /// Runs whenever a change has reached its target.
    Callback OnCompleteCallback;

private:
    void onWake() override;
    Routine DoJumpNumber();
    void RollTo(std::size_t position, int digit);

    int _numSpeed = 0;
    Vec2 _numberSize;
    int _currentNumber = 0;
    int _fromNumber = 0;
    int _toNumber = 0;
    std::vector<TweenHandle> _tweener;
    bool _isRolling = false;
    RoutineHandle mCoroutineJumpNumber;
};

void buildTextScore(TextScore& score);

} // namespace tavorin
