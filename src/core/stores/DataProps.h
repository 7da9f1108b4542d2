// How many of each prop the player owns, and the level from which each can be used.
#pragma once

#include "core/Define.h"
#include "core/records/RecordMerge.h"
#include "engine/scene/Singleton.h"

namespace tavorin {

struct PropLevelBallData {
    int cutValue = 0;
    int cutRow = 0;
    int addBall = 0;
    int doubleLife = 0;

    template <class Fields>
    void describe(Fields& field) {
        field("cutValue", cutValue);
        field("cutRow", cutRow);
        field("addBall", addBall);
        field("doubleLife", doubleLife);
    }
};

/// Each count of props in hand is the file's, with the player's change since the start.
std::optional<PropLevelBallData> merged(const Versions<PropLevelBallData>& versions);

class DataProps final : public Singleton<DataProps> {
public:
    static constexpr int cutvalueLevelOpen = 15;
    static constexpr int addballLevelOpen = 20;
    static constexpr int cutrowLevelOpen = 30;
    static constexpr int doublelifeLevelOpen = 35;

    const PropLevelBallData& GetPropLevelBallData() const { return propLevelData; }
    int GetBrickCutValue() const { return propLevelData.cutValue; }
    int GetBrickCutRow() const { return propLevelData.cutRow; }
    int GetAddBalls() const { return propLevelData.addBall; }
    int GetDoubleLife() const { return propLevelData.doubleLife; }

    void AddBricksCutValue(int num) { Add(propLevelData.cutValue, num); }
    void AddBricksCutRow(int num) { Add(propLevelData.cutRow, num); }
    void AddBricksAddBalls(int num) { Add(propLevelData.addBall, num); }
    void AddBricksDoubleLife(int num) { Add(propLevelData.doubleLife, num); }

    /// Each returns the uses left. A free use changes nothing and leaves 1.
    int DecreaseBrickCutValue(bool isForFree) { return Decrease(propLevelData.cutValue, isForFree); }
    int DecreaseBrickCutRow(bool isForFree) { return Decrease(propLevelData.cutRow, isForFree); }
    int DecreaseBrickAddballs(bool isForFree) { return Decrease(propLevelData.addBall, isForFree); }
    int DecreaseBrickDoubleLife(bool isForFree) { return Decrease(propLevelData.doubleLife, isForFree); }

private:
    void onWake() override;
    void Add(int& count, int num);
    int Decrease(int& count, bool isForFree);
    void Save() const;

    PropLevelBallData propLevelData;
};

/// Pays that many coins or props.
void grantReward(RewardType type, int amount);
/// Takes back a reward that is void, as far as it is still in hand.
void takeBackReward(RewardType type, int amount);

} // namespace tavorin
