// The rules that both front ends of the preference store share.
#pragma once

#include "platform/storage/Database.h"
#include "platform/storage/LogSync.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavorin {

namespace platform {
class Preferences;
}

platform::Preferences& preferences();

/// A failure is logged and play goes on; the store tries again on the following frames.
void flushPreferences(platform::Durability durability = platform::Durability::Soon);

/// Whether a saved value reads as its key's record: every text that the game saves is JSON, but for a
/// damaged record's text that is kept aside. The store trusts no other.
bool savedValueReads(std::string_view key, const platform::SqlValue& value);

/// When the saved state could not all be restored at this start, could not all be written at the end of the
/// last run, or cannot be written now: logs what came from where, and gives the sentences that tell the
/// player, naming what is missing or older in the player's words. Once a run.
std::optional<std::string> lostSavesNotice();
/// The player has been shown that notice: the next start need not tell it again.
void lostSavesTold();
/// Whether an open of the saves, a late one among them, has found what the player has not heard yet.
bool lostSavesUntold();

/// While the file has not opened, what was read of it may be older than what it holds: what hangs on a saved
/// date waits for it.
bool savedStateAway();

/// Whether a late open has merged the stores' records with the file's since this last asked: what the
/// screens show is to be read again.
bool recordsMerged();

/// A late open could not join the file's version of the record under the key with the player's, and kept the
/// player's in its place.
void keptThePlayersAtLateOpen(std::string_view key);

/// Once after a late open that could not keep all of the player's progress of this run, or all of the file's:
/// the sentences that say what was not kept.
std::optional<std::string> notKeptNotice();

/// The first time in a run that a save has failed for want of disk space, or been refused for another reason
/// than a lock: the sentence that tells the player, unless the start has told it already.
std::optional<std::string> cannotSaveNotice();

/// What has become of the player's progress, as things stand.
enum class Saving {
    /// All of it is in the file.
    Done,
    /// Saves are refused, as for a file that may not be written.
    Refused,
    /// Some of it waits for a lock to pass, for room, or for the file to open, and is tried until the end.
    Pending,
};
Saving savingNow();

/// Logs why an entry cannot be used and keeps its text under the key plus ".damaged".
void setAsideDamaged(std::string_view key, const std::string& logLine);

std::string unreadableRecordLine(std::string_view key, std::string_view reason);

/// A count of things owned that was saved as negative becomes 0, and its record's text is set aside.
void mendNegativeCount(std::string_view key, int& count);

} // namespace tavorin
