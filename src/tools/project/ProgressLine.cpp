/*
 * Draws a bar on stderr and redraws it in place. Visibility is settled once, in the constructor,
 * and a hidden bar prints nothing.
 */
#include "tools/project/ProgressLine.h"

#include "engine/services/Log.h"
#include "platform/system/Terminal.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace tavorin {
namespace {

constexpr int kBarWidth = 30;
constexpr const char* kWipeLine = "\r\x1b[K";

} // namespace

ProgressLine::ProgressLine(std::string label, int total)
    : mLabel(std::move(label)),
      mTotal(total),
      mVisible(total > 0 && platform::stderrIsTerminal() && !Log::enabled()) {
    // Draws the empty bar at once, because 0 differs from the initial -1.
    advance(0);
}

ProgressLine::~ProgressLine() {
    if (mVisible)
        std::fputs(kWipeLine, stderr);
}

void ProgressLine::advance(int count) {
    if (!mVisible)
        return;
    mDone = std::min(mDone + count, mTotal);
    const int percent = static_cast<int>(100LL * mDone / mTotal);
    // Redraws only when the whole percentage changes: of 200 items, the first still gives 0 and
    // the second gives 1.
    if (std::exchange(mShownPercent, percent) != percent)
        fmt::print(stderr, "{}{} [{:<{}}] {}/{}", kWipeLine, mLabel,
                   std::string(percent * kBarWidth / 100, '#'), kBarWidth, mDone, mTotal);
}

} // namespace tavorin
