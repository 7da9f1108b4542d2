#include "kit/ads/WeightedChoice.h"

#include "engine/services/Random.h"

#include <algorithm>
#include <limits>

namespace tavorin::ZQ {

void WeightedChoice::add(AdBase& item, int priority) {
    if (priority > 0)
        mCandidates.push_back({&item, total() + priority});
}

AdBase* WeightedChoice::draw() const {
    if (mCandidates.empty())
        return nullptr;
    // A total beyond the range of int is drawn in coarser steps.
    const std::int64_t step = total() / std::numeric_limits<int>::max() + 1;
    const std::int64_t drawn = step * randomRange(0, static_cast<int>(total() / step));
    return std::ranges::upper_bound(mCandidates, drawn, {}, &Candidate::runningTotal)->item;
}

} // namespace tavorin::ZQ
