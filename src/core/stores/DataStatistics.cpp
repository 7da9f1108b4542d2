/*
 * Keeps the play counters and the rated flag in one record in memory and saves the whole record
 * after each count or rating. Waking loads it, hands over a merge for a file that opens late, and
 * saves at once when nothing was loaded. The counters share one step that adds and saves.
 */
#include "core/stores/DataStatistics.h"

#include "core/records/GameSaveData.h"
#include "core/records/LateMerge.h"
#include "core/stores/Saturating.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "DataStatistics";

} // namespace

std::optional<DataStatisticsSave> merged(const Versions<DataStatisticsSave>& versions) {
    return DataStatisticsSave{.isRated = versions.file.isRated || versions.held.isRated,
                              .playtimes = eachOf(versions, &DataStatisticsSave::playtimes, counted),
                              .wintimes = eachOf(versions, &DataStatisticsSave::wintimes, counted),
                              .apptimes = eachOf(versions, &DataStatisticsSave::apptimes, counted)};
}

void DataStatistics::onWake() {
    bool found = false;
    try {
        if (const auto saved = GameSaveData::Instance().Load<DataStatisticsSave>(kKey)) {
            dataSave = *saved;
            found = true;
        }
    } catch (const RecordError& error) {
        // dataSave keeps its defaults and found stays false, so a fresh record is saved below.
        setAsideDamaged(kKey, std::string("InitData exception = ") + error.what());
    }
    mergeAtLateOpen<DataStatisticsSave>(*this, kKey, dataSave, merged,
                                        [this](const DataStatisticsSave& record) { dataSave = record; });
    if (!found)
        Save();
}

void DataStatistics::Save() const {
    GameSaveData::Instance().Save(kKey, dataSave);
}

void DataStatistics::Count(int& counter) {
    // A counter at INT_MAX stays there. The reference points into dataSave, so Save writes the new
    // value.
    counter = saturatingAdd(counter, 1);
    Save();
}

void DataStatistics::SetRated() {
    dataSave.isRated = true;
    Save();
}

} // namespace tavorin
