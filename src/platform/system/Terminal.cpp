#include "platform/system/Terminal.h"

#include <unistd.h>

namespace tavorin::platform {

bool stderrIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

} // namespace tavorin::platform
