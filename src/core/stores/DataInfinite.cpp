/*
 * Keeps the endless mode's reward steps and score in one record and answers where the bar stands.
 * Both update methods add with saturation and save the record at once, while the queries only read
 * it.
 */
#include "core/stores/DataInfinite.h"

#include "core/records/GameSaveData.h"
#include "core/stores/Saturating.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "DataInfiniteName";
constexpr int kRewardSteps = 40;

// From 750 up to 1499; a full bar of 1500 is no longer in the upper half.
bool inUpperHalf(int score) {
    return score >= DataInfinite::mTargetScore / 2 && score < DataInfinite::mTargetScore;
}

} // namespace

void DataInfinite::UpdateRewardProcess(int degree) {
    mInfinite.mProcess = saturatingAdd(mInfinite.mProcess, degree);
    GameSaveData::Instance().Save(kKey, mInfinite);
}

int DataInfinite::GetRewardProcess() const {
    // A full round shows as 40, not 0: 80 steps give 40 and 81 give 1.
    const int step = mInfinite.mProcess % kRewardSteps;
    return step == 0 && mInfinite.mProcess != 0 ? kRewardSteps : step;
}

void DataInfinite::UpdateGainScoreProcess(int scoreProcess) {
    const int sum = saturatingAdd(mInfinite.mGainScore, scoreProcess);
    // Exactly 1500 stays as a full bar, while 1501 drops to 0 and the excess is lost.
    mInfinite.mGainScore = sum > mTargetScore ? 0 : sum;
    GameSaveData::Instance().Save(kKey, mInfinite);
}

float DataInfinite::GetScoreProcessRate() const {
    return std::min(static_cast<float>(mInfinite.mGainScore) / mTargetScore, 1.0F);
}

bool DataInfinite::IsBeyondHalf() const {
    return inUpperHalf(mInfinite.mGainScore);
}

bool DataInfinite::AddScoreIsBeyondHalf(int scoreProcess) const {
    return !IsBeyondHalf() && inUpperHalf(saturatingAdd(mInfinite.mGainScore, scoreProcess));
}

bool DataInfinite::AddScoreIsBeyondFull(int scoreProcess) const {
    // From 1400, 100 more points make 1500 and count as full.
    return IsBeyondHalf() && saturatingAdd(mInfinite.mGainScore, scoreProcess) >= mTargetScore;
}

} // namespace tavorin
