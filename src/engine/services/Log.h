// The program's log, with one switch for all of it. Any thread may write to it.
#pragma once

#include <functional>
#include <string_view>

namespace tavorin::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

bool enabled();
void setEnabled(bool enabled);

/// Lines go to the sink in place of stderr, until it is replaced by an empty one.
void setSink(Sink sink);

} // namespace tavorin::Log
