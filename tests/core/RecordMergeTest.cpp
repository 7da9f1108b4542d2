// How each store's record takes in the file's newer version when the saves open late.

#include "core/records/RecordJson.h"
#include "core/stores/DataGDPRConfirm.h"
#include "core/stores/DataLogin.h"
#include "core/stores/DataProgress.h"
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataProps.h"
#include "core/stores/DataQuest.h"
#include "core/stores/DataSetting.h"
#include "core/stores/DataStatistics.h"
#include "core/stores/DataTheme.h"
#include "core/stores/DataUser.h"
#include "kit/rating/RateController.h"
#include "kit/rewards/ZQDailyRewardMgr.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

/// Records as texts: a member left out has its default, so that "{}" is the store's default record.
struct Case {
    // Printed when the case fails, since one test runs them all.
    const char* what;
    // The record that both sides started from. A side's change is whatever differs from it.
    const char* base;
    // The newer version that the file turns out to hold.
    const char* file;
    // The player's record in memory, with the changes made since `base`.
    const char* held;
    /// Or "none", when the two cannot be merged.
    const char* merged;
};

// Runs one case through a rule and gives the result as text. The rule takes base, file and held in
// this order; all three have the same type, so the compiler would not notice a swap.
template <class T>
std::string mergeAs(MergeRule<T> rule, const Case& each) {
    const auto record = [](const char* text) { return parseRecord<T>(text); };
    const std::optional<T> merged = rule({record(each.base), record(each.file), record(each.held)});
    // An empty result means that the rule refused to merge, and becomes the word that a case uses
    // for it.
    return merged ? recordText(*merged) : "none";
}

// Parses the expected text and writes it out again, so that members left out get their defaults
// and both sides of the comparison have the same layout. The rule is passed only to let the
// compiler deduce T.
template <class T>
std::string expectedAs(MergeRule<T> /*rule*/, const Case& each) {
    return std::string_view(each.merged) == "none" ? "none" : recordText(parseRecord<T>(each.merged));
}

using Levels = std::vector<DataGameLevel>;
using Packs = std::vector<DataGameMode>;
using Skins = std::vector<int>;
using Quests = std::vector<DataQuestItem>;
using DailyReward = ZQ::ZQDailyRewardMgr::DailyRewardSave;
using Rating = ZQ::RateController::RateCtrlSaveDate;

// T is named at each call, which picks the rule for that record type where several share the name
// `merged`.
template <class T>
void expectMerges(MergeRule<T> rule, std::initializer_list<Case> cases) {
    for (const Case& each : cases)
        EXPECT_EQ(mergeAs(rule, each), expectedAs(rule, each)) << each.what;
}

TEST(RecordMerge, EachStoreTakesTheFilesVersionWithThePlayersOwnChangesByItsRecordsRule) {
    // Coins merge as differences: 4396 - 4321 = 75 is added to the file's 5000, and 20 - 100 stops
    // at 0. The countdown goes by lastDateTime unless one side has started a new one: the file's
    // 14000 beats the held 1, although 1190 is later than 900. In the last case the held side has
    // the new countdown, and its 20 coins join the file's 30.
    expectMerges<UserData>(
        merged,
        {
            {"coins earned count on the file's", R"({"coins":4321})", R"({"coins":5000})",
             R"({"coins":4396})", R"({"coins":5075})"},
            {"a default is no change", "{}", R"({"coins":4321,"timeToGetFreeGift":9,"lastDateTime":70})",
             "{}", R"({"coins":4321,"timeToGetFreeGift":9,"lastDateTime":70})"},
            {"coins spent count too, down to none", R"({"coins":100})", R"({"coins":20})", R"({"coins":0})",
             R"({"coins":0})"},
            {"a countdown that stepped is the later", R"({"timeToGetFreeGift":500,"lastDateTime":10})",
             R"({"timeToGetFreeGift":300,"lastDateTime":200})",
             R"({"timeToGetFreeGift":100,"lastDateTime":410})",
             R"({"timeToGetFreeGift":100,"lastDateTime":410})"},
            {"a gift that the file took puts the countdown off, counting down does not",
             R"({"timeToGetFreeGift":0})", R"({"coins":30,"timeToGetFreeGift":14000,"lastDateTime":900})",
             R"({"timeToGetFreeGift":1,"lastDateTime":1190})",
             R"({"coins":30,"timeToGetFreeGift":14000,"lastDateTime":900})"},
            {"and so does one taken now", R"({"timeToGetFreeGift":0})",
             R"({"coins":30,"timeToGetFreeGift":0})",
             R"({"coins":20,"timeToGetFreeGift":14400,"lastDateTime":2000})",
             R"({"coins":50,"timeToGetFreeGift":14400,"lastDateTime":2000})"},
        });
    // Score and run merge apart from each other. The score is the higher of the two, while the
    // checkpoint is the held one if it changed from the base, and otherwise the file's. So the
    // last case joins the player's checkpoint 8 with the file's score 9.
    expectMerges<EndlessModeData>(
        merged,
        {
            {"the better score, the file's run", R"({"endlessModeBestScore":10})",
             R"({"endlessModeBestScore":50,"endlessModeCheckPoint":5})", R"({"endlessModeBestScore":70})",
             R"({"endlessModeBestScore":70,"endlessModeCheckPoint":5})"},
            {"the player's run", "{}", R"({"endlessModeBestScore":50})", R"({"endlessModeCheckPoint":8})",
             R"({"endlessModeBestScore":50,"endlessModeCheckPoint":8})"},
            {"two runs: the player's, with the better best score", "{}",
             R"({"endlessModeCheckPoint":5,"endlessModeBestScore":2})",
             R"({"endlessModeCheckPoint":8,"endlessModeBestScore":7})",
             R"({"endlessModeCheckPoint":8,"endlessModeBestScore":7})"},
            {"whichever side it stands on", "{}", R"({"endlessModeCheckPoint":5,"endlessModeBestScore":9})",
             R"({"endlessModeCheckPoint":8,"endlessModeBestScore":7})",
             R"({"endlessModeCheckPoint":8,"endlessModeBestScore":9})"},
        });
    // Levels are matched by position, and state, stars and score each take the better value by
    // themselves: the first level gets 3 stars from the file and 95 points from the held record.
    // The third level is missing in the base and is merged all the same.
    expectMerges<Levels>(
        merged,
        {
            {"won in either is won, with the better stars and score",
             R"([{"level_state":2,"level_star":1,"level_score":90},{"level_state":1}])",
             R"([{"level_state":2,"level_star":3,"level_score":80},{"level_state":2,"level_star":2},{"level_state":1}])",
             R"([{"level_state":2,"level_star":1,"level_score":95},{"level_state":2,"level_star":1},{"level_state":2,"level_star":1}])",
             R"([{"level_state":2,"level_star":3,"level_score":95},{"level_state":2,"level_star":2},{"level_state":2,"level_star":1}])"},
            {"a default is no change", R"([{"level_state":1},{}])",
             R"([{"level_state":2,"level_star":3},{"level_state":1}])", R"([{"level_state":1},{}])",
             R"([{"level_state":2,"level_star":3},{"level_state":1}])"},
        });
    // The pack's state and the levels inside it merge separately, each to the better side. The
    // held second pack is a default and does not take back the state 1 that the file gives it.
    expectMerges<Packs>(
        merged,
        {
            {"each pack and its levels the better", R"([{"mode_state":1},{}])",
             R"([{"mode_state":2,"mode_levels":[{"level_state":2,"level_star":3}]},{"mode_state":1}])",
             R"([{"mode_state":1,"mode_levels":[{"level_state":2,"level_star":2}]},{}])",
             R"([{"mode_state":2,"mode_levels":[{"level_state":2,"level_star":3}]},{"mode_state":1}])"},
        });
    // Works by differences, as coins do: cutValue went from 2 to 1, so the file's 5 becomes 4, and
    // addBall gained 2 on the file's 1. In the last case cutRow would be 0 - 1 and stops at 0.
    expectMerges<PropLevelBallData>(
        merged, {
                    {"props in hand count on the file's", R"({"cutValue":2,"addBall":1})",
                     R"({"cutValue":5,"addBall":1,"cutRow":4})", R"({"cutValue":1,"addBall":3})",
                     R"({"cutValue":4,"addBall":3,"cutRow":4})"},
                    {"a default is no change", "{}", R"({"doubleLife":6})", "{}", R"({"doubleLife":6})"},
                    {"props used on both sides, down to none", R"({"cutRow":2,"addBall":1})",
                     R"({"cutRow":0,"addBall":0})", R"({"cutRow":1,"addBall":0})", R"({"cutRow":0})"},
                });
    // Each switch is decided alone, by whether the held value differs from the base. In the second
    // case it is false in both, so the file's true stands, although the held record says
    // otherwise.
    expectMerges<DataSettingSave>(merged,
                                  {
                                      {"each switch the player's if turned", "{}", R"({"sound":false})",
                                       R"({"music":false})", R"({"sound":false,"music":false})"},
                                      {"turned back is no change", R"({"sound":false})", R"({"sound":true})",
                                       R"({"sound":false})", R"({"sound":true})"},
                                  });
    // Each counter adds what the held side gained: 12 - 10 = 2 on the file's 40 gives 42, and 4 -
    // 3 = 1 on 9 gives 10. The rated flag is no counter; true on one side is enough.
    expectMerges<DataStatisticsSave>(
        merged, {
                    {"counts count, rated stays rated", R"({"playtimes":10,"apptimes":3})",
                     R"({"playtimes":40,"apptimes":9,"isRated":true})",
                     R"({"playtimes":12,"apptimes":4,"wintimes":1})",
                     R"({"playtimes":42,"apptimes":10,"wintimes":1,"isRated":true})"},
                });
    // 0 is a skin not owned, 1 an owned one and 2 the one worn. Ownership is joined first, then a
    // single skin is worn: the held choice if it differs from the base's, otherwise the file's. In
    // the second case the player changed to the fourth skin, so the file's third drops from 2 to
    // 1.
    expectMerges<Skins>(
        mergedSkins,
        {
            {"owned in either, the file's worn", "[2,0,0,0]", "[1,1,2,0]", "[2,0,0,1]", "[1,1,2,1]"},
            {"owned in either, the player's worn", "[2,0,0,0]", "[1,1,2,0]", "[1,0,0,2]", "[1,1,1,2]"},
            {"a default is no change", "[2,0,0]", "[1,2,1]", "[2,0,0]", "[1,2,1]"},
        });
    // A quest's state is the higher of the two, so a claimed quest cannot open again. Its
    // threshold and reward come from the file even where the held record has others: 40 stands
    // against 50, while the held state 1 is kept.
    expectMerges<Quests>(
        merged, {
                    {"open or claimed in either", R"([{},{},{}])", R"([{"mState":2},{"mState":1},{}])",
                     R"([{"mState":1},{"mState":2},{}])", R"([{"mState":2},{"mState":2},{}])"},
                    {"thresholds and rewards are the file's", R"([{"mStarNum":50}])",
                     R"([{"mStarNum":40,"mRewardValue":9}])", R"([{"mStarNum":50,"mState":1}])",
                     R"([{"mStarNum":40,"mRewardValue":9,"mState":1}])"},
                });
    // The held date decides. Day 5 is later than the file's day 4, so it adds one to the file's
    // streak of 3 and gives 4, whatever the held streak says. If the file has reached day 5 too,
    // its 6 stays, as the same day must not count twice. A date unchanged from the base leaves the
    // file's record as it is.
    expectMerges<SevenDaysLogin>(
        merged, {
                    {"today counts on the file's streak", R"({"currentLoginDate":3,"continuousLoginDays":2})",
                     R"({"currentLoginDate":4,"continuousLoginDays":3})",
                     R"({"currentLoginDate":5,"continuousLoginDays":3})",
                     R"({"currentLoginDate":5,"continuousLoginDays":4})"},
                    {"a day that the file counted too", R"({"currentLoginDate":3,"continuousLoginDays":2})",
                     R"({"currentLoginDate":5,"continuousLoginDays":6})",
                     R"({"currentLoginDate":5,"continuousLoginDays":3})",
                     R"({"currentLoginDate":5,"continuousLoginDays":6})"},
                    {"no day counted", R"({"currentLoginDate":3})",
                     R"({"currentLoginDate":4,"continuousLoginDays":7})", R"({"currentLoginDate":3})",
                     R"({"currentLoginDate":4,"continuousLoginDays":7})"},
                });
    // The two flags follow different rules. firstShow is false once the question was shown, and
    // false on one side is enough; the answer is the held one only where it differs from the base,
    // so an untouched default does not overrule the file's refusal.
    expectMerges<GDPRConfirm>(
        merged, {
                    {"shown in either, the player's answer", "{}", R"({"agree":true,"firstShow":false})",
                     R"({"agree":false})", R"({"agree":false,"firstShow":false})"},
                    {"a default is no change", "{}", R"({"agree":false,"firstShow":false})", "{}",
                     R"({"agree":false,"firstShow":false})"},
                });
    // A receipt time and its rewardId move together: 950 is later than 500, so "day1" comes with
    // it and the file's "day2" goes. The video's time is compared by itself and stays at the
    // file's 700. The first open is taken from the file, 100 and not 900.
    expectMerges<DailyReward>(
        DailyReward::Merge,
        {
            {"the later receipt with its item, the file's first open", R"({"firstOpen":900})",
             R"({"firstOpen":100,"dailyReceived":500,"rewardId":"day2","videoReceived":700})",
             R"({"firstOpen":900,"dailyReceived":950,"rewardId":"day1","videoReceived":600})",
             R"({"firstOpen":100,"dailyReceived":950,"rewardId":"day1","videoReceived":700})"},
            {"the file's receipt is the later", R"({"firstOpen":900})",
             R"({"firstOpen":100,"dailyReceived":500,"rewardId":"day2"})", R"({"firstOpen":900})",
             R"({"firstOpen":100,"dailyReceived":500,"rewardId":"day2"})"},
        });
    // The held side asked 5 - 3 = 2 more times, which makes the file's 7 a 9. The flag that the
    // file has set stays, although the held record lacks it.
    expectMerges<Rating>(
        Rating::Merge,
        {
            {"asks count, an answer stays", R"({"askedRateTime":3})", R"({"askedRateTime":7,"isRated":true})",
             R"({"askedRateTime":5})", R"({"askedRateTime":9,"isRated":true})"},
        });
}

} // namespace
} // namespace tavorin::test
