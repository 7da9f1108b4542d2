#include "platform/storage/Preferences.h"

#include "platform/storage/Files.h"

#include <algorithm>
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

} // namespace

Preferences::Preferences(const fs::path& file) : mFile(file) {
    if (!inMemory()) {
        mUnsavedInLastRun = readLines(unsavedFile());
        std::error_code ignored;
        fs::remove(unsavedFile(), ignored);
    }
    try {
        open();
    } catch (const DatabaseError& error) {
        if (!error.damaged() || inMemory())
            throw;
        // The damaged file and its log are moved aside as they are.
        if (mDatabase)
            mDatabase->leaveLogOnClose();
        mDatabase.reset();
        mEntries.clear();
        mMovedAside = moveAside(file, ".damaged", {"-wal", "-shm"});
        open();
        restore(recover(*mMovedAside, copyFile()));
    }
    // A file cut to nothing, or lost, opens as a new one.
    if (mEntries.empty() && !inMemory()) {
        if (Recovery copied = recover({}, copyFile()); !copied.rows.empty())
            restore(std::move(copied));
    }
    renewCopy();
}

void Preferences::open() {
    mDatabase.emplace(mFile, Database::Access::Create);
    mDatabase->setBusyTimeout(kOpeningPatience);
    // A commit is then one append without a wait for the disk: cheap enough to happen inside a frame.
    mDatabase->execute("PRAGMA journal_mode = WAL");
    mDatabase->execute("PRAGMA synchronous = NORMAL");
    mDatabase->execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
    mDatabase->checkStructure();
    mDatabase->query("SELECT * FROM prefs", {},
                     [this](const SqlRow& row) { mEntries[row.text("key")] = row.value("value"); });
    // A frame must not wait like that; a save that finds the file locked is tried again on a later frame.
    mDatabase->setBusyTimeout({});
}

void Preferences::restore(Recovery recovery) {
    for (const auto& [key, row] : recovery.rows)
        mEntries.insert_or_assign(key, row.value);
    try {
        // Each row keeps its rowid, so that the rows of this file stay comparable with a later copy's.
        mDatabase->transaction([&] {
            for (const auto& [key, row] : recovery.rows)
                mDatabase->execute("INSERT OR REPLACE INTO prefs (rowid, key, value) VALUES (?, ?, ?)",
                                   {row.rowid, key, row.value});
        });
    } catch (const DatabaseError&) {
        for (const auto& [key, row] : recovery.rows)
            mPending.insert(key);
    }
    mRecovery = std::move(recovery);
}

Preferences::~Preferences() {
    if (mCopying.valid())
        mCopying.wait();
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
    try {
        mDatabase->transaction([this] {
            for (const std::string& key : mPending)
                mDatabase->execute("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)",
                                   {key, mEntries[key]});
        });
    } catch (const DatabaseError&) {
        mUntilRetry = mRetryWait;
        mRetryWait = std::min(mRetryWait * 2, kLongestRetry);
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
    if (mChangedSinceCopy && mSinceCopy >= kCopyInterval)
        startCopy();
}

std::optional<std::string> Preferences::flushWithin(std::chrono::milliseconds patience) {
    std::optional<std::string> failure;
    try {
        mDatabase->setBusyTimeout(patience);
        flush();
    } catch (const DatabaseError& error) {
        failure = error.what();
    }
    mDatabase->setBusyTimeout({});
    return failure;
}

std::string Unsaved::message() const {
    return "cannot save " + keyList(keys) + ": " + reason;
}

Unsaved Preferences::flushBeforeQuit(std::chrono::milliseconds patience) {
    Unsaved unsaved{.reason = flushWithin(patience).value_or("")};
    unsaved.keys.assign(mPending.begin(), mPending.end());
    if (!unsaved.keys.empty() && !inMemory()) {
        std::string lines;
        for (const std::string& key : unsaved.keys)
            lines += key + '\n';
        try {
            replaceFile(unsavedFile(), lines);
            mUnsavedNoted = true;
        } catch (const std::system_error&) {
            // The caller says it on stderr all the same.
        }
    }
    return unsaved;
}

std::vector<std::string> Preferences::lossReport() const {
    std::vector<std::string> lines;
    if (mRecovery) {
        lines.push_back(mMovedAside
                            ? "the saved state was damaged and has been moved to " + mMovedAside->string()
                            : std::string("the saved state was missing or empty"));
        lines.push_back("restored from the damaged file: " + keyList(mRecovery->fromDamagedFile));
        lines.push_back("restored from the last good copy " + copyFile().string() + ": " +
                        keyList(mRecovery->fromCopy));
        if (mRecovery->incomplete())
            lines.emplace_back("anything else starts anew, and what came from the copy may be older");
    }
    if (!mUnsavedInLastRun.empty())
        lines.push_back("the last run could not save " + keyList(mUnsavedInLastRun));
    return lines;
}

bool Preferences::copyMayStart() {
    // A copy is only good when all that the game holds is in the file, and the file is sound.
    if (inMemory() || !mPending.empty() || mCopying.valid())
        return false;
    mSinceCopy = 0;
    mChangedSinceCopy = false;
    return true;
}

void Preferences::renewCopy() {
    if (!copyMayStart())
        return;
    try {
        writeLastGoodCopy(*mDatabase, copyFile());
    } catch (const std::exception&) {
        // The older copy stays, and the next change tries again in a minute.
    }
}

void Preferences::startCopy() {
    if (!copyMayStart())
        return;
    mCopying = std::async(std::launch::async, [file = mFile, copy = copyFile()] {
        Database source(file, Database::Access::Read);
        source.setBusyTimeout(kCopyPatience);
        writeLastGoodCopy(source, copy);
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
