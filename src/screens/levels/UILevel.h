// Level select: every level in one winding grid, and the way to endless mode, skins, quests and gifts.
#pragma once

#include "core/levels/DataLevel.h"
#include "core/stores/DataGameLevel.h"
#include "core/views/UIDialog.h"
#include "kit/promotion/UIGiftIcon.h"

namespace tavorin {

class Button;
class FreeGift;
class GridView;
class Image;
class Text;
class UILevelItem;

class UILevel final : public UIDialog {
public:
    static constexpr int AllLevelCount = kLevelCount;
    static constexpr int CurrentPageLevelCount = AllLevelCount;

    /// Builds the grid over several frames and then hides the screen.
    void InitWidgets() override;
    bool IsInitializing() const { return mInitializing.running(); }

    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;
    void Close(bool playAnim) override;
    void CloseToJump(bool playAnim) override;
    void BackKey() override;

    void UpdateCoinsNum();
    void UpdateElementState();
    /// Reads the coins and the levels' progress anew, as when the saves have changed under the screen.
    void ShowProgress();
    /// After a first clear, makes the next show replay the level's stars and open the next level's tip.
    void SetTipToGameState();

    void ShowEndlessGame();
    void ShowOption();
    void ShowQuest();
    void ShowSkin();
    void ShowIAP();
    void AddStars();
    void ShowDebug();

    Ref<Text> mAchievement;
    Ref<Image> mAchievementBar;
    Ref<Text> mCoin;
    Ref<Text> mStar;
    Ref<FreeGift> mFreegift;
    /// Shown only in debug mode.
    Ref<Button> mDebugBtn;
    Ref<GridView> mScrollController;
    /// The hint that a quest can be claimed.
    Ref<Node> mTipGetGift;
    Ref<ZQ::UIGiftIcon> uiGiftIcon;

    /// A replay of stars and the next level's tip are still to come.
    bool tipToJumpToGame = false;

private:
    void onWake() override;

    Routine BuildGrid();
    void CopyProgress();
    UILevelItem* OnGetItemByIndex(GridView& grid, int slot);
    void MoveToCurrentLevel();

    void ShowTipNextLevel();
    Routine ReplayStars();
    void CancelReplay();

    std::vector<DataLevel> mAllLevels;
    std::vector<DataGameLevel> mAllLevelsAchievement;
    /// The first level that is not completed.
    int mCurrentLevelIndex = 0;
    RoutineHandle mInitializing;
    Ref<UILevelItem> mReplayedCell;
};

void buildLevel(UILevel& screen);

} // namespace tavorin
