/*
 * Both checks choose their response by the layer of the node they meet, because the layer tells
 * which component the node must carry. Nodes on other layers are ignored.
 */
#include "gameplay/board/Borders.h"

#include "core/LayerManager.h"
#include "gameplay/game/GameScreen.h"
#include "gameplay/pieces/Items.h"
#include "gameplay/pieces/NewBall.h"
#include "gameplay/pieces/NewBrick.h"

namespace tavorin {

void DeadLineCheck::onTrigger(Node& other) {
    // The outcome is left to the item or the screen.
    if (other.layer == LayerManager::LayerProperty)
        other.get<Item>()->Dead();
    else if (other.layer == LayerManager::LayerBrick)
        mScreen->ShowGameOver(other.get<NewBrick>()->mRow);
}

void BottomBorderCheck::onContact(Node& other) {
    if (other.layer == LayerManager::LayerBall || other.layer == LayerManager::LayerFallingBall)
        other.get<NewBall>()->CheckDead();
}

} // namespace tavorin
