// The two lines at the bottom of the field: the dead line for pieces and the border for balls.
#pragma once

#include "engine/scene/Component.h"

namespace tavorin {

class GameScreen;

/// Removes the items that reach it. Each brick that does reports the game over.
class DeadLineCheck : public Component {
public:
    Ref<GameScreen> mScreen;

private:
    void onTrigger(Node& other) override;
};

class BottomBorderCheck : public Component {
    void onContact(Node& other) override;
};

class UIDeadLineCheckLevel final : public DeadLineCheck {};
class UIDeadLineCheckEndless final : public DeadLineCheck {};
class UIBottomBorderCheckLevel final : public BottomBorderCheck {};
class UIBottomBorderCheckEndless final : public BottomBorderCheck {};

} // namespace tavorin
