/*
 * Fills the lost-level card from the board just played, and passes the restart and leave requests
 * on to the level game. The board must still exist when BeforeShow runs, since score and stars are
 * read from it.
 */
#include "screens/results/UILevelLose.h"

#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/UIGameLevel.h"
#include "screens/levels/UILevel.h"

#include <fmt/format.h>

namespace tavorin {

void UILevelLose::BeforeShow() {
    const UIControl& control = *UIControl::gUIControl;
    const UIBoardLevel& board = *control.uiGameLevel->mBoard;
    mLevelIdText->setText(fmt::format("Stage  {}  Failed", control.LevelNumber()));
    mCurrentScore->setNumber(board.GetLevelScore());
    // With two stars reached, indices 0 and 1 light up and the rest go dark, including any left
    // lit by an earlier show.
    for (int index = 0; const Ref<Node>& star : stars)
        star->setActive(index++ < board.GetLevelStar());
}

void UILevelLose::AfterShow() {
    LoseDialog::AfterShow();
    uiGiftIcon->ShowAdIcon();
}

GameScreen& UILevelLose::Game() const {
    return *UIControl::gUIControl->uiGameLevel;
}

ZQ::ZQView& UILevelLose::Home() const {
    return *UIControl::gUIControl->uiLevel;
}

void UILevelLose::RestartGame() {
    Game().GameRetry();
}

void UILevelLose::LeaveGame() {
    UIControl::gUIControl->uiGameLevel->GameGiveUp();
}

} // namespace tavorin
