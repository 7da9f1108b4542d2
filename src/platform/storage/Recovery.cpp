#include "platform/storage/Recovery.h"

#include "platform/storage/Files.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <set>
#include <utility>

namespace tavorin::platform {
namespace {

struct Candidate {
    SavedRow row;
    RowState state = RowState::Unchecked;
    Source source = Source::File;
};

/// Rows with a sequence are newer than every row from before rows were checked, which only their rowids
/// order.
std::pair<int, std::int64_t> order(const SavedRow& row) {
    return row.sequence ? std::pair{1, *row.sequence} : std::pair{0, row.rowid};
}

bool newer(const Candidate& first, const Candidate& second) {
    return order(first.row) > order(second.row) ||
           (order(first.row) == order(second.row) && first.source < second.source);
}

/// Every row, through one kind of access. Throws DatabaseError.
std::vector<Candidate> rowsThrough(const std::filesystem::path& file, Database::Access access,
                                   Source source) {
    Database database(file, access);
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
        rows.push_back({std::move(saved), state, source});
    });
    return rows;
}

/// The rows that SQLite returns; whether it got through all of them.
bool readRows(const std::filesystem::path& file, Source source, std::vector<Candidate>& into) {
    const std::filesystem::path logFile = file.string() + "-wal";
    // A file that is not there, or was never written, holds nothing to lose.
    if (fileSize(file).value_or(0) == 0 && !isFile(logFile))
        return true;
    // Without a log, nothing has to be locked or written beside the file to read it. With one, a file that
    // cannot be opened for want of room beside it is read as it stands, and its log page by page.
    using Access = Database::Access;
    const std::vector<Access> ways =
        isFile(logFile) ? std::vector{Access::Read, Access::Unchanging} : std::vector{Access::Unchanging};
    for (const Access access : ways) {
        try {
            std::ranges::move(rowsThrough(file, access, source), std::back_inserter(into));
            return true;
        } catch (const DatabaseError& error) {
            // The pages give what SQLite could not reach.
            if (error.damaged())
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
    for (FoundRow& row : found.rows)
        into.push_back({std::move(row.row), row.state, row.place.has_value() ? log : pages});
    return !found.cutShort && content.size() < budget.bytes && logContent.size() < budget.bytes;
}

/// A row whose checksum passes is what the game saved; one from before rows were checked is trusted when
/// it reads as its record.
bool checksOut(const Candidate& version, const RecordCheck& check) {
    return version.state == RowState::Sound ||
           (version.state == RowState::Unchecked && check(version.row.key, version.row.value));
}

void choose(Recovery& recovery, const std::string& key, std::vector<Candidate>& versions,
            const RecordCheck& check) {
    std::ranges::stable_sort(versions, newer);
    const auto sound = [&check](const Candidate& version) { return checksOut(version, check); };
    const auto winner = std::ranges::find_if(versions, sound);
    if (winner == versions.end()) {
        recovery.lost.push_back(key);
        return;
    }
    // A newer version that no longer checks out is lost; one of the same save is the winner's twin.
    const bool lostNewer = std::any_of(versions.begin(), winner, [&](const Candidate& version) {
        return order(version.row) != order(winner->row);
    });
    if (lostNewer || winner->source >= Source::Copy)
        recovery.older.push_back(key);
    const bool fileRowDamaged = std::ranges::any_of(versions, [&](const Candidate& version) {
        return version.source == Source::File && !sound(version);
    });
    if (winner->source != Source::File || fileRowDamaged)
        recovery.fileSound = false;
    recovery.rows.insert_or_assign(key, Restored{std::move(winner->row), winner->source});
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
    std::string list;
    for (const std::string& key : keys)
        list += (list.empty() ? "" : ", ") + key;
    return list.empty() ? "nothing" : list;
}

void writeLastGoodCopy(Database& source, const std::filesystem::path& copy, const RecordCheck& check) {
    const std::filesystem::path draft = copy.string() + ".draft";
    try {
        source.checkStructure();
        source.copyTo(draft);
        // What the copy holds is what a recovery will trust.
        Database(draft, Database::Access::Unchanging)
            .query("SELECT rowid, * FROM prefs", {}, [&](const SqlRow& row) {
                SavedRow saved = SavedRow::of(row);
                const RowState state = stateOf(saved);
                if (!checksOut({std::move(saved), state}, check))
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

Recovery recover(const std::filesystem::path& file, const std::filesystem::path& copy,
                 const RecordCheck& check) {
    std::vector<Candidate> candidates;
    const bool rowsWhole = readRows(file, Source::File, candidates);
    const bool pagesWhole = readPages(file, Source::FilePages, Source::Log, candidates);
    if (!readRows(copy, Source::Copy, candidates))
        readPages(copy, Source::CopyPages, Source::CopyPages, candidates);

    Recovery recovery;
    recovery.fileReadWhole = rowsWhole && pagesWhole;
    recovery.fileSound = recovery.fileReadWhole;
    std::map<std::string, std::vector<Candidate>, std::less<>> byKey;
    for (Candidate& candidate : candidates) {
        if (candidate.state == RowState::Sound)
            recovery.lastSequence = std::max(recovery.lastSequence, *candidate.row.sequence);
        std::string key = candidate.row.key;
        byKey[std::move(key)].push_back(std::move(candidate));
    }
    for (auto& [key, versions] : byKey)
        choose(recovery, key, versions, check);
    if (!recovery.lost.empty() || !recovery.older.empty())
        recovery.fileSound = false;
    return recovery;
}

} // namespace tavorin::platform
