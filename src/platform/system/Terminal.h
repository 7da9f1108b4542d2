// What a command-line program needs to know about its output.
#pragma once

namespace tavorin::platform {

bool stderrIsTerminal();

} // namespace tavorin::platform
