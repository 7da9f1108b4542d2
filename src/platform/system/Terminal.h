// What a command-line program needs to know about its output.
#pragma once

namespace tavorin::platform {

bool stderrIsTerminal();

/// Discards what is written to stderr while it lives. The system's sound and display libraries print there
/// when they probe for a device that is missing.
class MutedStderr {
public:
    MutedStderr();
    ~MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int mOriginal;
};

} // namespace tavorin::platform
