/*
 * Runs the level selection: a winding grid of levels, the counters above it and the ways to the
 * other screens. InitWidgets builds the grid over several frames from the level list and a copy of
 * the saved progress, and each BeforeShow copies the progress again, refreshes the cells and
 * scrolls to the current level. SetTipToGameState raises tipToJumpToGame, which makes AfterShow
 * replay the stars of the level just played and then offer the next one.
 */
#include "screens/levels/UILevel.h"

#include "core/levels/DataLevelManager.h"
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataQuest.h"
#include "core/stores/DataUser.h"
#include "core/theme/Widgets.h"
#include "engine/services/Log.h"
#include "engine/services/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/UIGameEndless.h"
#include "gameplay/game/UIGameLevel.h"
#include "kit/startup/AdLogicManager.h"
#include "screens/debug/GameDebugTools.h"
#include "screens/gifts/FreeGift.h"
#include "screens/levels/LevelPath.h"
#include "screens/levels/UILevelItem.h"
#include "screens/skins/UISkin.h"

#include <fmt/format.h>

namespace tavorin {
namespace {

constexpr GridView::Layout kGridLayout{
    .columns = kPathColumns, .itemWidth = 100, .paddingLeft = 20, .paddingRight = 20};

template <class Row>
std::vector<Row> atMostAllLevels(std::vector<Row> rows) {
    // Taking the smaller size means that the list is only ever cut, never padded with empty rows.
    rows.resize(std::min<std::size_t>(rows.size(), UILevel::AllLevelCount));
    return rows;
}

} // namespace

void UILevel::onWake() {
    mDebugBtn->setActive(false);
    bus().addListener(GameDebugTools::Msg_DebugStateChanged, *this,
                      [this] { mDebugBtn->setActive(GameDebugTools::Instance().IsDebug()); });
    mTipGetGift->setActive(false);
}

void UILevel::InitWidgets() {
    setActive(true);
    mInitializing = run(BuildGrid());
}

// The waits spread the work over several frames. Both lists have to be filled before the grid is
// set up, because OnGetItemByIndex returns no cell for a level that is missing from either.
Routine UILevel::BuildGrid() {
    co_await nextFrame();
    mAllLevels = atMostAllLevels(DataLevelManager::Instance().GetAllLevelData());
    co_await nextFrame();
    CopyProgress();
    co_await nextFrame();
    mScrollController->init(CurrentPageLevelCount, kGridLayout,
                            std::bind_front(&UILevel::OnGetItemByIndex, this));
    co_await nextFrame();
    MoveToCurrentLevel();
    setActive(false);
}

// The copy does not follow later progress, so it has to be taken again before the grid is
// refreshed.
void UILevel::CopyProgress() {
    mAllLevelsAchievement = atMostAllLevels(DataProgressLevel::Instance().GetDataGameLevels());
}

UILevelItem* UILevel::OnGetItemByIndex(GridView& grid, int slot) {
    // Slot 5, at the left of the second row, shows level 9, and slot 9 shows level 5.
    const auto level = static_cast<std::size_t>(snakeOrder(slot));
    if (level >= mAllLevels.size() || level >= mAllLevelsAchievement.size())
        return nullptr;
    auto& cell = grid.newCell<UILevelItem>("UILevelItem");
    cell.UpdateData(mAllLevelsAchievement[level], mAllLevels[level]);
    return &cell;
}

// One row of completed levels stays in sight above it.
void UILevel::MoveToCurrentLevel() {
    // The level can stand in for its slot without snakeOrder, since both lie in the same row and
    // only the row matters. Level 12 gives slot 7, one row higher.
    mScrollController->moveToSlot(mCurrentLevelIndex - kPathColumns);
}

void UILevel::BeforeShow() {
    mFreegift->StartShowTime();
    // Has to come before the scrolling, which uses the mCurrentLevelIndex that is set here.
    ShowProgress();
    MoveToCurrentLevel();
    uiGiftIcon->ShowAdIcon();
}

void UILevel::ShowProgress() {
    UpdateCoinsNum();
    UpdateElementState();
    CopyProgress();
    // One number serves both as the count of completed levels in the text and as the zero-based
    // level to scroll to.
    mCurrentLevelIndex = DataProgressLevel::Instance().GetGameModeLevelCompleteProgress(0);
    Log::info(fmt::format("mCurrentLevelIndex = {}", mCurrentLevelIndex));
    mAchievement->setText(fmt::format("{}/{}", mCurrentLevelIndex, mAllLevelsAchievement.size()));
    mAchievementBar->fillAmount = static_cast<float>(mCurrentLevelIndex) / AllLevelCount;
    mScrollController->refresh();
}

void UILevel::AfterShow() {
    ShowTipNextLevel();
    // Stars won since the last visit may have reached a quest.
    DataQuest::Instance().UpdateStarState(DataProgressLevel::Instance().GetStars());
    mTipGetGift->setActive(DataQuest::Instance().CanGetGift());
}

void UILevel::AfterClose() {
    mFreegift->StopShowTime();
}

void UILevel::Close(bool playAnim) {
    // Done first on both ways out, here and in CloseToJump, so that a replay cut short does not
    // leave its flag raised for the next visit.
    CancelReplay();
    UIDialog::Close(playAnim);
}

void UILevel::CloseToJump(bool playAnim) {
    CancelReplay();
    UIDialog::CloseToJump(playAnim);
}

void UILevel::BackKey() {
    if (floatSonDialog.empty())
        ZQ::AdLogicManager::Instance().ShowQuit();
}

void UILevel::UpdateCoinsNum() {
    mCoin->setText(theme::balanceWithPlus(DataUser::Instance().GetUserData().coins));
}

void UILevel::UpdateElementState() {
    mStar->setNumber(DataProgressLevel::Instance().GetStars());
}

void UILevel::SetTipToGameState() {
    // A level that had been played before leaves the flag down, so returning from it brings
    // neither the replay nor the tip.
    tipToJumpToGame = UIControl::gUIControl->uiGameLevel->isFirstPlayThisLevel;
}

void UILevel::ShowTipNextLevel() {
    if (!tipToJumpToGame)
        return;
    // snakeOrder is its own inverse and here turns a level into its slot, for example level 9 into
    // slot 5. Without a cell there, ReplayStars has nothing to wait for and just lowers the flag.
    const Node* cell = mScrollController->cellAt(snakeOrder(UIControl::gUIControl->mGameLevelId));
    mReplayedCell = cell ? cell->get<UILevelItem>() : nullptr;
    run(ReplayStars());
}

// The replay also ends, without a tip, when its cell scrolls out of the grid.
Routine UILevel::ReplayStars() {
    UIControl& control = *UIControl::gUIControl;
    if (mReplayedCell) {
        mReplayedCell->ShowStarsAnimation([&control, wonLevel = control.mGameLevelId] {
            // If the player has picked another level meanwhile, the one after that may be locked.
            if (control.mGameLevelId == wonLevel)
                control.ShowTipGameLevelAuto();
        });
    }
    while (mReplayedCell && mReplayedCell->IsShowingStars())
        co_await nextFrame();
    tipToJumpToGame = false;
}

void UILevel::CancelReplay() {
    if (mReplayedCell)
        mReplayedCell->StopStarsAnimation();
    tipToJumpToGame = false;
}

void UILevel::ShowEndlessGame() {
    UIControl& control = *UIControl::gUIControl;
    // Set before the screens change, so that the mode already holds when the endless game appears.
    control.mGameMode = UIControl::kEndlessMode;
    SetSonDialog(*control.uiGameEndless);
    Close(true);
}

void UILevel::ShowOption() {
    UIControl::gUIControl->ShowOption();
}

void UILevel::ShowQuest() {
    UIControl::gUIControl->ShowQuest();
}

void UILevel::ShowSkin() {
    SetSonDialog(*UIControl::gUIControl->uiSkin);
    Close(false);
}

void UILevel::ShowDebug() {
    // Handing over BeforeShow lets the counters and the grid pick up what was changed in the debug
    // tools.
    UIControl::gUIControl->ShowGameDebug(handler(*this, &UILevel::BeforeShow));
}

void UILevel::ShowIAP() {
    UIControl::gUIControl->ShowIAP();
}

void UILevel::AddStars() {
    // The flag is up while the stars are being replayed, and a tap in that time is dropped rather
    // than bringing up a video offer.
    if (!tipToJumpToGame)
        UIControl::gUIControl->ShowVideoAddStars();
}

} // namespace tavorin
