#include "platform/storage/Preferences.h"

#include "platform/storage/Files.h"

#include <algorithm>
#include <new>
#include <sstream>
#include <utility>

namespace tavorin::platform {
namespace {

namespace fs = std::filesystem;

/// Another program that is only looking at the file locks it for a moment.
constexpr std::chrono::milliseconds kOpeningPatience{5000};
/// The copy's own thread may wait for a checkpoint without a frame noticing.
constexpr std::chrono::milliseconds kCopyPatience{1000};

std::vector<std::string> readLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream text(readFile(file).value_or(""));
    for (std::string line; std::getline(text, line);) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

bool acceptEverything(std::string_view /*key*/, const SqlValue& /*value*/) {
    return true;
}

void writeRows(Database& database, const std::vector<SavedRow>& rows) {
    database.transaction([&] {
        for (const SavedRow& row : rows)
            writeSavedRow(database, row);
    });
}

/// The keys, a line each, for the next start; nothing when it cannot be written.
bool writeNote(const fs::path& note, const std::vector<std::string>& keys) {
    std::string lines;
    for (const std::string& key : keys)
        lines += key + '\n';
    try {
        replaceFile(note, lines);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

/// Writes on a thread of its own, through a connection of its own; what it cannot write is noted at once,
/// since a game in the background may be ended before a frame hears of it.
std::optional<std::string> writeAside(const fs::path& file, const fs::path& note,
                                      const std::vector<SavedRow>& rows, std::chrono::milliseconds patience) {
    try {
        Database database(file, Database::Access::Create);
        database.setBusyTimeout(patience);
        writeRows(database, rows);
        return std::nullopt;
    } catch (const DatabaseError& error) {
        std::vector<std::string> keys(rows.size());
        std::ranges::transform(rows, keys.begin(), &SavedRow::key);
        writeNote(note, keys);
        return error.what();
    }
}

} // namespace

Preferences::Preferences(const fs::path& file, RecordCheck check)
    : mFile(file), mCheck(check ? std::move(check) : acceptEverything) {
    if (inMemory()) {
        connect();
        write();
        return;
    }
    mUnsavedInLastRun = readLines(unsavedFile());
    try {
        withRoom([this] { start(); });
    } catch (const std::exception& error) {
        workWithoutFile(error);
        return;
    }
    // The note has done its work once the store is open; it stays while the file cannot be used.
    std::error_code ignored;
    fs::remove(unsavedFile(), ignored);
    renewCopy();
}

void Preferences::workWithoutFile(const std::exception& error) {
    mDatabase.reset();
    mOpenFailure = error.what();
    const auto* databaseError = dynamic_cast<const DatabaseError*>(&error);
    mOutOfSpace = mOutOfSpace || (databaseError && databaseError->full());
    if (!mRecovery) {
        try {
            mRecovery = recover(mFile, copyFile(), mCheck);
        } catch (const std::exception&) {
            mRecovery.emplace();
        }
    }
    mEntries.clear();
    for (const auto& [key, restored] : mRecovery->rows)
        mEntries.insert_or_assign(key, restored.row.value);
    mLastSequence = std::max(mLastSequence, mRecovery->lastSequence);
    // A file from which nothing is missing or older has lost nothing; the failure to open it is told apart.
    if (!mRecovery->incomplete())
        mRecovery.reset();
}

void Preferences::connect() {
    mDatabase.emplace(mFile, Database::Access::Create);
    mDatabase->setBusyTimeout(kOpeningPatience);
}

void Preferences::start() {
    std::optional<Recovery> found;
    try {
        connect();
        mDatabase->checkStructure();
        // Before anything is written: a write to a log that SQLite reads only in part would overwrite the
        // rest.
        found = recover(mFile, copyFile(), mCheck);
    } catch (const DatabaseError& error) {
        if (!error.damaged())
            throw;
    } catch (const std::bad_alloc&) {
        // A file made to cost more than there is to give is damaged like any other.
    }
    if (found && found->fileSound) {
        write();
        for (auto& [key, restored] : found->rows)
            mEntries.insert_or_assign(key, std::move(restored.row.value));
        mLastSequence = std::max(mLastSequence, found->lastSequence);
        return;
    }
    if (!found)
        found = recover(mFile, copyFile(), mCheck);
    rebuild(std::move(*found));
}

void Preferences::write() {
    // A commit is then one append without a wait for the disk: cheap enough to happen inside a frame.
    mDatabase->execute("PRAGMA journal_mode = WAL");
    mDatabase->execute("PRAGMA synchronous = NORMAL");
    createSavedRowTable(*mDatabase);
    // A store from before rows were checked gains the columns; its rows gain their values when next saved.
    bool checked = false;
    mDatabase->query("SELECT name FROM pragma_table_info('prefs') WHERE name = 'sum'", {},
                     [&checked](const SqlRow&) { checked = true; });
    if (!checked) {
        mDatabase->transaction([this] {
            mDatabase->execute("ALTER TABLE prefs ADD COLUMN seq INTEGER");
            mDatabase->execute("ALTER TABLE prefs ADD COLUMN sum INTEGER");
        });
    }
    // A frame must not wait like that; a save that finds the file locked is tried again on a later frame.
    mDatabase->setBusyTimeout({});
    keepReserve();
}

void Preferences::rebuild(Recovery recovery) {
    // The damaged file and its log are moved aside as they are.
    if (mDatabase)
        mDatabase->leaveLogOnClose();
    mDatabase.reset();
    mRecovery = std::move(recovery);
    mLastSequence = std::max(mLastSequence, mRecovery->lastSequence);
    if (fileSize(mFile).value_or(0) > 0 || isFile(mFile.string() + "-wal"))
        mMovedAside = moveAside(mFile, ".damaged", {"-wal", "-shm"});
    connect();
    write();
    for (const auto& [key, restored] : mRecovery->rows)
        set(key, restored.row.value);
    try {
        flush();
    } catch (const DatabaseError&) {
        // Pending still, and tried again on the following frames.
    }
}

void Preferences::reopen() {
    std::map<std::string, SqlValue, std::less<>> entries = std::move(mEntries);
    std::set<std::string, std::less<>> pending = std::move(mPending);
    std::optional<Recovery> before = std::move(mRecovery);
    const auto restore = [&] {
        mDatabase.reset();
        mEntries = std::move(entries);
        mPending = std::move(pending);
        mRecovery = std::move(before);
    };
    mEntries.clear();
    mPending.clear();
    try {
        start();
    } catch (const DatabaseError&) {
        restore();
        throw;
    } catch (const std::exception& error) {
        restore();
        throw DatabaseError(error.what(), false);
    }
    mOpenFailure.reset();
    if (before)
        mRecovery = std::move(before);
    // What the game holds is newer than anything in the file.
    for (auto& [key, value] : entries)
        set(key, std::move(value));
}

Preferences::~Preferences() {
    if (mCopying.valid())
        mCopying.wait();
    if (mLeaving)
        mLeaving->result.wait();
}

bool Preferences::has(std::string_view key) const {
    return mEntries.contains(key);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto entry = mEntries.find(key);
    const auto* number = entry == mEntries.end() ? nullptr : std::get_if<std::int64_t>(&entry->second);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto entry = mEntries.find(key);
    if (entry == mEntries.end())
        return std::string(fallback);
    const auto* text = std::get_if<std::string>(&entry->second);
    return text ? *text : std::to_string(std::get<std::int64_t>(entry->second));
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, std::int64_t{value});
}

void Preferences::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Preferences::set(std::string_view key, SqlValue value) {
    mEntries.insert_or_assign(std::string(key), std::move(value));
    mPending.emplace(key);
}

void Preferences::flush() {
    if (mPending.empty())
        return;
    if (mLeaving) {
        // The rows that the trip to the background is writing must not land after newer ones.
        if (!backgroundResult()) {
            mUntilRetry = mRetryWait;
            return;
        }
    }
    try {
        if (!mDatabase)
            reopen();
        withRoom([this] {
            // Every try takes a sequence of its own, so that no two saves share one, even when one failed.
            const std::int64_t sequence = ++mLastSequence;
            std::vector<SavedRow> rows;
            for (const std::string& key : mPending)
                rows.push_back(SavedRow::written(key, mEntries.at(key), sequence));
            writeRows(*mDatabase, rows);
        });
    } catch (const DatabaseError& error) {
        failed(error);
        throw;
    }
    mPending.clear();
    mRetryWait = kFirstRetry;
    mChangedSinceCopy = true;
    // What a quit or a trip to the background could not write has reached the file after all.
    if (std::exchange(mUnsavedNoted, false)) {
        std::error_code ignored;
        fs::remove(unsavedFile(), ignored);
    }
}

void Preferences::failed(const DatabaseError& error) {
    mUntilRetry = mRetryWait;
    mRetryWait = std::min(mRetryWait * 2, kLongestRetry);
    if (error.full())
        mOutOfSpace = true;
}

void Preferences::tick(double elapsed) {
    mSinceCopy += elapsed;
    mUntilRetry -= elapsed;
    if (!mPending.empty() && mUntilRetry <= 0) {
        try {
            flush();
        } catch (const DatabaseError&) {
            // Pending still, and tried again after a longer wait.
        }
    }
    finishCopy();
    if (mChangedSinceCopy && mSinceCopy >= kCopyInterval) {
        keepReserve();
        startCopy();
    }
}

std::optional<std::string> Preferences::flushWithin(std::chrono::milliseconds patience) {
    std::optional<std::string> failure;
    try {
        if (mDatabase)
            mDatabase->setBusyTimeout(patience);
        flush();
    } catch (const DatabaseError& error) {
        failure = error.what();
    }
    if (mDatabase)
        mDatabase->setBusyTimeout({});
    if (!failure && !mPending.empty())
        failure = mOpenFailure.value_or("the file is busy");
    return failure;
}

std::string Unsaved::message() const {
    return "cannot save " + keyList(keys) + ": " + reason;
}

void Preferences::noteUnsaved(const std::vector<std::string>& keys) {
    // The caller says it on stderr all the same.
    if (!keys.empty() && !inMemory() && writeNote(unsavedFile(), keys))
        mUnsavedNoted = true;
}

Unsaved Preferences::flushBeforeQuit(std::chrono::milliseconds patience) {
    if (mLeaving)
        mLeaving->result.wait();
    backgroundResult();
    Unsaved unsaved{.reason = flushWithin(patience).value_or("")};
    unsaved.keys.assign(mPending.begin(), mPending.end());
    noteUnsaved(unsaved.keys);
    return unsaved;
}

void Preferences::flushInBackground(std::chrono::milliseconds patience) {
    if (mLeaving || !flushWithin({}))
        return;
    // A file that cannot be opened will not open by waiting: the next start hears what is missing.
    if (!mDatabase) {
        noteUnsaved({mPending.begin(), mPending.end()});
        return;
    }
    // A lock, or a disk with no room, keeps the rows out now: a thread of its own waits for them to pass.
    Leaving leaving;
    const std::int64_t sequence = ++mLastSequence;
    for (const std::string& key : mPending)
        leaving.rows.push_back(SavedRow::written(key, mEntries.at(key), sequence));
    leaving.result = std::async(std::launch::async, writeAside, mFile, unsavedFile(), leaving.rows, patience);
    mLeaving = std::move(leaving);
}

std::optional<Unsaved> Preferences::backgroundResult() {
    if (!mLeaving || mLeaving->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    Leaving leaving = std::move(*mLeaving);
    mLeaving.reset();
    Unsaved unsaved{.reason = leaving.result.get().value_or("")};
    for (const SavedRow& row : leaving.rows) {
        if (unsaved.reason.empty()) {
            // Written, unless it has changed since.
            if (mEntries.at(row.key) == row.value)
                mPending.erase(row.key);
        } else if (mPending.contains(row.key)) {
            unsaved.keys.push_back(row.key);
        }
    }
    if (unsaved.reason.empty())
        mChangedSinceCopy = true;
    else
        mUnsavedNoted = true;
    return unsaved;
}

std::vector<std::string> Preferences::lossReport() const {
    std::vector<std::string> lines;
    if (mOpenFailure)
        lines.push_back("cannot open the saved state, so nothing can be saved until it opens: " +
                        *mOpenFailure);
    if (mRecovery) {
        lines.push_back(
            mMovedAside ? "the saved state did not check out and has been moved to " + mMovedAside->string()
            : mOpenFailure ? std::string("the saved state was read as it stands, without opening it")
                           : std::string("the saved state was missing or empty"));
        for (const Source source :
             {Source::File, Source::Log, Source::FilePages, Source::Copy, Source::CopyPages}) {
            if (const auto keys = mRecovery->from(source); !keys.empty())
                lines.push_back("restored from " + std::string(nameOf(source)) + ": " + keyList(keys));
        }
        if (!mRecovery->older.empty())
            lines.push_back("older than their last save: " + keyList(mRecovery->older));
        if (!mRecovery->lost.empty())
            lines.push_back("damaged in every version, so started anew: " + keyList(mRecovery->lost));
        if (!mRecovery->fileReadWhole)
            lines.emplace_back("the file could not be read whole, so anything else may be missing or older");
    }
    if (!mUnsavedInLastRun.empty())
        lines.push_back("the last run could not save " + keyList(mUnsavedInLastRun));
    return lines;
}

void Preferences::keepReserve() {
    if (inMemory() || isFile(reserveFile()))
        return;
    // Taken back only once it leaves room for as much again.
    std::error_code unknown;
    if (fs::space(mFile.parent_path().empty() ? "." : mFile.parent_path(), unknown).available <
            2 * kReserveBytes ||
        unknown)
        return;
    try {
        reserveSpace(reserveFile(), kReserveBytes);
        mOutOfSpace = false;
    } catch (const std::system_error&) {
        // Tried again with the next copy.
    }
}

void Preferences::withRoom(const std::function<void()>& work) {
    try {
        work();
    } catch (const DatabaseError& error) {
        // The reserve is there for this: with it given up, the work finds room, and the player can free some
        // before the next save needs it.
        if (!error.full() || !giveUpReserve())
            throw;
        mOutOfSpace = true;
        work();
    }
}

bool Preferences::giveUpReserve() {
    if (inMemory() || !isFile(reserveFile()))
        return false;
    try {
        removeFile(reserveFile());
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool Preferences::copyMayStart() {
    // A copy is only good when all that the game holds is in the file, and the file is sound.
    if (inMemory() || !mDatabase || !mPending.empty() || mCopying.valid() || mLeaving)
        return false;
    mSinceCopy = 0;
    mChangedSinceCopy = false;
    return true;
}

void Preferences::renewCopy() {
    if (!copyMayStart())
        return;
    try {
        writeLastGoodCopy(*mDatabase, copyFile(), mCheck);
    } catch (const std::exception&) {
        // The older copy stays, and the next change tries again in a minute.
    }
}

void Preferences::startCopy() {
    if (!copyMayStart())
        return;
    mCopying = std::async(std::launch::async, [file = mFile, copy = copyFile(), check = mCheck] {
        Database source(file, Database::Access::Read);
        source.setBusyTimeout(kCopyPatience);
        writeLastGoodCopy(source, copy, check);
    });
}

void Preferences::finishCopy() {
    if (!mCopying.valid() || mCopying.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    try {
        mCopying.get();
    } catch (const std::exception&) {
        // The older copy stays, and the next change tries again in a minute.
        mChangedSinceCopy = true;
    }
}

} // namespace tavorin::platform
