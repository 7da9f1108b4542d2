/*
 * Checks that player records survive the trip from saved text into the stores and back, damaged,
 * short and out-of-range ones included. A TestEngine starts from the records in its Scenario, or
 * from none. The tests change the stores through Instance(), then look at the written text with
 * game.saved() and at messages with game.logged(). After game.restart() the stores are read in
 * anew, so a value found then has been through storage, and stores are fetched again rather than
 * kept across it.
 */
#include "core/records/GameSaveData.h"
#include "core/records/ZQPlayerPrefs.h"
#include "core/stores/DataConfig.h"
#include "core/stores/DataGDPRConfirm.h"
#include "core/stores/DataInfinite.h"
#include "core/stores/DataProgress.h"
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataProps.h"
#include "core/stores/DataSetting.h"
#include "core/stores/DataStatistics.h"
#include "core/stores/DataTheme.h"
#include "core/stores/DataUser.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <climits>

namespace tavorin::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Asking for the instances is what makes the stores load their records, so the results are dropped
// on purpose. Eight calls cover the nine keys of kDefaults because DataUser holds both UserData
// and EndlessModeData.
void wakeStores() {
    DataUser::Instance();
    DataProgressLevel::Instance();
    DataProgress::Instance();
    DataProps::Instance();
    DataSetting::Instance();
    DataStatistics::Instance();
    DataTheme::Instance();
    DataGDPRConfirm::Instance();
}

/// How each record begins after a first start.
const std::map<std::string, std::string> kDefaults{
    {"UserData", R"({"coins":0,"timeToGetFreeGift":14400,"lastDateTime":-1})"},
    {"EndlessModeData",
     R"({"endlessModePlayIsEmpty":true,"endlessModeCheckPoint":1,"endlessModeBestScore":0,)"},
    {"DataGameLevelsName",
     R"([{"level_mode":0,"level_id":0,"level_state":1,"level_star":0,"level_score":0},)"},
    {"DataGameModesName",
     R"([{"mode_id":0,"mode_state":1,"mode_levels":[{"level_mode":0,"level_id":0,"level_state":1)"},
    {"PropLevelBallData", R"({"cutValue":0,"cutRow":0,"addBall":0,"doubleLife":0})"},
    {"DataSettingSave", R"({"sound":true,"music":true,"dragForward":true})"},
    {"DataStatistics", R"({"isRated":false,"playtimes":0,"wintimes":0,"apptimes":0})"},
    {"DataThemeName", "[2,0,0,"},
    {"GDPRConfirm", R"({"firstShow":true,"agree":true})"},
};

TEST(Stores, MissingOrUnreadableRecordsBecomeDefaultsAndTheDamagedTextIsKept) {
    // Four kinds of unusable record: empty text, JSON cut off before its closing brace, valid JSON
    // of the wrong shape, and nesting so deep that a parser recursing without a limit would
    // exhaust its stack.
    for (const std::string& text :
         {std::string(), std::string(R"({"coins":1)"), std::string("7"), std::string(100000, '[')}) {
        Scenario scenario;
        for (const auto& [key, start] : kDefaults)
            scenario.saved[key] = text;
        TestEngine game(scenario);
        wakeStores();
        for (const auto& [key, start] : kDefaults) {
            EXPECT_THAT(game.saved(key), StartsWith(start));
            EXPECT_EQ(game.saved(key + ".damaged"), text) << key;
        }
        // Nine records are damaged, yet this wording is expected once, so another store logging
        // the same words would break the count.
        EXPECT_EQ(game.logged("InitData exception = "), text.empty() ? 0 : 1);
    }
}

TEST(Stores, RecordsMatchMembersByNameAndRejectWrongTypesAndRanges) {
    // An unknown member is skipped, and a missing one keeps its default.
    EXPECT_EQ(parseRecord<UserData>(R"({"other":[],"coins":5})").timeToGetFreeGift, kFreeGiftSeconds);
    for (const char* text :
         {R"({"coins":"5"})", R"({"coins":2147483648})", R"({"coins":1.5})", R"({"coins":1e999})"})
        EXPECT_THROW(parseRecord<UserData>(text), RecordError) << text;
    // 1e69 fits a double but not a float, so the range has to be checked against the element type.
    EXPECT_THROW(parseRecord<std::vector<float>>("[0.5,1e69]"), RecordError);
    EXPECT_EQ(recordText(parseRecord<IntGrid>("[[1, -2], []]")), "[[1,-2],[]]");
}

TEST(Stores, ShortListsAreMadeWholeAndKeepTheirEntries) {
    // The one saved level has no id and 99 stars, which count as 3. The list is filled up to 1000
    // entries whose ids follow their positions. The theme list grows to 39, and the 2 at index 1
    // makes theme 1 the current one.
    TestEngine game(
        {.saved = {{"DataGameLevelsName", R"([{"level_state":2,"level_star":99,"level_score":40}])"},
                   {"DataThemeName", "[1,2]"}}});
    auto& progress = DataProgressLevel::Instance();
    EXPECT_EQ(progress.GetDataGameLevels().size(), 1000);
    EXPECT_EQ(progress.GetStars(), 3);
    EXPECT_EQ(progress.GetDataGameLevel(1).level_state, Define::unLock);
    EXPECT_EQ(progress.GetDataGameLevel(999).level_id, 999);
    EXPECT_EQ(DataTheme::Instance().GetDataThemes().size(), 39);
    EXPECT_EQ(DataTheme::Instance().GetCurrentThemeId(), 1);
}

TEST(Stores, AnEndlessRunSurvivesARestartUnlessItsGridsDoNotMatch) {
    TestEngine game;
    const std::vector<int> row(11, 1);
    DataUser::Instance().SetEndlessModeCheckPoint(12);
    DataUser::Instance().SetEndlessModeBestScore(30);
    DataUser::Instance().SetEndlessModeBestScore(5);
    DataUser::Instance().SetEndessModeData(7, {row, row}, {row, row});
    game.restart();
    EXPECT_EQ(DataUser::Instance().GetEndessModeData().endlessModeBallNum, 7);

    // One row of values no longer matches the two rows of types, so the next start drops the run
    // but keeps check point and best score. The dropped text stays readable under the .damaged
    // key.
    DataUser::Instance().SetEndlessModeBrickValueList({row});
    game.restart();
    const EndlessModeData& run = DataUser::Instance().GetEndessModeData();
    EXPECT_TRUE(run.endlessModePlayIsEmpty);
    EXPECT_EQ(run.endlessModeCheckPoint, 12);
    EXPECT_EQ(run.endlessModeBestScore, 30);
    EXPECT_THAT(game.saved("EndlessModeData.damaged"), HasSubstr(R"("endlessModeBallNum":7)"));
}

TEST(Stores, CoinsSaturateAndTheGiftCountdownFollowsTheClock) {
    TestEngine game;
    DataUser& user = DataUser::Instance();
    user.AddUserCoins(INT_MAX);
    user.AddUserCoins(30);
    // INT_MIN has no positive counterpart in an int, so turning this into an addition by negating
    // it would overflow.
    user.ReduceUserCoins(INT_MIN);
    EXPECT_EQ(user.GetUserData().coins, INT_MAX);
    // The query at 1000 begins the countdown. At 1050 the clock has gone back by 50, so the time
    // left rises from 14300 to 14350. At 21000 more than 14400 seconds have passed, and the result
    // stops at 0.
    for (const auto& [now, left] :
         {std::pair{1000, 14400}, {1100, 14300}, {1050, 14350}, {21000, 0}, {21001, 0}})
        EXPECT_EQ(user.GetTimeGetGift(now), left) << now;
}

TEST(Stores, AFailedSaveIsLoggedAndTheNextSaveWritesItToo) {
    TestEngine game;
    wakeStores();
    // A second connection holds a transaction on the same file, which makes the save of the coins
    // fail. The amount stays in memory, and the later save of the sound setting has to write it
    // too.
    platform::Database(game.dataFolder() / "prefs.db", platform::Database::Access::Create).transaction([] {
        DataUser::Instance().AddUserCoins(5);
    });
    EXPECT_EQ(game.logged("cannot save"), 1);
    DataSetting::Instance().SetGameSound(false);
    EXPECT_THAT(game.saved("UserData"), HasSubstr(R"("coins":5)"));
}

TEST(Stores, ProgressKeepsTheBestAndCountsOnlyTheLeadingRun) {
    TestEngine game;
    DataProgressLevel::Instance().CompleteGameLevel(0, 2, 500);
    DataProgressLevel::Instance().CompleteGameLevel(0, 1, 800);
    // Level 999 lies beyond a gap, so its 3 stars are not counted and the total is 2. Level 0
    // keeps its best stars and best score separately: 2 from the first result, 800 from the
    // second.
    DataProgressLevel::Instance().CompleteGameLevel(999, 3, 100);
    game.restart();
    auto& progress = DataProgressLevel::Instance();
    EXPECT_EQ(progress.GetGameModeLevelCompleteProgress(0), 1);
    EXPECT_EQ(progress.GetStars(), 2);
    EXPECT_EQ(progress.GetDataGameLevel(0).level_score, 800);

    auto& packs = DataProgress::Instance();
    for (int level = 0; level < 100; ++level) {
        EXPECT_EQ(packs.GetCurrentGameModeIndex(), 0);
        packs.CompleteGameLevel(0, level, 2, 10);
    }
    EXPECT_EQ(packs.GetDataGameModes()[0].mode_state, Define::isFinish);
    EXPECT_EQ(packs.GetCurrentGameModeIndex(), 1);
    EXPECT_EQ(packs.GetStars(), 200);
    EXPECT_EQ(packs.GetGameModeLevelCompleteProgress(10), 0);
}

TEST(Stores, TheSkinFixWaitsForAHundredLevelsAndRunsOnce) {
    TestEngine game;
    const auto ownedAfter = [&game](int levels) {
        // The list is edited in place, past the store's methods. The completion that follows goes
        // through the store, so the edited list is saved before the restart.
        auto& all = DataProgressLevel::Instance().GetDataGameLevels();
        for (int id = 0; id < levels; ++id)
            all[id].level_state = Define::isFinish;
        DataProgressLevel::Instance().CompleteGameLevel(0, 1, 1);
        game.restart();
        const auto& states = DataTheme::Instance().GetDataThemes();
        return std::count(states.begin(), states.end(), DataTheme::kOwned);
    };
    EXPECT_EQ(ownedAfter(90), 0);
    EXPECT_EQ(ownedAfter(120), 3);
    // With 300 levels finished the count is still 3, which shows that the fix did not run again.
    EXPECT_EQ(ownedAfter(300), 3);
    DataTheme::Instance().SetDataTheme(6, DataTheme::kSelected);
    // Unlocking the selected theme must not turn it back into a merely owned one.
    DataTheme::Instance().UnlockLevelTheme(6);
    EXPECT_EQ(DataTheme::Instance().GetCurrentThemeId(), 6);
}

TEST(Stores, PropsGiftsAndTheRewardBarStayWithinTheirRanges) {
    TestEngine game;
    EXPECT_EQ(DataProps::Instance().DecreaseBrickCutRow(false), 0);
    grantReward(RewardType::Addball, 3);
    // The two results, 1 and 2, add up to the 3 granted.
    EXPECT_EQ(DataProps::Instance().DecreaseBrickAddballs(true), 1);
    EXPECT_EQ(DataProps::Instance().DecreaseBrickAddballs(false), 2);

    const DataConfig& config = DataConfig::Instance();
    EXPECT_THAT(config.GetlevelGift(0, 3), testing::FieldsAre(5, 6, 3, 1));
    EXPECT_THAT(config.GetlevelGift(8, 0), testing::FieldsAre(0, 50, 0, 100));
    // Comparing addresses demands the very same entry, not an equal copy.
    EXPECT_EQ(&config.GetlevelGift(12, 3), &config.GetlevelGift(9, 4));

    DataInfinite& bar = DataInfinite::Instance();
    bar.UpdateRewardProcess(80);
    EXPECT_EQ(bar.GetRewardProcess(), 40);
    EXPECT_TRUE(bar.AddScoreIsBeyondHalf(750));
    bar.UpdateGainScoreProcess(750);
    EXPECT_TRUE(bar.AddScoreIsBeyondFull(750));
    // 750 and 751 make 1501, past the full mark; the bar returns to 0 and carries nothing over.
    bar.UpdateGainScoreProcess(751);
    EXPECT_EQ(bar.GetGainScoreProcess(), 0);
}

TEST(Stores, TheKitSavesFlagsAndObjectsButNoBareList) {
    using ZQ::ZQPlayerPrefs;
    TestEngine game;
    ZQPlayerPrefs::SaveInt("two", 2);
    ZQPlayerPrefs::SaveJsonData("GDPRConfirm", GDPRConfirm{.firstShow = false});
    ZQPlayerPrefs::SaveJsonData("list", std::vector{1, 2});
    EXPECT_EQ(game.logged("Save name: list , ToJson error!"), 1);

    game.restart();
    // The fallback is true, so false can only come from the stored 2.
    EXPECT_FALSE(ZQPlayerPrefs::GetBool("two", true));
    EXPECT_TRUE(ZQPlayerPrefs::GetBool("missing", true));
    EXPECT_FALSE(GameSaveData::Instance().Exist("list"));
    EXPECT_FALSE(DataGDPRConfirm::Instance().GetGDPRFirstShow());
}

TEST(Stores, TheLevelSnapshotIsSavedButBeginsAfreshAtEveryStart) {
    TestEngine game;
    DataUser::Instance().SetLevelModeData(7, 3, 120, 40, {{1, 0}, {}}, {{9, 0}, {}});
    // The whole text is compared, so renaming or reordering a member fails here.
    EXPECT_EQ(game.saved("LevelModeData"),
              R"({"levelModePlayIsEmpty":false,"levelModeLevelId":7,"levelModeCurrentFloor":3,)"
              R"("levelModeCurrentScore":120,"levelModeBallNum":40,"levelModeBrickTypeList":[[1,0],[]],)"
              R"("levelModeBrickValueList":[[9,0],[]]})");
    game.restart();
    EXPECT_TRUE(DataUser::Instance().GetLevelModeData().levelModePlayIsEmpty);
}

} // namespace
} // namespace tavorin::test
