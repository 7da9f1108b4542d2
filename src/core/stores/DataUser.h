// The player's profile: coins, the free gift's countdown, and the snapshots of interrupted games.
#pragma once

#include "core/levels/GridText.h"
#include "core/records/RecordMerge.h"
#include "engine/scene/Singleton.h"
#include "platform/storage/LogSync.h"

namespace tavorin {

constexpr int kFreeGiftSeconds = 14400;
/// The free gift's button offers it with this many seconds left.
constexpr int kFreeGiftLastSecond = 1;

struct UserData {
    static constexpr int kNotStarted = -1;

    int coins = 0;
    int timeToGetFreeGift = kFreeGiftSeconds;
    /// When the countdown last stepped, on the caller's clock.
    int lastDateTime = kNotStarted;

    template <class Fields>
    void describe(Fields& field) {
        field("coins", coins);
        field("timeToGetFreeGift", timeToGetFreeGift);
        field("lastDateTime", lastDateTime);
    }
};

/// The seconds that the countdown of the record has left at this time, as its next step would find them.
int secondsToFreeGift(const UserData& record, int currentDateTime);

/// The coins count. Of the player's free-gift countdown, if it changed since the start, and the file's, the
/// one that lets the gift come later is kept: a gift taken puts it off, counting down does not.
std::optional<UserData> merged(const Versions<UserData>& versions);

/// Level games are not resumed, so nothing reads this back, and a late open keeps the game's own.
struct LevelModeData {
    bool levelModePlayIsEmpty = true;
    int levelModeLevelId = 0;
    int levelModeCurrentFloor = 0;
    int levelModeCurrentScore = 0;
    int levelModeBallNum = 1;
    IntGrid levelModeBrickTypeList;
    IntGrid levelModeBrickValueList;

    template <class Fields>
    void describe(Fields& field) {
        field("levelModePlayIsEmpty", levelModePlayIsEmpty);
        field("levelModeLevelId", levelModeLevelId);
        field("levelModeCurrentFloor", levelModeCurrentFloor);
        field("levelModeCurrentScore", levelModeCurrentScore);
        field("levelModeBallNum", levelModeBallNum);
        field("levelModeBrickTypeList", levelModeBrickTypeList);
        field("levelModeBrickValueList", levelModeBrickValueList);
    }
};

struct EndlessModeData {
    bool endlessModePlayIsEmpty = true;
    /// The floor that the next new run starts from.
    int endlessModeCheckPoint = 1;
    int endlessModeBestScore = 0;
    int endlessModeBallNum = 1;
    IntGrid endlessModeBrickTypeList;
    IntGrid endlessModeBrickValueList;

    template <class Fields>
    void describe(Fields& field) {
        field("endlessModePlayIsEmpty", endlessModePlayIsEmpty);
        field("endlessModeCheckPoint", endlessModeCheckPoint);
        field("endlessModeBestScore", endlessModeBestScore);
        field("endlessModeBallNum", endlessModeBallNum);
        field("endlessModeBrickTypeList", endlessModeBrickTypeList);
        field("endlessModeBrickValueList", endlessModeBrickValueList);
    }
};

/// The best score is the better. The run and its checkpoint are the player's when they changed since the
/// start, else the file's: two runs cannot be joined, and the player's takes the place of the file's.
std::optional<EndlessModeData> merged(const Versions<EndlessModeData>& versions);

/// Every operation that changes a record saves it.
class DataUser final : public Singleton<DataUser> {
public:
    UserData& GetUserData() { return userData; }
    void AddUserCoins(int num);
    /// The caller checks the balance.
    void ReduceUserCoins(int num);
    /// Takes back coins paid for something that is void, down to none.
    void TakeBackCoins(int num);

    /// Takes the time since the last step off the countdown and returns the seconds left. A countdown's step
    /// is no progress: a power cut may set it back by a few seconds, and it reaches the disk when convenient.
    int GetTimeGetGift(int currentDateTime);
    void SetTimeGetGift(int time);
    /// Sets the seconds left and marks those taken off as counted, so that the next step skips them. Saved
    /// when convenient, as a step.
    void CountDownTimeGetGift(int time);
    void ResetTimeGetGift();
    /// Pays the free gift and restarts its countdown.
    void TakeFreeGift(int coins, int currentDateTime);

    const EndlessModeData& GetEndessModeData() const { return endlessModeData; }
    void SetEndessModeData(int num, IntGrid brickTypeList, IntGrid brickValueList);
    void SetEndlessModeCheckPoint(int checkPoint);
    /// Keeps the better score.
    void SetEndlessModeBestScore(int score);
    void SetEndlessModeBallNum(int num);
    void SetEndlessModeBrickTypeList(IntGrid rows);
    void SetEndlessModeBrickValueList(IntGrid rows);
    /// Drops the run; the checkpoint and the best score stay.
    void ClearEndlessModeData();

    /// Level games are not resumed, so this snapshot begins afresh at every start.
    const LevelModeData& GetLevelModeData() const { return levelModeData; }
    void SetLevelModeData(int id, int floor, int score, int num, IntGrid brickTypeList,
                          IntGrid brickValueList);
    void SetLevelModeCurrentLevelId(int id);
    void SetLevelModeCurrentFloor(int floor);
    void SetLevelModeCurrentScore(int score);
    void SetLevelModeBallNum(int num);
    void SetLevelModeBrickTypeList(IntGrid rows);
    void SetLevelModeBrickValueList(IntGrid rows);
    void ClearLevelModeData();

private:
    void onWake() override;
    void LoadEndlessModeData();
    void SaveUserData(platform::Durability durability = platform::Durability::Soon) const;
    void SaveEndlessModeData() const;
    void SaveLevelModeData() const;

    UserData userData;
    LevelModeData levelModeData;
    EndlessModeData endlessModeData;
    /// Free gifts taken in this run: only the last one's undoing gives the file's countdown back.
    int mFreeGiftsTaken = 0;
};

} // namespace tavorin
