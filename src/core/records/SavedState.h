// The rules that both front ends of the preference store share.
#pragma once

#include <string>
#include <string_view>

namespace tavorin {

namespace platform {
class Preferences;
}

platform::Preferences& preferences();

/// A failure is logged and play goes on; the changes are written by the next flush that succeeds.
void flushPreferences();

/// Logs why an entry cannot be used and keeps its text under the key plus ".damaged".
void setAsideDamaged(std::string_view key, const std::string& logLine);

std::string unreadableRecordLine(std::string_view key, std::string_view reason);

/// A count of things owned that was saved as negative becomes 0, and its record's text is set aside.
void mendNegativeCount(std::string_view key, int& count);

} // namespace tavorin
