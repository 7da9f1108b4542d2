// A progress bar on stderr for long steps.
#pragma once

#include <string>

namespace tavorin {

/// Shows only on a terminal that the log is not writing to, and wipes itself when it goes.
class ProgressLine {
public:
    ProgressLine(std::string label, int total);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void advance(int count = 1);

private:
    std::string mLabel;
    int mTotal;
    int mDone = 0;
    int mShownPercent = -1;
    bool mVisible;
};

} // namespace tavorin
