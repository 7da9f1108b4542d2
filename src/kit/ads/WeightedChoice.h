// A random choice among ad items, each as likely as its priority.
#pragma once

#include <cstdint>
#include <vector>

namespace tavorin::ZQ {

class AdBase;

class WeightedChoice {
public:
    /// An item whose priority is not above 0 is never drawn.
    void add(AdBase& item, int priority);
    std::int64_t total() const { return mCandidates.empty() ? 0 : mCandidates.back().runningTotal; }
    /// Null while the total is 0.
    AdBase* draw() const;

private:
    struct Candidate {
        AdBase* item;
        std::int64_t runningTotal;
    };

    std::vector<Candidate> mCandidates;
};

} // namespace tavorin::ZQ
