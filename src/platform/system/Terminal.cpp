/*
 * Tells whether stderr is a terminal, and silences it by pointing its descriptor at /dev/null for
 * an object's lifetime.
 */
#include "platform/system/Terminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace tavorin::platform {

bool stderrIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

// The duplicate is the way back to the old stderr. Without one, nothing is redirected and the
// destructor has nothing to restore.
MutedStderr::MutedStderr() : mOriginal(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (mOriginal < 0)
        return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

MutedStderr::~MutedStderr() {
    if (mOriginal < 0)
        return;
    dup2(mOriginal, STDERR_FILENO);
    close(mOriginal);
}

} // namespace tavorin::platform
