// Counts of games and application starts.
#pragma once

#include "core/records/RecordMerge.h"
#include "engine/scene/Singleton.h"

namespace tavorin {

struct DataStatisticsSave {
    bool isRated = false;
    int playtimes = 0;
    int wintimes = 0;
    int apptimes = 0;

    template <class Fields>
    void describe(Fields& field) {
        field("isRated", isRated);
        field("playtimes", playtimes);
        field("wintimes", wintimes);
        field("apptimes", apptimes);
    }
};

/// The counts are the file's, with the player's change since the start; rated in either version is rated.
std::optional<DataStatisticsSave> merged(const Versions<DataStatisticsSave>& versions);

class DataStatistics final : public Singleton<DataStatistics> {
public:
    /// Games started, in either mode.
    int playTimes() const { return dataSave.playtimes; }
    int winTimes() const { return dataSave.wintimes; }
    int appTimes() const { return dataSave.apptimes; }
    bool isRated() const { return dataSave.isRated; }
    bool IsFirstPlay() const { return dataSave.playtimes == 0; }
    bool IsFirstWin() const { return dataSave.wintimes == 1; }

    void StartBattle() { Count(dataSave.playtimes); }
    void WinBattle() { Count(dataSave.wintimes); }
    void OpenApp() { Count(dataSave.apptimes); }
    void SetRated();

private:
    void onWake() override;
    void Count(int& counter);
    void Save() const;

    DataStatisticsSave dataSave;
};

} // namespace tavorin
