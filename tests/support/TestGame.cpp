#include "support/TestGame.h"

#include "app/GameScene.h"
#include "core/levels/DataLevelManager.h"
#include "core/stores/DataUser.h"
#include "platform/storage/Files.h"

namespace tavorin::test {

TestGame::TestGame(Scenario scenario, const std::vector<DataLevel>& levels)
    : TestEngine(std::move(scenario)), mLevelDatabase(platform::shippedFolder() / "levels.db") {
    if (!levels.empty()) {
        mLevelDatabase = dataFolder() / "levels.db";
        const auto database =
            std::make_shared<platform::Database>(mLevelDatabase, platform::Database::Access::Create);
        database->transaction([&] {
            DataLevelManager::Instance().Init(database);
            for (const DataLevel& level : levels)
                DataLevelManager::Instance().InsertLevelData(level);
        });
    }
    start();
}

void TestGame::restart() {
    TestEngine::restart();
    start();
}

void TestGame::start() {
    buildGameScene(mLevelDatabase);
    if (!waitUntil([] { return UIControl::gUIControl && control().mLoadingProgress == 100; }))
        throw std::runtime_error("the game did not start");
    settle();
}

int TestGame::coins() {
    return DataUser::Instance().GetUserData().coins;
}

Scenario withCoins(int coins, Scenario scenario) {
    scenario.saved["UserData"] = R"({"coins":)" + std::to_string(coins) + "}";
    return scenario;
}

} // namespace tavorin::test
