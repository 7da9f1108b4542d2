// Short-lived effects that remove themselves: a chain's blast and beams, and the flourishes of the props.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

/// Created collapsed; its template opens it. Positions are in world space.
class ScreenEffect : public Component {
public:
    static constexpr float kLifetime = 0.8F;

protected:
    void ShowAt(Vec2 position);
};

class UIEFBomb final : public ScreenEffect {
public:
    static UIEFBomb& Creat(Node& parent);
    void ShowBombAnimtion(Vec2 position) { ShowAt(position); }
};

class UIEFRowLaser final : public ScreenEffect {
public:
    static UIEFRowLaser& Creat(Node& parent);
    void ShowRowLaserAnimtion(Vec2 position) { ShowAt({0, position.y}); }
};

class UIEFColumnLaser final : public ScreenEffect {
public:
    static UIEFColumnLaser& Creat(Node& parent);
    void ShowColumnLaserAnimtion(Vec2 position) { ShowAt({position.x, 0}); }
};

class TimedEffect : public Component {
public:
    /// Calls back after totalTime.
    void PlayEffect(Callback finishCallback);

    float totalTime = 0;
};

class EffectAddBall final : public TimedEffect {
public:
    static EffectAddBall& Creat(Node& parent);
};

class EffectCutRow final : public TimedEffect {
public:
    static EffectCutRow& Creat(Node& parent);
};

class EffectCutValue final : public TimedEffect {
public:
    static EffectCutValue& Creat(Node& parent);
};

void buildBombEffect(UIEFBomb& effect);
void buildRowLaserEffect(UIEFRowLaser& effect);
void buildColumnLaserEffect(UIEFColumnLaser& effect);
void buildAddBallEffect(EffectAddBall& effect);
void buildCutRowEffect(EffectCutRow& effect);
void buildCutValueEffect(EffectCutValue& effect);

} // namespace tavorin
