/*
 * Turns text pictures into levels and drives the game screens through presses and releases. The
 * start functions choose a level or mode, bring its screen up through enter, and return once
 * waitForTurn sees a free launcher or a pause. From there aim presses, shoot also releases, and
 * playVolley waits for the next turn as well, so volleys can follow one another directly.
 */
#include "support/Play.h"

#include "core/views/CurrentTopDialog.h"
#include "screens/levels/UILevel.h"
#include "screens/skins/UISkin.h"
#include "screens/skins/UISkinItem.h"

#include <iterator>
#include <sstream>

namespace tavorin::test {
namespace {

struct Cell {
    int code = cell::kEmpty;
    int value = 0;
};

// Splits a word at its first digit: B7 gives kBombBrick with 7, while + has no digit and gives
// kAddBall with 0. An unknown code makes at() throw, so a misspelt picture fails at once.
Cell cellOf(const std::string& word) {
    const std::map<std::string, int> codes{
        {".", cell::kEmpty},       {"", cell::kBrick},        {"B", cell::kBombBrick},
        {"R", cell::kRowBrick},    {"C", cell::kColumnBrick}, {"X", cell::kCrossBrick},
        {"L", cell::kLowerLeft},   {"F", cell::kUpperLeft},   {"T", cell::kUpperRight},
        {"J", cell::kLowerRight},  {"+", cell::kAddBall},     {"$", cell::kAddCoin},
        {"shield", cell::kShield}, {"split", cell::kSplit},   {"shuffle", cell::kShuffle},
        {"-", cell::kRowLaser},    {"|", cell::kColumnLaser}, {"#", cell::kCrossLaser}};
    const std::size_t digits = word.find_first_of("0123456789");
    return {codes.at(word.substr(0, digits)), digits == word.npos ? 0 : parseInt(word.substr(digits))};
}

void enter(TestGame& game, GameScreen& screen) {
    // JumpTo leaves another screen for this one. When the screen is already on top there is
    // nothing to leave, and it is shown again instead.
    const Ref<ZQ::ZQView> top = CurrentTopDialog::Instance().mCurrentTopDialog;
    if (top != &screen)
        top->JumpTo(screen);
    else
        screen.Show(true);
    game.settle();
    waitForTurn(game);
}

} // namespace

DataLevel levelOf(const std::vector<std::string>& picture, int balls, int targetScore, int id) {
    IntGrid types;
    IntGrid values;
    // The picture has its top row first but the grids start with the bottom row, so the lines are
    // read backwards.
    for (auto line = picture.rbegin(); line != picture.rend(); ++line) {
        std::istringstream stream(*line);
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        types.emplace_back(kBoardColumns);
        values.emplace_back(kBoardColumns);
        // An odd blank column left over goes to the right of the row. More words than columns wrap
        // this unsigned difference to a huge index, and at() below throws.
        std::size_t column = (kBoardColumns - words.size()) / 2;
        for (const std::string& word : words) {
            const Cell cell = cellOf(word);
            types.back().at(column) = cell.code;
            values.back().at(column++) = cell.value;
        }
    }
    return {.level_id = id,
            .ball_count = balls,
            .target_score = targetScore,
            .brick_type = gridText(types),
            .brick_value = gridText(values)};
}

Scenario experienced(Scenario scenario) {
    // emplace keeps a DataStatistics entry that the scenario already has.
    scenario.saved.emplace("DataStatistics", R"({"playtimes":1})");
    return scenario;
}

UIGameLevel& startLevel(TestGame& game, const DataLevel& level) {
    UIGameLevel& screen = *game.control().uiGameLevel;
    // The level has to be set before the screen is entered, since enter starts play and waits for
    // the first turn.
    game.control().SetCurrentGameLevel(level);
    screen.GameBackHome();
    enter(game, screen);
    return screen;
}

UIGameEndless& startEndless(TestGame& game) {
    UIGameEndless& screen = *game.control().uiGameEndless;
    game.control().mGameMode = UIControl::kEndlessMode;
    enter(game, screen);
    return screen;
}

void openSkins(TestGame& game) {
    game.tap("Play");
    game.waitFor<UILevel>();
    game.tap("Icons/palette");
    game.waitFor<UISkin>();
}

UISkinItem& skinCell(int id) {
    // A negative id becomes a huge index, so it throws like one past the end.
    return *TestGame::control().uiSkin->mSkinItemList.at(static_cast<std::size_t>(id));
}

Vec2 onTheField(const GameScreen& screen, Vec2 world) {
    // The launcher's node stands at the field's origin.
    return world - screen.GetShooter().node().worldPosition();
}

void aim(TestGame& game, float degrees) {
    const Vec2 gun = game.control().CurrentGame().GetShooter().mGun->worldPosition();
    // Near enough to be on the screen from any launch point.
    constexpr float kFingerDistance = 12;
    const Vec2 heading = direction(degrees);
    // Takes world x 0 as the middle. A gun at x -100 aiming at 45 degrees points inwards, so the
    // finger goes 25 * 12 = 300 units out; at 135 degrees it points to the near edge and stays 12
    // units away.
    const bool towardsMiddle = gun.x * heading.x <= 0 && heading.y > 0;
    game.press(gun + heading * (towardsMiddle ? 25 * kFingerDistance : kFingerDistance));
}

void shoot(TestGame& game, float degrees) {
    aim(game, degrees);
    game.release();
}

void waitForTurn(TestGame& game) {
    constexpr double kLongestVolley = 300;
    const GameScreen& screen = game.control().CurrentGame();
    // A pause counts as an end too, because a pop-up may hold the launcher busy for as long as it
    // is open.
    if (!game.waitUntil([&] { return !screen.GetShooter().IsBusy() || screen.GetPauseState(); },
                        kLongestVolley))
        throw std::runtime_error("the turn never came");
}

void playVolley(TestGame& game, float degrees) {
    shoot(game, degrees);
    waitForTurn(game);
}

} // namespace tavorin::test
