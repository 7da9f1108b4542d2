#include "platform/storage/Recovery.h"

#include "platform/storage/Files.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <set>
#include <utility>

namespace tavorin::platform {
namespace {

/// How many keys a line names before it says how many more there are.
constexpr std::size_t kKeysNamed = 5;

struct Candidate {
    SavedRow row;
    RowState state = RowState::Unchecked;
    Source source = Source::File;
    /// The row that SQLite returns for its key from the store or a leftover: that place's newest version.
    bool current = false;
    /// Where a version found in a log sits.
    std::optional<LogPlace> place;
};

/// Rows with a sequence are newer than every row from before rows were checked, which only their rowids
/// order. Only for versions that check out: what a damaged one claims is not to be believed.
std::pair<int, std::int64_t> order(const SavedRow& row) {
    return row.sequence ? std::pair{1, *row.sequence} : std::pair{0, row.rowid};
}

bool newer(const Candidate& first, const Candidate& second) {
    return order(first.row) > order(second.row) ||
           (order(first.row) == order(second.row) && first.source < second.source);
}

/// Every row of the saves' table, through one kind of access. Throws DatabaseError.
std::vector<Candidate> rowsThrough(const std::filesystem::path& file, Database::Access access,
                                   Source source) {
    Database database(file, access);
    database.limitTo(ReadBudget{});
    bool hasTable = false;
    database.query("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", {},
                   [&hasTable](const SqlRow&) { hasTable = true; });
    std::vector<Candidate> rows;
    if (!hasTable)
        return rows;
    // A damaged page may give one row many times over: that is where SQLite's reading stops.
    std::set<std::int64_t> rowids;
    std::size_t bytes = 0;
    database.query("SELECT rowid, * FROM prefs", {}, [&](const SqlRow& row) {
        SavedRow saved = SavedRow::of(row);
        const auto* text = std::get_if<std::string>(&saved.value);
        bytes += saved.key.size() + (text ? text->size() : 0);
        if (!rowids.insert(saved.rowid).second || bytes > ReadBudget{}.bytes)
            throw DatabaseError(file.string() + ": a row repeats, or the rows are larger than any store",
                                true);
        const RowState state = stateOf(saved);
        rows.push_back(
            {.row = std::move(saved), .state = state, .source = source, .current = source != Source::Copy});
    });
    return rows;
}

/// The rows that SQLite returns; whether it got through all of them, and if not, whether time ran out.
bool readRows(const std::filesystem::path& file, Source source, std::vector<Candidate>& into,
              bool asItStands = false, bool* outOfTime = nullptr) {
    const std::filesystem::path logFile = file.string() + "-wal";
    // A file that is not there, or was never written, holds nothing to lose.
    if (fileSize(file).value_or(0) == 0 && !isFile(logFile))
        return true;
    // Without a log, nothing has to be locked or written beside the file to read it. With one, a file that
    // cannot be opened for want of room beside it, or that the game does not save to, is read as it stands,
    // and its log page by page.
    using Access = Database::Access;
    const std::vector<Access> ways = isFile(logFile) && !asItStands
                                         ? std::vector{Access::Read, Access::Unchanging}
                                         : std::vector{Access::Unchanging};
    for (const Access access : ways) {
        try {
            std::ranges::move(rowsThrough(file, access, source), std::back_inserter(into));
            return true;
        } catch (const DatabaseError& error) {
            // The pages give what SQLite could not reach, or in time.
            if (outOfTime)
                *outOfTime = error.cutShort();
            if (error.damaged() || error.cutShort())
                return false;
        } catch (const std::bad_alloc&) {
            // A file made to cost more than there is to give is damaged like any other.
            return false;
        }
    }
    return false;
}

/// The rows that the file's pages and its log hold; whether they were read to the end.
bool readPages(const std::filesystem::path& file, Source pages, Source log, std::vector<Candidate>& into) {
    const ReadBudget budget;
    const std::string content = readFile(file, budget.bytes).value_or("");
    const std::string logContent = readFile(file.string() + "-wal", budget.bytes).value_or("");
    FoundRows found = readSavedPages(content, logContent, budget);
    for (FoundRow& row : found.rows) {
        const Source source = row.place ? log : pages;
        into.push_back({.row = std::move(row.row), .state = row.state, .source = source, .place = row.place});
    }
    return !found.cutShort && content.size() < budget.bytes && logContent.size() < budget.bytes;
}

/// A row whose checksum passes is what the game saved; one from before rows were checked is trusted when
/// it reads as its record.
bool checksOut(const Candidate& version, const RecordCheck& check) {
    return version.state == RowState::Sound ||
           (version.state == RowState::Unchecked && check(version.row.key, version.row.value));
}

/// A damaged version is the winner's own save when it still carries the winner's sequence and checksum,
/// which only that save gives together.
bool twins(const Candidate& damaged, const Candidate& winner) {
    return damaged.row.sequence && damaged.row.checksum && damaged.row.sequence == winner.row.sequence &&
           damaged.row.checksum == winner.row.checksum;
}

/// Whatever save a damaged version was, it held what came back: the same record lost nothing.
bool holdsTheSame(const Candidate& damaged, const Candidate& winner) {
    return twins(damaged, winner) || damaged.row.value == winner.row.value;
}

/// The place whose newest version of a key was lost, when one was: the row that SQLite returns from the store
/// or a leftover, or the newest frame of a log's newest generation; none that the winner outdates or twins.
bool newestLost(const std::vector<Candidate>& versions, const Candidate* winner, const RecordCheck& check) {
    const auto sound = [&check](const Candidate& version) { return checksOut(version, check); };
    const auto stillWins = [&](const Candidate& damaged) { return winner && holdsTheSame(damaged, *winner); };
    // A log's newest generation, by the frame positions within it: the one place where order is known
    // without believing what a version claims.
    std::map<Source, const Candidate*> newestInLog;
    for (const Candidate& version : versions) {
        if (version.current && !sound(version) && !stillWins(version))
            return true;
        if (!version.place || version.place->age != 0)
            continue;
        const Candidate*& newest = newestInLog[version.source];
        if (!newest || version.place->position > newest->place->position)
            newest = &version;
    }
    return std::ranges::any_of(newestInLog, [&](const auto& entry) {
        const Candidate& newest = *entry.second;
        return !sound(newest) && !stillWins(newest);
    });
}

/// The sequence and checksum of a save that checks out, which a version damaged in its key still carries.
using SaveMark = std::pair<std::int64_t, std::int64_t>;

/// A key that no version checks out for is lost, wherever its versions stood: in the file, its log, its pages
/// or the copy. Only a key that damage made up is none: one in bytes that are no text, or one each of whose
/// versions carries the sequence and checksum of a sound save of another key.
bool madeUp(std::string_view key, const std::vector<Candidate>& versions,
            const std::set<SaveMark>& soundSaves) {
    if (!std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; }))
        return true;
    return std::ranges::all_of(versions, [&soundSaves](const Candidate& version) {
        return version.row.sequence && version.row.checksum &&
               soundSaves.contains({*version.row.sequence, *version.row.checksum});
    });
}

void choose(Recovery& recovery, const std::string& key, std::vector<Candidate>& versions,
            const RecordCheck& check, const std::set<SaveMark>& soundSaves) {
    const auto sound = [&check](const Candidate& version) { return checksOut(version, check); };
    std::vector<Candidate*> ranked;
    for (Candidate& version : versions) {
        if (sound(version))
            ranked.push_back(&version);
    }
    std::ranges::stable_sort(
        ranked, [](const Candidate* first, const Candidate* second) { return newer(*first, *second); });
    const Candidate* winner = ranked.empty() ? nullptr : ranked.front();
    const bool lostNewest = newestLost(versions, winner, check);
    if (std::ranges::any_of(versions, [&](const Candidate& version) {
            return version.source == Source::File && !sound(version);
        }))
        recovery.fileSound = false;
    if (!winner) {
        if (lostNewest || !madeUp(key, versions, soundSaves))
            recovery.lost.push_back(key);
        return;
    }
    const bool fromCopy =
        winner->source >= Source::Copy && std::ranges::none_of(versions, [&](const Candidate& version) {
            return version.source < Source::Copy && !sound(version) && twins(version, *winner);
        });
    // A file read whole that merely lacks the copy's newer save lost it unseen, before it reached the disk;
    // only a file that could not be read whole may have held a newer version still.
    const bool behind = fromCopy && !lostNewest && recovery.fileReadWhole;
    if (behind)
        recovery.behind.push_back(key);
    else if (lostNewest || fromCopy)
        recovery.older.push_back(key);
    if (winner->source != Source::File && !behind)
        recovery.fileSound = false;
    recovery.rows.insert_or_assign(key, Restored{winner->row, winner->source});
}

/// The store's rows, first as SQLite returns them and then page by page with its log; whether both got to
/// the end.
bool readStore(const std::filesystem::path& file, Source rows, Source pages, Source log,
               std::vector<Candidate>& into, bool asItStands = false, bool* outOfTime = nullptr) {
    const bool rowsWhole = readRows(file, rows, into, asItStands, outOfTime);
    const bool pagesWhole = readPages(file, pages, log, into);
    return rowsWhole && pagesWhole;
}

} // namespace

std::string_view nameOf(Source source) {
    switch (source) {
    case Source::File:
        return "the file";
    case Source::Log:
        return "the file's log";
    case Source::FilePages:
        return "the file's pages";
    case Source::Leftover:
        return "a rebuild that was cut short";
    case Source::Copy:
        return "the last good copy";
    case Source::CopyPages:
        return "the last good copy's pages";
    }
    return "";
}

std::vector<std::string> Recovery::from(Source source) const {
    std::vector<std::string> keys;
    for (const auto& [key, restored] : rows) {
        if (restored.source == source)
            keys.push_back(key);
    }
    return keys;
}

std::string keyList(const std::vector<std::string>& keys) {
    if (keys.empty())
        return "nothing";
    std::string list;
    for (std::size_t index = 0; index < std::min(keys.size(), kKeysNamed); ++index) {
        list += list.empty() ? "" : ", ";
        // A key that damage made may hold any bytes, which go to a terminal only as the text of their codes.
        for (const char byte : keys[index]) {
            const auto code = static_cast<unsigned char>(byte);
            if (code >= ' ' && code < 0x7f && code != '\\') {
                list += byte;
            } else {
                constexpr std::string_view kDigits = "0123456789abcdef";
                list += {'\\', 'x', kDigits[code >> 4U], kDigits[code & 0xfU]};
            }
        }
    }
    if (keys.size() > kKeysNamed)
        list += " and " + std::to_string(keys.size() - kKeysNamed) + " more";
    return list;
}

void writeLastGoodCopy(Database& source, const std::filesystem::path& copy, const RecordCheck& check) {
    const std::filesystem::path draft = copy.string() + ".draft";
    try {
        source.limitTo(ReadBudget{});
        try {
            source.checkStructure();
        } catch (...) {
            source.liftLimit();
            throw;
        }
        source.liftLimit();
        source.copyTo(draft);
        // What the copy holds is what a recovery will trust.
        Database(draft, Database::Access::Unchanging)
            .query("SELECT rowid, * FROM prefs", {}, [&](const SqlRow& row) {
                SavedRow saved = SavedRow::of(row);
                const RowState state = stateOf(saved);
                if (!checksOut({.row = std::move(saved), .state = state}, check))
                    throw DatabaseError(
                        draft.string() + ": the entry " + row.text("key") + " does not check out", true);
            });
        syncAndRename(draft, copy);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
}

Recovery recover(const SavePlaces& places, const RecordCheck& check) {
    std::vector<Candidate> candidates;
    Recovery recovery;
    // What is no file, or may not be read, is said as what it is: nothing says that it is damaged.
    for (const std::filesystem::path& each :
         {places.file, std::filesystem::path(places.file.string() + "-wal")}) {
        if (const auto why = unusableBecause(each); why && !recovery.unreadable)
            recovery.unreadable = each.filename().string() + " " + *why;
    }
    recovery.fileReadWhole = readStore(places.file, Source::File, Source::FilePages, Source::Log, candidates,
                                       places.fileAsItStands, &recovery.outOfTime) &&
                             !recovery.unreadable;
    bool copyOutOfTime = false;
    const std::size_t beforeCopy = candidates.size();
    if (!readRows(places.copy, Source::Copy, candidates, false, &copyOutOfTime)) {
        readPages(places.copy, Source::CopyPages, Source::CopyPages, candidates);
        recovery.copyDamaged = !copyOutOfTime;
    }
    recovery.copyDamaged =
        recovery.copyDamaged ||
        std::any_of(candidates.begin() + static_cast<std::ptrdiff_t>(beforeCopy), candidates.end(),
                    [&check](const Candidate& version) { return !checksOut(version, check); });
    // A file that holds nothing says nothing of what the copy no longer holds whole.
    if (recovery.copyDamaged && fileSize(places.file).value_or(0) == 0 &&
        !isFile(places.file.string() + "-wal"))
        recovery.fileReadWhole = false;
    for (const std::filesystem::path& leftover : places.leftovers)
        readStore(leftover, Source::Leftover, Source::Leftover, Source::Leftover, candidates);
    if (!places.replacement.empty()) {
        std::vector<Candidate> copies;
        readStore(places.replacement, Source::Leftover, Source::Leftover, Source::Leftover, copies);
        for (Candidate& version : copies) {
            if (!checksOut(version, check))
                continue;
            // Where a version stands in the replacement says nothing of what the game saved last.
            version.place.reset();
            candidates.push_back(std::move(version));
        }
    }

    recovery.fileSound = recovery.fileReadWhole;
    std::map<std::string, std::vector<Candidate>, std::less<>> byKey;
    std::set<SaveMark> soundSaves;
    for (Candidate& candidate : candidates) {
        if (candidate.state == RowState::Sound) {
            recovery.lastSequence = std::max(recovery.lastSequence, *candidate.row.sequence);
            soundSaves.emplace(*candidate.row.sequence, *candidate.row.checksum);
        }
        std::string key = candidate.row.key;
        byKey[std::move(key)].push_back(std::move(candidate));
    }
    for (auto& [key, versions] : byKey)
        choose(recovery, key, versions, check, soundSaves);
    if (!recovery.lost.empty() || !recovery.older.empty())
        recovery.fileSound = false;
    return recovery;
}

} // namespace tavorin::platform
