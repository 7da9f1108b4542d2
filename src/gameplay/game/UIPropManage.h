// One button of the tool bar. It shows its prop as locked, free, owned or for sale.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class GameScreen;
class Text;
class TweenAnimation;
enum class Prop;

class UIPropManage final : public Component {
public:
    /// Chooses the face for a game. The levels are numbers as players see them; currentfinishlevel is the
    /// first that has not been won.
    void UpdateState(int exchangeChanceAfter, int openlevel, int currentlevelid, int currentfinishlevel,
                     bool isFirstPlay);
    /// After an owned or free use, and after a purchase.
    void Exchange(int exchangeChanceAfter);
    /// How many are in hand, on a prop that is open and not free in this game.
    void ShowOwned(int owned);
    void Buy();
    void ForbidTip();
    void SetForbidVisual(bool isShow) { mForbidGameObject->setActive(isShow); }

    /// The three faces.
    Ref<Node> mExchangeGameObject;
    Ref<Node> mBuyGameObject;
    Ref<Node> mForbidOpen;
    /// Lies over them, and takes their taps, while the prop cannot be used.
    Ref<Node> mForbidGameObject;
    Ref<Text> mExchangeText;
    /// Each sits on its tip's node.
    Ref<TweenAnimation> mBuyTipAnimation;
    Ref<TweenAnimation> mForbidTipAnimation;

    bool isForFree = false;

private:
    void ShowFace(const Node& face);
};

void buildPropButton(UIPropManage& button, GameScreen& screen, Prop prop);

} // namespace tavorin
