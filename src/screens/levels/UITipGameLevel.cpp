/*
 * Fills the dialog for one level, builds its preview cell by cell, and jumps to the game from the
 * play button. The level to play is not passed on here: the grid cell has already made it current
 * before asking for this tip.
 */
#include "screens/levels/UITipGameLevel.h"

#include "engine/services/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/UIGameLevel.h"
#include "screens/levels/UIReviewItem.h"

namespace tavorin {

// The preview's cells are only ever added, so this expects a dialog whose preview is still empty.
void UITipGameLevel::SetData(int levelId, int levelrank, const std::string& brickType, int color,
                             const std::string& brickColor) {
    try {
        mAllBrickType = SplitStrAndChangeToListInt(brickType);
    } catch (const FormatError& error) {
        Log::error("cannot preview level " + std::to_string(levelId + 1) + ": " + error.what());
    }
    mColorful = color;
    mAllBrickColor = SplitStrAndChangeToListString(brickColor);
    mlevelId->setText("Stage  " + std::to_string(levelId + 1));
    for (int index = 0; const Ref<Node>& star : stars)
        star->setActive(index++ < levelrank);
    CreatReview();
}

void UITipGameLevel::CreatReview() {
    // The level's bottom row is left out.
    for (std::size_t row = 1; row < mAllBrickType.size(); ++row) {
        for (std::size_t column = 0; column < mAllBrickType[row].size(); ++column) {
            // Gaps get a cell too, because the layout places cells by count and a skipped one
            // would shift all that follow.
            UIReviewItem& item = UIReviewItem::Create(*UIBrickParent, mAllBrickType[row][column]);
            if (row < mAllBrickColor.size() && column < mAllBrickColor[row].size())
                item.InitColor(mColorful, mAllBrickColor[row][column]);
        }
    }
}

void UITipGameLevel::BeforeShow() {
    // Scrolling stays locked until AfterShow, so the preview holds its starting position while the
    // dialog appears.
    mScroll->vertical = false;
    mScroll->content->setPosition({});
}

void UITipGameLevel::AfterShow() {
    mDialogButtonClickReady = true;
    mScroll->vertical = true;
}

void UITipGameLevel::NextLevel() {
    // Clears the flag as it reads it, so a second tap does nothing until the dialog is shown
    // again.
    if (!std::exchange(mDialogButtonClickReady, false))
        return;
    UIGameLevel& game = *UIControl::gUIControl->uiGameLevel;
    afterJumpToCallback = handler(game, &UIGameLevel::GameBackHome);
    JumpTo(game);
}

} // namespace tavorin
