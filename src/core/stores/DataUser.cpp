/*
 * Holds the player's coins and gift countdown, the level snapshot and the endless run, and passes
 * the changed record to GameSaveData after each operation. Waking loads the coins and countdown,
 * empties the level snapshot, and then loads the endless run, which is dropped if it does not fit
 * the board. The countdown is a pair, seconds left and time of the last step, and both parts have
 * to move together to keep the gift's moment. The merges and the gift's undo settle what happens
 * when the file opens late.
 */
#include "core/stores/DataUser.h"

#include "core/levels/CellCode.h"
#include "core/records/GameSaveData.h"
#include "core/records/LateMerge.h"
#include "core/stores/Saturating.h"

#include <limits>

namespace tavorin {
namespace {

constexpr std::string_view kUserKey = "UserData";
constexpr std::string_view kLevelKey = "LevelModeData";
constexpr std::string_view kEndlessKey = "EndlessModeData";

/// Far past what anyone reaches, and small enough that a damaged number cannot exhaust the memory.
constexpr int kMostFloors = 20000;

// Bounds both the checkpoint and a run's ball count: 1 and 20000 pass, 0 and 20001 do not.
bool isPlausibleCount(int count) {
    return count >= 1 && count <= kMostFloors;
}

bool isResumable(const EndlessModeData& run) {
    // Both grids are measured against the type list's row count, so 9 rows of types with 8 rows of
    // values fail. For the type list itself only the row widths and emptiness matter.
    const auto isWhole = [&run](const IntGrid& grid) {
        return !grid.empty() && grid.size() == run.endlessModeBrickTypeList.size() &&
               std::all_of(grid.begin(), grid.end(),
                           [](const auto& row) { return row.size() == kBoardColumns; });
    };
    return isWhole(run.endlessModeBrickTypeList) && isWhole(run.endlessModeBrickValueList) &&
           isPlausibleCount(run.endlessModeBallNum);
}

/// All of a record but its best score.
auto runOf(const EndlessModeData& record) {
    // A tuple of references into the record, so the record must outlive it. Comparing two of them
    // compares the contents, and a better score alone does not count as a changed run.
    return std::tie(record.endlessModePlayIsEmpty, record.endlessModeCheckPoint, record.endlessModeBallNum,
                    record.endlessModeBrickTypeList, record.endlessModeBrickValueList);
}

/// When the free gift comes, on the countdown's clock. Counting down does not move it; a gift taken does.
long long readyAt(const UserData& record) {
    // A step leaves this sum as it was: 14400 left at time 1000 and 14340 left at 1060 both give
    // 15400. The sum is widened first because it can pass the range of int.
    if (record.lastDateTime != UserData::kNotStarted)
        return static_cast<long long>(record.lastDateTime) + record.timeToGetFreeGift;
    // Run out, or begun anew by a gift and not yet counting.
    return record.timeToGetFreeGift <= 0 ? std::numeric_limits<long long>::min()
                                         : std::numeric_limits<long long>::max();
}

auto countdownOf(const UserData& record) {
    return std::pair(record.timeToGetFreeGift, record.lastDateTime);
}

bool bothPlayed(const Versions<EndlessModeData>& versions) {
    return runOf(versions.held) != runOf(versions.base) && runOf(versions.file) != runOf(versions.base);
}

} // namespace

std::optional<UserData> merged(const Versions<UserData>& versions) {
    const UserData& file = versions.file;
    const UserData& held = versions.held;
    // An untouched countdown yields to the file's, and so does one that is due no later. After a
    // gift taken here the held one is not counting yet, which ranks as latest, so it is kept.
    const bool later = countdownOf(held) != countdownOf(versions.base) && readyAt(held) > readyAt(file);
    // Both parts come from one record: seconds left from one and a step time from the other would
    // make up a gift moment that neither had.
    const auto [time, last] = countdownOf(later ? held : file);
    // Coins spent here may exceed what the file holds: 20 in the file and 50 spent since the start
    // come to -30, which is raised to 0.
    return UserData{.coins = std::max(0, eachOf(versions, &UserData::coins, counted)),
                    .timeToGetFreeGift = time,
                    .lastDateTime = last};
}

std::optional<EndlessModeData> merged(const Versions<EndlessModeData>& versions) {
    // The run is taken whole from one side, so its grids and ball count still belong together.
    EndlessModeData record = runOf(versions.held) != runOf(versions.base) ? versions.held : versions.file;
    record.endlessModeBestScore =
        std::max(versions.file.endlessModeBestScore, versions.held.endlessModeBestScore);
    return record;
}

// Changes nothing in the record. With 100 seconds left at time 500, asking at 530 gives 70, at 470
// gives 130, and at 600 or later gives 0.
int secondsToFreeGift(const UserData& record, int currentDateTime) {
    if (record.lastDateTime == UserData::kNotStarted)
        return record.timeToGetFreeGift;
    // Negative when the clock was set back, which lengthens the wait.
    const long long passed = static_cast<long long>(currentDateTime) - record.lastDateTime;
    return passed < record.timeToGetFreeGift ? saturatingAdd(record.timeToGetFreeGift, -passed) : 0;
}

void DataUser::onWake() {
    userData = GameSaveData::Instance().LoadOrSetAside<UserData>(kUserKey).value_or(UserData());
    mendNegativeCount(kUserKey, userData.coins);
    mergeAtLateOpen<UserData>(*this, kUserKey, userData, merged,
                              [this](const UserData& record) { userData = record; });
    SaveUserData();
    ClearLevelModeData();
    LoadEndlessModeData();
}

void DataUser::LoadEndlessModeData() {
    endlessModeData =
        GameSaveData::Instance().LoadOrSetAside<EndlessModeData>(kEndlessKey).value_or(EndlessModeData());
    // Mended before the run is checked, because ClearEndlessModeData carries the checkpoint over
    // and a bad one would outlive the clearing. The run itself is kept.
    if (!isPlausibleCount(endlessModeData.endlessModeCheckPoint)) {
        setAsideDamaged(kEndlessKey, unreadableRecordLine(kEndlessKey, "the checkpoint is out of range"));
        endlessModeData.endlessModeCheckPoint = 1;
    }
    // An empty run has no grids and would fail isResumable, so the flag is tested first.
    if (!endlessModeData.endlessModePlayIsEmpty && !isResumable(endlessModeData)) {
        setAsideDamaged(kEndlessKey, unreadableRecordLine(kEndlessKey, "the run does not fit the board"));
        ClearEndlessModeData();
    }
    mergeAtLateOpen<EndlessModeData>(
        *this, kEndlessKey, endlessModeData, merged,
        [this](const EndlessModeData& record, const Versions<EndlessModeData>& versions) {
            endlessModeData = record;
            // Only when both sides changed the run does the file's own progress give way to the
            // held one.
            if (bothPlayed(versions))
                keptThePlayersAtLateOpen(kEndlessKey);
        });
    SaveEndlessModeData();
}

void DataUser::SaveUserData(platform::Durability durability) const {
    GameSaveData::Instance().Save(kUserKey, userData, durability);
}

void DataUser::SaveEndlessModeData() const {
    GameSaveData::Instance().Save(kEndlessKey, endlessModeData);
}

void DataUser::SaveLevelModeData() const {
    GameSaveData::Instance().Save(kLevelKey, levelModeData);
}

void DataUser::AddUserCoins(int num) {
    userData.coins = saturatingAdd(userData.coins, num);
    SaveUserData();
}

void DataUser::ReduceUserCoins(int num) {
    // Widened before the sign is turned, since the negative of INT_MIN does not fit an int.
    userData.coins = saturatingAdd(userData.coins, -static_cast<long long>(num));
    SaveUserData();
}

void DataUser::TakeBackCoins(int num) {
    // Unlike ReduceUserCoins this stops at zero, as the coins may be spent by now: 30 less 50
    // leaves 0.
    userData.coins = std::max(0, saturatingAdd(userData.coins, -static_cast<long long>(num)));
    SaveUserData();
}

void DataUser::TakeFreeGift(int coins, int currentDateTime) {
    AddUserCoins(coins);
    ResetTimeGetGift();
    // Numbers this gift, so that its undo can tell later whether another one followed.
    const int gift = ++mFreeGiftsTaken;
    // A gift that the file's countdown had not let go yet was taken there already, in the file's last
    // moments.
    replayAtLateOpen<UserData>(
        *this, kUserKey,
        [currentDateTime](const UserData& file) {
            return secondsToFreeGift(file, currentDateTime) <= kFreeGiftLastSecond;
        },
        [this, coins, gift](const UserData& file) {
            // After two gifts the first one's undo finds 1 against 2 and leaves the countdown
            // alone; the second one's restores it from the file.
            if (gift == mFreeGiftsTaken) {
                userData.timeToGetFreeGift = file.timeToGetFreeGift;
                userData.lastDateTime = file.lastDateTime;
            }
            // Comes last because it saves the record, and with it the countdown set above. The
            // coins go back for each void gift, whichever it was.
            TakeBackCoins(coins);
        });
}

int DataUser::GetTimeGetGift(int currentDateTime) {
    // Negative when the clock was set back, which lengthens the wait.
    const long long passed = static_cast<long long>(currentDateTime) - userData.lastDateTime;
    // Tested first because the difference means nothing while lastDateTime holds the marker. This
    // call only starts the clock and takes no seconds off.
    if (userData.lastDateTime == UserData::kNotStarted) {
        userData.lastDateTime = currentDateTime;
    } else if (passed < userData.timeToGetFreeGift) {
        // With 100 left at 500, a call at 530 stores 70 and 530, so the next call counts from
        // there.
        userData.timeToGetFreeGift = saturatingAdd(userData.timeToGetFreeGift, -passed);
        userData.lastDateTime = currentDateTime;
    } else {
        // Once run out, the countdown stays at 0 through later calls until it is reset.
        userData.timeToGetFreeGift = 0;
        userData.lastDateTime = UserData::kNotStarted;
    }
    SaveUserData(platform::Durability::WhenConvenient);
    return userData.timeToGetFreeGift;
}

// Leaves lastDateTime alone, so the moment of the gift moves with the seconds.
void DataUser::SetTimeGetGift(int time) {
    userData.timeToGetFreeGift = time;
    SaveUserData();
}

void DataUser::CountDownTimeGetGift(int time) {
    // Worked out before the old value is overwritten. Going from 100 left at 500 to 97 moves the
    // step time to 503, and the gift stays due at 600.
    const long long counted = static_cast<long long>(userData.timeToGetFreeGift) - time;
    userData.lastDateTime = saturatingAdd(userData.lastDateTime, counted);
    userData.timeToGetFreeGift = time;
    SaveUserData(platform::Durability::WhenConvenient);
}

void DataUser::ResetTimeGetGift() {
    // Set before SetTimeGetGift, whose save then covers both fields.
    userData.lastDateTime = UserData::kNotStarted;
    SetTimeGetGift(kFreeGiftSeconds);
}

void DataUser::SetEndessModeData(int num, IntGrid brickTypeList, IntGrid brickValueList) {
    endlessModeData.endlessModeBallNum = num;
    endlessModeData.endlessModeBrickTypeList = std::move(brickTypeList);
    // Marks the run as present and saves once for all three fields, so no record is written with
    // new types beside old values.
    SetEndlessModeBrickValueList(std::move(brickValueList));
}

void DataUser::SetEndlessModeCheckPoint(int checkPoint) {
    // The checkpoint counts as part of the run, so setting it makes the held run win a late merge.
    endlessModeData.endlessModeCheckPoint = checkPoint;
    SaveEndlessModeData();
}

void DataUser::SetEndlessModeBestScore(int score) {
    endlessModeData.endlessModeBestScore = std::max(endlessModeData.endlessModeBestScore, score);
    SaveEndlessModeData();
}

void DataUser::SetEndlessModeBallNum(int num) {
    endlessModeData.endlessModeBallNum = num;
    SaveEndlessModeData();
}

void DataUser::SetEndlessModeBrickTypeList(IntGrid rows) {
    endlessModeData.endlessModePlayIsEmpty = false;
    endlessModeData.endlessModeBrickTypeList = std::move(rows);
    SaveEndlessModeData();
}

void DataUser::SetEndlessModeBrickValueList(IntGrid rows) {
    endlessModeData.endlessModePlayIsEmpty = false;
    endlessModeData.endlessModeBrickValueList = std::move(rows);
    SaveEndlessModeData();
}

void DataUser::ClearEndlessModeData() {
    // Fields not named here return to their defaults: the run is marked empty, with one ball and
    // no grids.
    endlessModeData = {.endlessModeCheckPoint = endlessModeData.endlessModeCheckPoint,
                       .endlessModeBestScore = endlessModeData.endlessModeBestScore};
    SaveEndlessModeData();
}

void DataUser::SetLevelModeData(int id, int floor, int score, int num, IntGrid brickTypeList,
                                IntGrid brickValueList) {
    // Filled by position, so the order must follow the fields of LevelModeData. Four of them are
    // ints in a row, and a swap would still compile.
    levelModeData = {false, id, floor, score, num, std::move(brickTypeList), std::move(brickValueList)};
    SaveLevelModeData();
}

void DataUser::SetLevelModeCurrentLevelId(int id) {
    levelModeData.levelModeLevelId = id;
    SaveLevelModeData();
}

void DataUser::SetLevelModeCurrentFloor(int floor) {
    levelModeData.levelModeCurrentFloor = floor;
    SaveLevelModeData();
}

void DataUser::SetLevelModeCurrentScore(int score) {
    levelModeData.levelModeCurrentScore = score;
    SaveLevelModeData();
}

void DataUser::SetLevelModeBallNum(int num) {
    levelModeData.levelModeBallNum = num;
    SaveLevelModeData();
}

void DataUser::SetLevelModeBrickTypeList(IntGrid rows) {
    levelModeData.levelModePlayIsEmpty = false;
    levelModeData.levelModeBrickTypeList = std::move(rows);
    SaveLevelModeData();
}

void DataUser::SetLevelModeBrickValueList(IntGrid rows) {
    levelModeData.levelModePlayIsEmpty = false;
    levelModeData.levelModeBrickValueList = std::move(rows);
    SaveLevelModeData();
}

void DataUser::ClearLevelModeData() {
    // The defaults also set the empty flag again, which the two brick list setters turn off.
    levelModeData = {};
    SaveLevelModeData();
}

} // namespace tavorin
