#include "core/stores/DataStatistics.h"

#include "core/records/GameSaveData.h"
#include "core/stores/Saturating.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "DataStatistics";

} // namespace

void DataStatistics::onWake() {
    try {
        if (const auto saved = GameSaveData::Instance().Load<DataStatisticsSave>(kKey)) {
            dataSave = *saved;
            return;
        }
    } catch (const RecordError& error) {
        setAsideDamaged(kKey, std::string("InitData exception = ") + error.what());
    }
    Save();
}

void DataStatistics::Save() const {
    GameSaveData::Instance().Save(kKey, dataSave);
}

void DataStatistics::Count(int& counter) {
    counter = saturatingAdd(counter, 1);
    Save();
}

void DataStatistics::SetRated() {
    dataSave.isRated = true;
    Save();
}

} // namespace tavorin
