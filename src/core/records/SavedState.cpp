/*
 * Sits between the preference store and the screens: it turns the store's reports on lost, refused
 * and waiting saves into sentences for the player, and steers what happens when the file opens
 * late. The stores register merges and, while the file is away, actions to replay. At the late
 * open the merges note their outcome in the engine's one LateOpenNews, replayOnTheFile then runs
 * the actions, and recordsMerged and notKeptNotice hand the outcome out and clear it.
 */
#include "core/records/SavedState.h"

#include "core/records/LateMerge.h"
#include "core/records/RecordJson.h"
#include "engine/Engine.h"
#include "engine/services/Log.h"
#include "platform/Host.h"
#include "platform/storage/Preferences.h"

#include <algorithm>
#include <array>
#include <map>

namespace tavorin {
namespace {

/// A damaged record's text is kept under its key with this added.
constexpr std::string_view kDamagedSuffix = ".damaged";

/// An action of the player's made while the file was away, to be replayed on the file's record.
struct Replay {
    Ref<const Object> owner;
    std::string key;
    detail::TextReplay replay;
};

/// What the late open of this run did to the stores' records, until it is told.
struct LateOpenNews {
    // Set for each merge whose owner is still there, even one that kept the file's version, since
    // the shown values may differ from the file's either way.
    bool merged = false;
    std::vector<std::string> notKept;
    std::vector<std::string> replaced;
    /// The file's version of each record merged, until the actions are replayed on it.
    std::map<std::string, std::string, std::less<>> fileTexts;
    std::vector<Replay> replays;
    /// While the actions are replayed, inside the late open, whose own save takes their undoing along.
    bool replaying = false;
};

/// Once every record is merged: what the file shows already is undone.
void replayOnTheFile() {
    // An action is given the file's text as it was before the merge, which is why the merges put
    // those texts aside in fileTexts.
    LateOpenNews& news = engineState<LateOpenNews>();
    const auto files = std::exchange(news.fileTexts, {});
    news.replaying = true;
    // The list is taken out of the news first, so an action recorded during a replay goes into the
    // emptied member and cannot disturb this loop.
    for (const Replay& each : std::exchange(news.replays, {})) {
        // Skipped when the owner is gone, or when no merge noted a file text for the key, as there
        // is then nothing to compare the action with.
        if (const auto file = files.find(each.key); each.owner && file != files.end())
            each.replay(file->second);
    }
    news.replaying = false;
}

} // namespace

platform::Preferences& preferences() {
    return host().preferences;
}

void flushPreferences(platform::Durability durability) {
    // Actions that are replayed may save as they go; their flushes end here.
    if (engineState<LateOpenNews>().replaying)
        return;
    try {
        preferences().flush(durability);
    } catch (const platform::DatabaseError& error) {
        Log::error(std::string("cannot save: ") + error.what());
    }
}

bool savedValueReads(std::string_view key, const platform::SqlValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    // Numbers and empty texts pass. The suffix is tested before the parse, because a text kept
    // aside is expected to fail it: "{oops" reads under "DataQuest.damaged" but not under
    // "DataQuest". Only the syntax is checked, so a list passes even where the record is an
    // object.
    return !text || text->empty() || key.ends_with(kDamagedSuffix) || Json::accept(*text);
}

namespace {

/// What a player calls the record of a key.
std::string_view wordsFor(std::string_view key) {
    // The array's size is written out, so a new row needs a larger number. Two keys may share
    // their words, as the two for level progress do; spoken() then names them once.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kWords{{
        {"UserData", "coins"},
        {"DataGameLevelsName", "level progress"},
        {"DataGameModesName", "level progress"},
        {"LevelModeData", "level in play"},
        {"EndlessModeData", "endless game"},
        {"DataInfiniteName", "endless records"},
        {"DataThemeName", "skins"},
        {"DataQuest", "quests"},
        {"PropLevelBallData", "props"},
        {"SevenDaysLogin", "daily rewards"},
        {"DataSetting", "settings"},
        {"DataStatistics", "play statistics"},
    }};
    const auto known = std::ranges::find(kWords, key, &std::pair<std::string_view, std::string_view>::first);
    return known == kWords.end() ? "other saved data" : known->second;
}

/// "coins, skins and level progress", each thing once.
std::string spoken(const std::vector<std::string>& keys) {
    // The views stay valid because wordsFor returns views of literals. Things keep the order in
    // which their keys first appear.
    std::vector<std::string_view> things;
    for (const std::string& key : keys) {
        if (const std::string_view words = wordsFor(key); std::ranges::find(things, words) == things.end())
            things.push_back(words);
    }
    std::string list;
    // The last thing is joined with "and", the ones between with commas. For two things, index 1
    // is already the last, giving "coins and skins". No keys give an empty text, so callers test
    // for that first.
    for (std::size_t index = 0; index < things.size(); ++index)
        list += std::string(index == 0 ? "" : index + 1 == things.size() ? " and " : ", ") += things[index];
    return list;
}

constexpr const char* kOutOfSpace =
    "There is no room left on this device, so your progress cannot be saved until some space is freed.";
constexpr const char* kRefused =
    "Your progress cannot be saved on this device, so what you play now may be lost when the game closes.";

} // namespace

// Sentences run from what the start found missing to what cannot be saved now. Asking does not
// mark the losses as told; lostSavesTold does that once the player has seen them.
std::optional<std::string> lostSavesNotice() {
    platform::Preferences& store = preferences();
    for (const std::string& line : store.lossReport())
        Log::warning(line);
    std::vector<std::string> sentences;
    if (const auto& recovery = store.recovery(); recovery && recovery->incomplete()) {
        sentences.emplace_back(recovery->unreadable ? "Your saved progress could not be read."
                                                    : "Your saved progress was damaged.");
        if (!recovery->older.empty())
            sentences.push_back("Your " + spoken(recovery->older) + " came back as saved a little earlier.");
        if (!recovery->lost.empty())
            sentences.push_back("Your " + spoken(recovery->lost) +
                                " could not be found again and start anew.");
        // The wording follows from the sentences before it: "some other" makes sense only after
        // older or lost records have been named.
        if (!recovery->fileReadWhole)
            sentences.emplace_back(
                recovery->older.empty() && recovery->lost.empty()
                    ? "Everything that could be found again has been restored, but some of "
                      "your latest progress may be lost."
                    : "Some other recent progress may be lost too.");
    } else if (recovery && !recovery->behind.empty()) {
        sentences.emplace_back("The last few moments of your play may be missing.");
    }
    // Independent of the recovery above, so it can follow any of its sentences or stand alone.
    if (!store.unsavedInLastRun().empty())
        sentences.emplace_back(
            "Your latest progress could not be saved when the game last closed, so some of it "
            "may be lost.");
    // At most one sentence comes from this chain. Lack of room goes first, since the player can do
    // something about it, and the promise to keep trying comes last.
    if (store.outOfSpaceUntold())
        sentences.emplace_back(kOutOfSpace);
    else if (store.savingRefusedUntold())
        sentences.emplace_back(kRefused);
    // Saves refused for good are not tried again in the player's eyes.
    else if (store.openFailure() && !store.savingRefused())
        sentences.emplace_back("Your progress cannot be saved at the moment; the game will keep trying.");
    if (sentences.empty())
        return std::nullopt;
    std::string notice;
    for (const std::string& sentence : sentences)
        notice += (notice.empty() ? "" : " ") + sentence;
    return notice;
}

void lostSavesTold() {
    preferences().toldOfLosses();
}

bool lostSavesUntold() {
    return preferences().lossesUntold();
}

void detail::mergeAtLateOpen(const Object& owner, std::string_view key, TextMerge merge) {
    // The function runs long after this call returns, so it owns copies of the key and the rule,
    // and holds a reference by which it can tell whether the owner is still there.
    preferences().mergeAtLateOpen(
        std::string(key), [life = Ref<const Object>(owner), key = std::string(key), merge = std::move(merge)](
                              const platform::SqlValue& file, const platform::SqlValue* held) {
            // A number is no record.
            const auto* fileText = std::get_if<std::string>(&file);
            const auto* heldText = held ? std::get_if<std::string>(held) : nullptr;
            // Without two texts there is nothing to merge, and the held value wins if there is
            // one. A file value of 7 against a held text gives the held text; against nothing held
            // it stays 7. A text in the file with nothing held does go on to the rule, which gets
            // a null pointer.
            if (!fileText || (held && !heldText))
                return held ? *held : file;
            LateOpenNews& news = engineState<LateOpenNews>();
            // Noted before the rule runs, so that actions can be replayed even when the rule gives
            // none.
            news.fileTexts.insert_or_assign(key, *fileText);
            std::optional<std::string> merged = merge(*fileText, heldText);
            // With the owner gone the result is still returned to the store, but no screen or
            // notice hears of it.
            if (life) {
                news.merged = true;
                if (!merged) {
                    Log::warning("kept the file's newer " + key + ", which could not take in this run's");
                    news.notKept.push_back(key);
                }
            }
            return merged ? platform::SqlValue(std::move(*merged)) : file;
        });
    // Passed along with each merge. A further run would find both lists empty and replay nothing.
    preferences().afterLateMerges(replayOnTheFile);
}

void detail::replayAtLateOpen(const Object& owner, std::string_view key, TextReplay replay) {
    // With the file open the action is already made on the file's own record, so the replay is
    // dropped.
    if (savedStateAway())
        engineState<LateOpenNews>().replays.push_back(
            {Ref<const Object>(owner), std::string(key), std::move(replay)});
}

bool savedStateAway() {
    return preferences().openFailure().has_value();
}

// The text comes from the caller, whereas setAsideDamaged reads it back from under the key.
void detail::keepAsideAtLateOpen(std::string_view key, const std::string& text, std::string_view reason) {
    Log::error(unreadableRecordLine(key, reason));
    // Written with the late open's own save.
    preferences().setString(std::string(key) + std::string(kDamagedSuffix), text);
}

bool recordsMerged() {
    return std::exchange(engineState<LateOpenNews>().merged, false);
}

void keptThePlayersAtLateOpen(std::string_view key) {
    engineState<LateOpenNews>().replaced.emplace_back(key);
}

std::optional<std::string> notKeptNotice() {
    LateOpenNews& news = engineState<LateOpenNews>();
    // Merges that all went well leave both lists empty, so the player is told nothing.
    if (news.notKept.empty() && news.replaced.empty())
        return std::nullopt;
    std::string notice =
        "Your saved progress could only be opened now, and what you did meanwhile has been added to it";
    // Taking the lists out while speaking them makes the next call return none. With only
    // "DataQuest" not kept, the sentence ends "except your quests, which could not be: the saved
    // one was kept."
    if (!news.notKept.empty())
        notice += ", except your " + spoken(std::exchange(news.notKept, {})) +
                  ", which could not be: the saved one was kept.";
    else
        notice += ".";
    if (!news.replaced.empty())
        notice += " Your " + spoken(std::exchange(news.replaced, {})) +
                  " could not be joined with the saved one, so the one you played now has taken its place.";
    return notice;
}

std::optional<std::string> cannotSaveNotice() {
    platform::Preferences& store = preferences();
    if (store.outOfSpaceUntold())
        return kOutOfSpace;
    if (store.savingRefusedUntold())
        return kRefused;
    return std::nullopt;
}

Saving savingNow() {
    const platform::Preferences& store = preferences();
    // Refusal is tested first, so changes that wait while saves are refused do not show as merely
    // pending.
    if (store.savingRefused())
        return Saving::Refused;
    return store.pending() ? Saving::Pending : Saving::Done;
}

void setAsideDamaged(std::string_view key, const std::string& logLine) {
    Log::error(logLine);
    // Copies what the store holds under the key now, so call this before writing a new record
    // there. The entry itself stays, and an earlier text kept aside for the same key is replaced.
    preferences().setString(std::string(key) + std::string(kDamagedSuffix), preferences().getString(key));
    flushPreferences();
}

std::string unreadableRecordLine(std::string_view key, std::string_view reason) {
    return "cannot read the saved record " + std::string(key) + ": " + std::string(reason);
}

void mendNegativeCount(std::string_view key, int& count) {
    if (count >= 0)
        return;
    // The text is set aside before the count changes. Only the caller's count is mended: a saved
    // -3 stays under the key until the caller saves its record again.
    setAsideDamaged(key, unreadableRecordLine(key, "a count is negative"));
    count = 0;
}

} // namespace tavorin
