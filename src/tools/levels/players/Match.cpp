#include "tools/levels/players/Match.h"

#include "core/stores/DataProgressLevel.h"
#include "gameplay/control/UIControl.h"
#include "gameplay/game/UIGameLevel.h"
#include "gameplay/pieces/NewBrick.h"
#include "screens/home/UIHome.h"
#include "tools/tables/DatabaseWriter.h"

#include <fmt/format.h>

namespace tavorin {
namespace {

/// Balls move in fixed steps whatever the frame rate, so few long frames play the same game sooner.
constexpr double kFrameTime = 0.1;
constexpr double kLongestWait = 600;

/// Greetings and guides.
void closePopUps(ZQ::ZQView& view) {
    if (!view.GetFloatSonDialog().empty())
        view.topmost().Close(false);
}

} // namespace

Arena::Arena(GameSceneBuilder buildGameScene) : mBuildGameScene(std::move(buildGameScene)) {
    // Each match brings its own level, so level select needs no more than one to show.
    const HeadlessEngine engine;
    writeLevels({DataLevel{}}, mFolder.path() / "levels.db");
}

Match::Match(const Arena& arena, const DataLevel& level)
    : mEngine({.seed = static_cast<std::uint32_t>(level.level_id)}),
      mLevelId(level.level_id),
      mOpening(level) {
    mEngine.frameTime = kFrameTime;
    arena.buildScene();
    await([] { return UIControl::gUIControl && UIControl::gUIControl->uiHome->IsShow(); });
    UIControl& control = *UIControl::gUIControl;
    mEngine.wait(1);
    await([&] {
        closePopUps(*control.uiHome);
        return control.uiHome->GetFloatSonDialog().empty();
    });

    mScreen = control.uiGameLevel;
    control.SetCurrentGameLevel(level);
    control.uiHome->JumpTo(*mScreen);
    mEngine.wait(1);
    awaitTurn();
}

void Match::await(const std::function<bool()>& condition) {
    if (!mEngine.waitUntil(condition, kLongestWait))
        throw std::runtime_error(fmt::format("level id {}: the game is stuck", mLevelId));
}

void Match::awaitTurn() {
    await([this] {
        if (over())
            return true;
        closePopUps(*mScreen);
        return !mScreen->mShooter->IsBusy();
    });
    // The dead line sees a row one step after it has come to rest.
    mEngine.frames();
}

void Match::shoot(float degrees) {
    // A press must land on the field, but from there the finger may slide past a wall.
    constexpr float kFingerDistance = 200;
    const Shooter& shooter = *mScreen->mShooter;
    mEngine.press({});
    mEngine.moveTo(shooter.mGun->worldPosition() + direction(degrees) * kFingerDistance);
    mEngine.release();
    if (!shooter.IsVolleyUnderWay())
        throw std::runtime_error(fmt::format("level id {}: the launcher did not fire", mLevelId));
    awaitTurn();
}

bool Match::over() const {
    return mScreen->mGameOver || stars() > 0;
}

int Match::stars() const {
    return DataProgressLevel::Instance().GetDataGameLevel(mLevelId).level_star;
}

int Match::score() const {
    return mScreen->mBoard->GetLevelScore();
}

Forecast Match::view() const {
    const Board& board = *mScreen->mBoard;
    Forecast view = mOpening;
    view.rows = {};
    view.newestRow = board.mCurrentFloorIndex;
    view.launchX = mScreen->mShooter->mGun->worldPosition().x;
    view.balls = mScreen->mCurrentBallsNum;
    view.score = score();
    for (int depth = 0; depth < field::kSafeRows; ++depth) {
        const int row = view.newestRow - depth;
        if (row < 0 || row >= static_cast<int>(board.mBoardBrickList.size()))
            continue;
        for (int column = 0; column < kBoardColumns; ++column) {
            const int code = board.mBoardBrickList[row][column];
            if (const NewBrick* brick = board.GetBrick(row, column))
                view.rows[depth][column] = {code, brick->mRank};
            else if (itemTypeOf(code))
                view.rows[depth][column] = {code};
        }
    }
    return view;
}

} // namespace tavorin
