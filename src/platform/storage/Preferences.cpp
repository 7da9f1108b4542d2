#include "platform/storage/Preferences.h"

#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tavorin::platform {
namespace {

namespace fs = std::filesystem;

/// The copy's own thread may wait for a checkpoint without a frame noticing.
constexpr std::chrono::milliseconds kCopyPatience{1000};

bool acceptEverything(std::string_view /*key*/, const SqlValue& /*value*/) {
    return true;
}

/// A save kept out by a lock, by the clock or by a full disk goes through once that has passed; any other
/// failure is told as saves refused.
bool refuses(DatabaseFault fault) {
    return fault == DatabaseFault::Other || fault == DatabaseFault::Damaged;
}

std::optional<fs::path> reserveOf(const fs::path& file) {
    if (file == Database::kInMemory)
        return std::nullopt;
    return file.string() + ".reserve";
}

} // namespace

Preferences::Preferences(const fs::path& file, RecordCheck check, Reserve::Room room)
    : mDoor(file, check ? std::move(check) : acceptEverything), mReserve(reserveOf(file), std::move(room)) {
    open();
    if (mDoor.isOpen())
        renewCopy();
}

Preferences::Preferences(Preferences&&) noexcept = default;

Preferences::~Preferences() {
    if (mCopying.valid())
        mCopying.wait();
}

bool Preferences::open() {
    const bool found = mDoor.open([this](const std::function<void()>& work) { withRoom(work); });
    if (mDoor.isOpen()) {
        mReserve.keep();
        if (mDoor.database().readOnly())
            mRefused = mDoor.path().string() + " may not be written";
    } else if (mDoor.openFault() == DatabaseFault::Full) {
        mReserve.ranOutOfRoom();
    } else if (refuses(mDoor.openFault())) {
        mRefused = mDoor.openFailure();
    }
    // What was found, whether the file opened or not: a file that cannot be opened is read as it stands.
    const Recovery& gathered = mDoor.found();
    mEntries.clear();
    for (const auto& [key, restored] : gathered.rows)
        mEntries.insert_or_assign(key, restored.row.value);
    mRead = mEntries;
    mLastSequence = std::max(mLastSequence, gathered.lastSequence);
    return found;
}

void Preferences::openLate() {
    const Entries held = mEntries;
    const Entries read = mRead;
    // Checked, recovered, noted and told as at the start.
    const bool found = open();
    if (!mDoor.isOpen()) {
        mEntries = held;
        mRead = read;
        throw DatabaseError(mDoor.openFailure().value_or("the file cannot be opened"),
                            mReserve.outOfRoom() ? DatabaseFault::Full : DatabaseFault::Other);
    }
    if (found && mLateReporter)
        mLateReporter(lossReport());
    // A record that the file holds newer than the one read goes to its owner, which takes in the player's
    // changes made meanwhile.
    // What an owner sets meanwhile, a record that does not read kept aside, is the merge's too.
    std::set<std::string, std::less<>>& merged = mMerged.emplace();
    for (const auto& [key, merge] : mMerges) {
        const auto file = mEntries.find(key);
        const auto before = read.find(key);
        const auto now = held.find(key);
        if (file == mEntries.end() || (before != read.end() && before->second == file->second))
            continue;
        SqlValue value = merge(file->second, now == held.end() ? nullptr : &now->second);
        if (value == file->second)
            mPending.erase(key);
        else
            mPending.insert(key);
        file->second = std::move(value);
        merged.insert(key);
    }
    // Of the rest, the player's own changes made meanwhile win; every other entry keeps its newest sound
    // version, wherever that is. A value written back as it was read is no change.
    for (auto key = mPending.begin(); key != mPending.end();) {
        const auto before = read.find(*key);
        if (merged.contains(*key)) {
            ++key;
            continue;
        }
        if (before != read.end() && before->second == held.at(*key) && mEntries.contains(*key)) {
            key = mPending.erase(key);
            continue;
        }
        mEntries.insert_or_assign(*key, held.at(*key));
        ++key;
    }
    mMerged.reset();
    if (mAfterLateMerges)
        mAfterLateMerges();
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

void Preferences::mergeAtLateOpen(std::string key, LateMerge merge) {
    mMerges.insert_or_assign(std::move(key), std::move(merge));
}

void Preferences::set(std::string_view key, SqlValue value) {
    mEntries.insert_or_assign(std::string(key), std::move(value));
    mPending.emplace(key);
    if (mMerged)
        mMerged->emplace(key);
}

std::vector<SavedRow> Preferences::takePending() {
    // Every try takes a sequence of its own, so that no two saves share one, even when one failed.
    const std::int64_t sequence = ++mLastSequence;
    std::vector<SavedRow> save;
    for (const std::string& key : mPending)
        save.push_back(SavedRow::written(key, mEntries.at(key), sequence));
    return save;
}

void Preferences::write(const std::vector<SavedRow>& save) {
    mDoor.database().setBusyTimeout(patienceLeft());
    writeSavedRows(mDoor.database(), save);
}

std::chrono::milliseconds Preferences::patienceLeft() const {
    if (!mWaitUntil)
        return {};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(*mWaitUntil - BackgroundWriter::Clock::now());
    return std::max(left, std::chrono::milliseconds::zero());
}

void Preferences::flush(Durability durability) {
    if (mPending.empty())
        return;
    mPendingDue = std::min(mPendingDue, durability);
    settleBackground();
    if (mBackground) {
        // Its rows must not land after newer ones.
        mUntilRetry = mRetryWait;
        throw DatabaseError("an earlier save still waits for the file", DatabaseFault::Busy);
    }
    try {
        if (!mDoor.isOpen()) {
            // No frame waits for a lock that kept the file closed; a quit waits only what is left of its
            // patience.
            mDoor.waitForLocksUntil(mWaitUntil.value_or(BackgroundWriter::Clock::now()));
            openLate();
        }
        withRoom([this] {
            const CommitsDue due(mPendingDue);
            write(takePending());
        });
    } catch (const DatabaseError& error) {
        failed(error);
        throw;
    }
    mPending.clear();
    mPendingDue = Durability::WhenConvenient;
    mRetryWait = kFirstRetry;
    mChangedSinceCopy = true;
    mRefused.reset();
    // What a quit or a trip to the background could not write has reached the file after all.
    if (std::exchange(mUnsavedNoted, false))
        mDoor.unsavedWritten();
}

void Preferences::failed(const DatabaseError& error) {
    mUntilRetry = mRetryWait;
    mRetryWait = std::min(mRetryWait * 2, kLongestRetry);
    // A late open fails for what kept the file closed.
    const DatabaseFault fault = mDoor.isOpen() ? error.fault() : mDoor.openFault();
    if (fault == DatabaseFault::Full)
        mReserve.ranOutOfRoom();
    else if (refuses(fault))
        mRefused = error.what();
}

void Preferences::tick(double elapsed) {
    mSinceCopy += elapsed;
    mUntilRetry -= elapsed;
    settleBackground();
    if (!mPending.empty() && mUntilRetry <= 0) {
        try {
            flush();
        } catch (const DatabaseError&) {
            // Pending still, and tried again after a longer wait.
        }
    }
    finishCopy();
    if (mChangedSinceCopy && mSinceCopy >= kCopyInterval) {
        mReserve.keep();
        startCopy();
    }
}

std::optional<std::string> Preferences::flushWithin(std::chrono::steady_clock::time_point deadline) {
    std::optional<std::string> failure;
    mWaitUntil = deadline;
    try {
        flush();
    } catch (const DatabaseError& error) {
        failure = error.what();
    }
    mWaitUntil.reset();
    if (mDoor.isOpen())
        mDoor.database().setBusyTimeout({});
    if (!failure && !mPending.empty())
        failure = mDoor.openFailure().value_or("the file is busy");
    return failure;
}

std::string Unsaved::message() const {
    return "cannot save " + keyList(keys) + ": " + reason;
}

void Preferences::toldOfLosses() {
    // The last run's unsaved note stays where this run has not written one of its own.
    mDoor.toldOfLosses(mUnsavedNoted || mBackground);
}

void Preferences::noteUnsaved(const std::vector<std::string>& keys) {
    // The caller says it on stderr all the same.
    if (mDoor.noteUnsaved(keys))
        mUnsavedNoted = true;
}

Unsaved Preferences::flushBeforeQuit(std::chrono::milliseconds patience) {
    const auto deadline = BackgroundWriter::Clock::now() + patience;
    std::string reason;
    if (mBackground) {
        // Behind what it holds, within the quit's own patience.
        if (!mPending.empty() && mBackground->add(takePending()))
            mPending.clear();
        mBackground->holdTo(deadline);
        mBackground->wait();
        settleBackground();
        reason = mBackgroundResult ? mBackgroundResult->reason : "";
    }
    Unsaved unsaved{.reason = flushWithin(deadline).value_or(reason)};
    unsaved.keys.assign(mPending.begin(), mPending.end());
    if (unsaved.keys.empty())
        unsaved.reason.clear();
    noteUnsaved(unsaved.keys);
    return unsaved;
}

void Preferences::flushInBackground(std::chrono::milliseconds patience) {
    const auto deadline = BackgroundWriter::Clock::now() + patience;
    settleBackground();
    if (mBackground) {
        // The new changes wait behind what it holds, and are noted with it at once.
        if (mPending.empty() || mBackground->add(takePending())) {
            mPending.clear();
            mBackground->holdTo(deadline);
            return;
        }
        // It ended just now.
        mBackground->wait();
        settleBackground();
    }
    if (!flushWithin(BackgroundWriter::Clock::now()))
        return;
    // A file that cannot be opened will not open by waiting: the next start hears what is missing.
    if (!mDoor.isOpen()) {
        noteUnsaved({mPending.begin(), mPending.end()});
        return;
    }
    // A lock, or a disk with no room, keeps the rows out now: a thread of its own waits for them to pass.
    mBackground =
        std::make_unique<BackgroundWriter>(mDoor.path(), mDoor.unsavedFile(), takePending(), deadline);
    mPending.clear();
}

std::optional<Unsaved> Preferences::settleBackground() {
    if (!mBackground || !mBackground->ended())
        return std::nullopt;
    const BackgroundWriter::Outcome outcome = mBackground->wait();
    mBackground.reset();
    Unsaved unsaved{.reason = outcome.reason};
    for (const SavedRow& row : outcome.unwritten) {
        // Written by the next flush, with what the game holds now.
        if (mPending.insert(row.key).second || std::ranges::find(unsaved.keys, row.key) == unsaved.keys.end())
            unsaved.keys.push_back(row.key);
    }
    if (outcome.unwritten.empty())
        mChangedSinceCopy = true;
    else
        mUnsavedNoted = true;
    mBackgroundResult = unsaved;
    return unsaved;
}

std::optional<Unsaved> Preferences::backgroundResult() {
    settleBackground();
    return std::exchange(mBackgroundResult, std::nullopt);
}

std::vector<std::string> Preferences::lossReport() const {
    std::vector<std::string> lines;
    if (mDoor.openFailure())
        lines.push_back("cannot open the saved state, so nothing can be saved until it opens: " +
                        *mDoor.openFailure());
    std::ranges::move(mDoor.lossReport(), std::back_inserter(lines));
    if (mRefused && !mDoor.openFailure())
        lines.push_back("saves are refused, since " + *mRefused);
    return lines;
}

void Preferences::withRoom(const std::function<void()>& work) {
    try {
        work();
    } catch (const DatabaseError& error) {
        // The reserve is there for this: with it given up, the work finds room, and the player can free some
        // before the next save needs it.
        if (!error.full())
            throw;
        mReserve.ranOutOfRoom();
        if (!mReserve.giveUp())
            throw;
        work();
    }
}

bool Preferences::copyMayStart() {
    // A copy is only good when all that the game holds is in the file, and the file is sound.
    if (mDoor.inMemory() || !mDoor.isOpen() || !mPending.empty() || mCopying.valid() || mBackground)
        return false;
    mSinceCopy = 0;
    mChangedSinceCopy = false;
    return true;
}

void Preferences::renewCopy() {
    if (!copyMayStart())
        return;
    try {
        writeLastGoodCopy(mDoor.database(), copyFile(), mDoor.check());
    } catch (const std::exception&) {
        // The older copy stays, and the next change tries again in a minute.
    }
}

void Preferences::startCopy() {
    if (!copyMayStart())
        return;
    mCopying =
        std::async(std::launch::async, [file = mDoor.path(), copy = copyFile(), check = mDoor.check()] {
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
