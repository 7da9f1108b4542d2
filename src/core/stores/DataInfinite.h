// The endless mode's reward bar. It begins afresh at every start, so a late open keeps the game's own, and no
// screen shows it yet.
#pragma once

#include "engine/scene/Singleton.h"

namespace tavorin {

struct Infinite {
    int mProcess = 0;
    int mGainScore = 0;

    template <class Fields>
    void describe(Fields& field) {
        field("mProcess", mProcess);
        field("mGainScore", mGainScore);
    }
};

class DataInfinite final : public Singleton<DataInfinite> {
public:
    static constexpr int mTargetScore = 1500;

    void UpdateRewardProcess(int degree);
    /// From 1 to 40 round and round; 0 only before the first step.
    int GetRewardProcess() const;

    /// A sum past the target starts over from 0.
    void UpdateGainScoreProcess(int scoreProcess);
    int GetGainScoreProcess() const { return mInfinite.mGainScore; }
    float GetScoreProcessRate() const;

    bool IsBeyondHalf() const;
    /// Whether that many more points would cross the half mark, or the full mark.
    bool AddScoreIsBeyondHalf(int scoreProcess) const;
    bool AddScoreIsBeyondFull(int scoreProcess) const;

private:
    Infinite mInfinite;
};

} // namespace tavorin
