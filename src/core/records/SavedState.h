// The rules that both front ends of the preference store share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavorin {

namespace platform {
class Preferences;
}

platform::Preferences& preferences();

/// A failure is logged and play goes on; the store tries again on the following frames.
void flushPreferences();

/// When the saved state could not all be restored at this start, or could not all be written at the end of
/// the last run: logs what came from where, and gives the sentence that tells the player. Once a run.
std::optional<std::string> lostSavesNotice();

/// Logs why an entry cannot be used and keeps its text under the key plus ".damaged".
void setAsideDamaged(std::string_view key, const std::string& logLine);

std::string unreadableRecordLine(std::string_view key, std::string_view reason);

/// A count of things owned that was saved as negative becomes 0, and its record's text is set aside.
void mendNegativeCount(std::string_view key, int& count);

} // namespace tavorin
