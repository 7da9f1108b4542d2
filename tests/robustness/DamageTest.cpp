// The whole game on damaged saves, damaged levels and a full disk.

#include "core/levels/DataCsvReader.h"
#include "core/records/RecordJson.h"
#include "core/stores/DataGDPRConfirm.h"
#include "core/stores/DataProgress.h"
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataProps.h"
#include "core/stores/DataQuest.h"
#include "core/stores/DataTheme.h"
#include "core/stores/DataUser.h"
#include "kit/analytics/AnalyticsManager.h"
#include "kit/analytics/ZQGameAnalytics.h"
#include "kit/clients/LocalReminders.h"
#include "kit/consent/AgeGate.h"
#include "kit/rating/RateController.h"
#include "kit/rewards/ZQDailyRewardMgr.h"
#include "screens/home/UIHome.h"
#include "screens/levels/UILevel.h"
#include "screens/levels/UILevelItem.h"
#include "screens/levels/UITipGameLevel.h"
#include "screens/quests/UIQuest.h"
#include "screens/results/UILevelWin.h"
#include "screens/skins/UISkin.h"
#include "support/Play.h"
#include "support/SavedRows.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>

namespace tavorin::test {
namespace {

using Saves = std::map<std::string, std::string>;

// One brick that tour expects to clear with a single shot at 90. A level that needed more shots
// would leave its last wait without a win dialog.
const DataLevel kOneBrick = levelOf({"1"});

// Asks the screen for its dialogs again after closing the topmost one, so a dialog that opens in
// answer to a close is closed too. It returns once the screen has none left.
void closePopUps(TestGame& game, ZQ::ZQView& screen) {
    game.settle();
    while (!screen.GetFloatSonDialog().empty()) {
        screen.topmost().Close(false);
        game.frames(2);
    }
}

UILevel& openLevelSelect(TestGame& game) {
    game.control().uiHome->ShowLevel();
    return game.waitFor<UILevel>();
}

// The returned values are dropped; the calls are made for what they do to the stores. tour runs
// this first, so the records behind these stores are in use both when the healthy saves are
// collected and when the damaged ones are tried.
void useRecordsThatNoScreenShows(TestGame& game) {
    DataProgress::Instance().GetDataGameModes();
    DataGDPRConfirm::Instance().GetGDPRAgreeState();
    DataCsvReader::Instance().AddInsertedCsvName("table");
    ZQ::RateController::Instance().IsShowRate();
    ZQ::ZQDailyRewardMgr::Instance().Init({}, {}, 1);
    ZQ::ZQDailyRewardMgr::Instance().IsShowAfterLogin();
    ZQ::AnalyticsManager::Instance().SetCustomDimension01("tag", true);
    game.setPaused(true);
    game.setPaused(false);
}

/// Opens every screen that shows saved state, and plays both modes up to a win.
void tour(TestGame& game) {
    useRecordsThatNoScreenShows(game);
    UIControl& control = game.control();
    UILevel& levels = openLevelSelect(game);
    // The three methods share one signature, so they can be called through a member pointer. The
    // pop-ups are closed after each call, so that one dialog does not lie over the next.
    for (const auto open : {&UIControl::ShowOption, &UIControl::ShowQuest, &UIControl::ShowFreeGift}) {
        (control.*open)();
        closePopUps(game, levels);
    }
    levels.ShowSkin();
    game.waitFor<UISkin>();

    // The endless game is left half a second after the shot, without waiting for the turn to come
    // back.
    UIGameEndless& endless = startEndless(game);
    closePopUps(game, endless);
    shoot(game, 80);
    game.wait(0.5);
    endless.GameBackHome(true);

    // The pop-ups have to go before the shot, and the turn has to be the player's.
    closePopUps(game, startLevel(game, kOneBrick));
    waitForTurn(game);
    shoot(game, 90);
    game.waitFor<UILevelWin>();
}

/// The entries that hold JSON.
Saves recordsOf(const TestGame& game) {
    Saves saves;
    // The pattern matches a first character that is either [ or {. A value such as {"coins":5} or
    // [1,2] is taken, while a plain 5 or a word is not. The database is opened for reading, so
    // looking at the saves does not change them.
    platform::Database(game.dataFolder() / "prefs.db", platform::Database::Access::Read)
        .query("SELECT * FROM prefs WHERE value GLOB '[[{]*'", {},
               [&saves](const platform::SqlRow& row) { saves[row.text("key")] = row.text("value"); });
    return saves;
}

/// Whatever a tour saves, so that a new record is covered without being listed here.
Saves healthySaves() {
    TestGame game(experienced(withCoins(500)), {kOneBrick});
    // Granted before the tour, so that the props in hand are among what is saved.
    grantReward(RewardType::CutRow, 2);
    tour(game);
    return recordsOf(game);
}

/// Changes every value that is neither an object nor a list.
std::string withLeaves(const std::string& text, const std::function<Json(const Json&)>& change) {
    // A named std::function, because the visitor calls itself for the members of objects and
    // lists. Strings, booleans and nulls count as primitive as well as numbers. An empty object or
    // list has nothing to visit and stays as it is.
    const std::function<void(Json&)> visit = [&](Json& json) {
        if (json.is_primitive())
            json = change(json);
        else
            std::for_each(json.begin(), json.end(), visit);
    };
    Json record = parseJson(text);
    visit(record);
    return jsonText(record);
}

// Replaces numbers at any depth and leaves digits inside strings alone: with INT_MAX,
// {"a":1,"b":"1"} becomes {"a":2147483647,"b":"1"}.
std::string withNumbers(const std::string& text, const Json& number) {
    return withLeaves(text, [&](const Json& leaf) { return leaf.is_number() ? number : leaf; });
}

/// Repeats or cuts the record if it is a list, and else the lists among its members.
std::string withListsScaled(const std::string& text, double factor) {
    const auto scale = [factor](Json& list) {
        if (!list.is_array())
            return;
        // Takes the entries out and leaves an empty list to fill. Three entries at factor 0.5 give
        // one, since 2 is more than 1.5; at factor 2 they give six, in the order 0, 1, 2, 0, 1, 2.
        // An empty list ends the loop at once, before the remainder could divide by zero.
        const Json entries = std::exchange(list, Json::array());
        while (static_cast<double>(list.size() + 1) <= factor * static_cast<double>(entries.size()))
            list.push_back(entries[list.size() % entries.size()]);
    };
    // Reaches one level down at most: lists inside other lists or inside member objects keep their
    // length.
    Json record = parseJson(text);
    if (record.is_object())
        std::for_each(record.begin(), record.end(), scale);
    // Does nothing for an object, because scale passes over whatever is not a list.
    scale(record);
    return jsonText(record);
}

struct Damage {
    const char* name;
    // A plain function pointer, which the lambdas in kDamages convert to because they capture
    // nothing.
    std::string (*apply)(const std::string&);
    /// The reader refuses the result, as opposed to making the best of it.
    bool unreadable;
};

// 1e30 lies beyond the range of an int, so the record is refused. INT_MAX and INT_MIN still fit
// and are read as values, which is why those cases are not marked unreadable. Truncation keeps the
// first half of the characters: {"a":1} has seven and is cut to the three {"a.
const Damage kDamages[]{
    {"Truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }, true},
    {"WrongTypes",
     [](const std::string& text) { return withLeaves(text, [](const Json&) { return Json::array({"x"}); }); },
     true},
    {"BeyondAnInt", [](const std::string& text) { return withNumbers(text, 1e30); }, true},
    {"LargestInt", [](const std::string& text) { return withNumbers(text, INT_MAX); }, false},
    {"SmallestInt", [](const std::string& text) { return withNumbers(text, INT_MIN); }, false},
    {"ShortLists", [](const std::string& text) { return withListsScaled(text, 0.5); }, false},
    {"LongLists", [](const std::string& text) { return withListsScaled(text, 2); }, false},
};

// GoogleTest finds this by the argument's type and names the damage in its messages. Otherwise it
// would print the bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedSaves : public testing::TestWithParam<Damage> {};

// Every other record is damaged, and then the rest.
TEST_P(DamagedSaves, TheGamePlaysOnAndTheOtherRecordsAreUntouched) {
    // Starting the game may itself rewrite records, so the records to compare with come from a
    // start on the healthy saves and not from those saves directly.
    const Saves healthy = healthySaves();
    // Guards the test itself: if the tour stopped saving, the loops below would have little or
    // nothing to check.
    ASSERT_GE(healthy.size(), 15);
    const Saves undisturbed = recordsOf(TestGame({.saved = healthy}, {kOneBrick}));

    // The flag is flipped before it is used. With keys a, b, c and d, the pass that starts with
    // true damages b and d, and the one that starts with false damages a and c, so the two passes
    // cover each record once. The map's key order keeps this the same from run to run.
    for (bool damage : {true, false}) {
        Saves saves = healthy;
        for (auto& [key, text] : saves) {
            if ((damage = !damage))
                text = GetParam().apply(text);
        }
        TestGame game({.saved = saves}, {kOneBrick});
        for (const auto& [key, text] : saves) {
            // Quests and skins rightly open when the damage reads as levels won.
            const bool followsLevels = (key == "DataQuest" || key == "DataThemeName") &&
                                       DataProgressLevel::Instance().GetStars() > kMostStars;
            // A damage can leave a record as it was, for example scaling one that has no lists.
            // Such a record counts as untouched here and is skipped again after the tour.
            if (text == healthy.at(key) && !followsLevels) {
                EXPECT_TRUE(game.saved(key) == undisturbed.at(key)) << key;
            }
        }
        // SmallestInt puts INT_MIN in place of each number in a damaged record, so these checks
        // hold only if negative amounts do not come through loading.
        EXPECT_GE(game.coins(), 0);
        EXPECT_GE(DataProps::Instance().GetBrickCutRow(), 0);
        for (const DataQuestItem& quest : DataQuest::Instance().GetQuestList())
            EXPECT_GE(quest.mRewardValue, 0);

        // The copies of refused records are looked for after the tour, when the stores that no
        // screen shows have been used as well.
        tour(game);
        for (const auto& [key, text] : saves) {
            // The level snapshot is only ever written.
            if (!GetParam().unreadable || text == healthy.at(key) || key == "LevelModeData")
                continue;
            // A refused record has to survive under its own key with .damaged added, character for
            // character, so that what the player had is not lost when the game writes a fresh one.
            EXPECT_TRUE(game.saved(key + ".damaged") == text) << key;
            EXPECT_GT(game.logged(key == "DataStatistics" ? "InitData exception" : "saved record " + key), 0)
                << key;
        }
    }
}

// Each damage is a test of its own, numbered from 0 for Truncated to 6 for LongLists.
INSTANTIATE_TEST_SUITE_P(Each, DamagedSaves, testing::ValuesIn(kDamages));

TEST(DamagedEntries, PlainEntriesAndTheReminderScheduleMayHoldAnything) {
    TestGame game(experienced(), {kOneBrick});
    const auto scheduleFile = game.dataFolder() / ZQ::LocalReminders::kFileName;
    // Read once from the healthy game, so that each round changes the original schedule and not
    // the result of the round before.
    const std::string schedule = platform::readFile(scheduleFile).value();

    for (const std::int64_t number : {std::int64_t{INT_MAX}, std::int64_t{INT_MIN}, INT64_MAX}) {
        // Each number is stored once as an SQL integer and once as text, since an entry may come
        // back as either type.
        for (const platform::SqlValue& value : {platform::SqlValue(number), {std::to_string(number)}}) {
            for (const std::string_view key :
                 {ZQ::ZQGameAnalytics::PrefsKey_LastGameComplete,
                  ZQ::ZQGameAnalytics::PrefsKey_FirstGameLogin, ZQ::AnalyticsManager::PrefsKey_IsTablet,
                  ZQ::AgeGateController::Prefs_AgeGate_Age, DataTheme::ZQPrefs_FixSkinUnlock})
                writeEntry(game.dataFolder() / "prefs.db", std::string(key), value);
            platform::replaceFile(scheduleFile, withNumbers(schedule, number));
            // The entries and the schedule are changed under the running game, and the restart
            // makes it start from them.
            game.restart();
            EXPECT_NO_THROW(tour(game)) << number;
        }
    }
}

/// As a player does: from the level's cell through its preview.
void enterFirstLevel(TestGame& game) {
    // Leaves it to the caller to check whether the level started, because the damaged ones must
    // not.
    openLevelSelect(game);
    game.find<UILevelItem>()->OnClick();
    game.waitFor<UITipGameLevel>().NextLevel();
    game.wait(2);
}

TEST(DamagedLevels, ALevelThatCannotBePlayedIsLoggedAndNotStarted) {
    // In order: a cell that is no number, a value above the largest int of 2147483647, no grid at
    // all, far too many balls, and no ball.
    const DataLevel levels[]{
        {.ball_count = 1, .brick_type = "1;x,1;1", .brick_value = "1;1,1;1"},
        {.ball_count = 1, .brick_type = "1", .brick_value = "99999999999"},
        {.ball_count = 1},
        {.ball_count = INT_MAX, .brick_type = "1", .brick_value = "1"},
        {.ball_count = 0, .brick_type = "1", .brick_value = "1"},
    };
    for (const DataLevel& level : levels) {
        TestGame game(experienced(), {level});
        enterFirstLevel(game);
        // Exactly one line is expected, so a start that was tried twice would fail here too.
        EXPECT_EQ(game.logged("cannot start level 1: "), 1) << level.brick_type;
        EXPECT_TRUE(game.control().uiLevel->IsShow());
    }
}

TEST(DamagedLevels, ExtremeNumbersAndRaggedGridsArePlayed) {
    for (const int extreme : {INT_MAX, INT_MIN}) {
        // Round brackets make forty copies of the number; braces would make a list of the two
        // values 40 and extreme.
        const std::vector<int> wide(40, extreme);
        // The type grid has rows of 40, 40, 1 and 2 cells, while the value grid has one row fewer.
        // The level therefore mixes wide, short and missing rows with numbers at the edge of an
        // int.
        TestGame game(experienced(), {{.level_colorful = 1,
                                       .level_maxvalue = extreme,
                                       .ball_count = 3,
                                       .target_score = extreme,
                                       .brick_type = gridText(IntGrid{std::vector(40, 1), wide, {1}, {1, 1}}),
                                       .brick_value = gridText(IntGrid{wide, wide, {INT_MAX}}),
                                       .brick_colorhex = "nonsense;,;;ff"}});
        enterFirstLevel(game);
        ASSERT_TRUE(game.control().uiGameLevel->IsShow());
        playVolley(game, 80);
    }
}

TEST(DamagedLevels, RowsPastTheLastLevelAreNeverReached) {
    std::vector<DataLevel> levels;
    // The bound is included, so there is one row more than kLevelCount and the data does hold a
    // row after the last level. SetNextGameLevel must refuse by the count and not by running out
    // of rows.
    for (int id = 0; id <= kLevelCount; ++id)
        levels.push_back(levelOf({"1"}, 1, 100, id));
    const TestGame game({}, levels);
    game.control().SetCurrentGameLevel(levels[kLevelCount - 1]);
    EXPECT_FALSE(game.control().SetNextGameLevel());
}

/// While it lives, no file of this process takes another byte.
class FullDisk {
public:
    // A write beyond the size limit raises SIGXFSZ, which by default ends the process. While it is
    // ignored, the write fails with an error that the game can handle. It therefore has to be
    // ignored before the limit drops.
    FullDisk() : mHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &mLimit);
        // Lowers just the soft limit. An ordinary process may raise that again up to the hard
        // limit, but could not undo a lowered hard limit.
        const rlimit none{0, mLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // Undone in the reverse order, so that the default action is not back while the limit is
        // still zero.
        setrlimit(RLIMIT_FSIZE, &mLimit);
        std::signal(SIGXFSZ, mHandler);
    }
    // A copy would lift the limit when it was destroyed, while the first object still counted on
    // it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*mHandler)(int);
    rlimit mLimit{};
};

TEST(FullDiskInPlay, PlayGoesOnAndTheFirstSaveWithRoomCatchesUp) {
    TestGame game(experienced(withCoins(500)), {kOneBrick});
    const Saves before = recordsOf(game);
    {
        // The block ends the shortage before the checks, so the later save and the restart have
        // room again.
        const FullDisk full;
        tour(game);
    }
    EXPECT_GT(game.logged("cannot save: "), 0);
    // The failed saves must leave the file as it was, with no record half written.
    EXPECT_TRUE(recordsOf(game) == before);

    // One more change prompts a save, now with room. It has to carry everything from the tour and
    // not just this coin.
    DataUser::Instance().AddUserCoins(1);
    game.restart();
    // The level was won while nothing could be written, so finding it finished after the restart
    // proves that the win was kept in memory and saved later. The added coin alone would already
    // bring the balance to 501.
    EXPECT_EQ(DataProgressLevel::Instance().GetDataGameLevel(0).level_state, Define::isFinish);
    EXPECT_GT(game.coins(), 500);
}

} // namespace
} // namespace tavorin::test
