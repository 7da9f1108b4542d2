/*
 * Starts the whole game on a TestEngine and brings it to the home screen. The constructor settles
 * which level database to use, and start then builds the scene, waits for home and closes the
 * greetings. A restart goes through start again with the same database, so levels given by a test
 * survive it.
 */
#include "support/TestGame.h"

#include "app/GameScene.h"
#include "core/levels/DataLevelManager.h"
#include "core/stores/DataUser.h"
#include "platform/storage/Files.h"
#include "screens/home/UIHome.h"

namespace tavorin::test {

TestGame::TestGame(Scenario scenario, const std::vector<DataLevel>& levels, Greetings greetings)
    : TestEngine(std::move(scenario)), mLevelDatabase(shippedLevelDatabase()) {
    if (!levels.empty()) {
        mLevelDatabase = dataFolder() / "levels.db";
        const auto database =
            std::make_shared<platform::Database>(mLevelDatabase, platform::Database::Access::Create);
        // The manager needs its connection before it can insert, and one transaction writes all
        // the levels or none.
        database->transaction([&] {
            DataLevelManager::Instance().Init(database);
            for (const DataLevel& level : levels)
                DataLevelManager::Instance().InsertLevelData(level);
        });
    }
    start(greetings);
}

void TestGame::restart(Greetings greetings, const std::function<void()>& whileEnded) {
    TestEngine::restart(whileEnded);
    start(greetings);
}

void TestGame::start(Greetings greetings) {
    buildGameScene(mLevelDatabase);
    if (mScenario.beforeStart)
        mScenario.beforeStart();
    // Counting today beforehand keeps the login reward out of the balance.
    if (greetings == Greetings::Dismissed)
        DataLogin::Instance().isNewDay();
    // The pointer is tested first because control() dereferences it.
    if (!waitUntil([] { return UIControl::gUIControl && control().uiHome->IsShow(); }))
        throw std::runtime_error("the game did not start");
    settle();
    if (greetings == Greetings::Kept)
        return;
    // The list is read afresh each time, so a pop-up that appears as another closes is dealt with
    // too. The two frames let the closing take effect.
    while (!control().uiHome->GetFloatSonDialog().empty()) {
        control().uiHome->topmost().Close(false);
        frames(2);
    }
}

int TestGame::coins() {
    return DataUser::Instance().GetUserData().coins;
}

Scenario withCoins(int coins, Scenario scenario) {
    // Replaces any UserData the scenario had; 50 coins give {"coins":50}.
    scenario.saved["UserData"] = R"({"coins":)" + std::to_string(coins) + "}";
    return scenario;
}

// Two levels with 3 stars give two records of state 2 and a last one of state 1, the next level to
// play. With 0 levels only that last record remains.
Scenario withProgress(int levels, int stars) {
    std::string records;
    for (int level = 0; level < levels; ++level)
        records += R"({"level_state":2,"level_star":)" + std::to_string(stars) + "},";
    return {.saved = {{"DataGameLevelsName", "[" + records + R"({"level_state":1}])"}}};
}

} // namespace tavorin::test
