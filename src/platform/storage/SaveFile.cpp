#include "platform/storage/SaveFile.h"

#include "platform/storage/Files.h"
#include "platform/storage/LogFrames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <new>
#include <system_error>
#include <thread>

namespace tavorin::platform {
namespace {

namespace fs = std::filesystem;

/// What SQLite keeps beside a database: its log, the log's index, and a rollback journal.
constexpr std::array<std::string_view, 3> kCompanions{"-wal", "-shm", "-journal"};

void removeWithCompanions(const fs::path& file) {
    for (const std::string_view ending : kCompanions)
        fs::remove(file.string().append(ending));
    fs::remove(file);
}

bool holdsAnything(const fs::path& file) {
    return fileSize(file).value_or(0) > 0 || isFile(file.string() + "-wal");
}

/// Larger than any store, so that no check of it gets to the end.
bool overBudget(const fs::path& file) {
    const ReadBudget budget;
    return fileSize(file).value_or(0) >= budget.bytes ||
           fileSize(file.string() + "-wal").value_or(0) >= budget.bytes;
}

DatabaseError failureOf(const std::system_error& error) {
    return {error.what(), meansNoRoom(error.code().value()) ? DatabaseFault::Full : DatabaseFault::Other};
}

bool unwritable(const fs::path& file) {
    return isFile(file) && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0;
}

/// Whether any program holds a lock on any byte of the file, this one among them. Only while no connection
/// of this process is open, since closing a descriptor of the file drops the locks that the process holds.
bool lockedByAny(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return errno != ENOENT;
    struct flock lock {
        .l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0, .l_pid = 0
    };
    const bool held = ::fcntl(descriptor, F_OFD_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
    ::close(descriptor);
    return held;
}

/// A run on a store that may not be written leaves SQLite's index of the log, and an empty log, as unwritable
/// as the store was, and they would refuse every save even once the store may be written again. Neither
/// holds anything that SQLite does not make anew, so they go where no program uses them: every connection
/// keeps a lock on the store, and on the index too unless it keeps the index to itself.
void mendLogAndIndex(const fs::path& file) {
    const fs::path index = file.string() + "-shm";
    const fs::path log = file.string() + "-wal";
    const bool staleIndex = unwritable(index);
    const bool staleLog = unwritable(log) && fileSize(log) == 0;
    if ((!staleIndex && !staleLog) || lockedByAny(file) || lockedByAny(index))
        return;
    std::error_code ignored;
    if (staleIndex)
        fs::remove(index, ignored);
    if (staleLog)
        fs::remove(log, ignored);
}

/// Waits, until the deadline at the most, for another program's lock that would keep a reader out, through a
/// connection of its own that reads nothing but the schema's first page. Only while no connection of this
/// process is open, for the same reason as above. Whatever else keeps the reader out is for the open to find.
void waitOutLocks(const fs::path& file, std::chrono::steady_clock::time_point deadline) {
    if (!isFile(file.string() + "-wal") || isLink(file))
        return;
    try {
        Database reader(file, Database::Access::Read);
        reader.setBusyTimeout(std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()));
        reader.query("SELECT 1 FROM sqlite_schema LIMIT 1", {}, [](const SqlRow&) {});
    } catch (const DatabaseError&) {
        // The open meets it again.
    }
}

/// What shows that a file and its log are being written: which files they are, their sizes and the times of
/// their last writes. A log that is missing or empty shows nothing, since the check's own connection may
/// make one; nor does the time of a change to a file's owner, which SQLite makes to a log that it opens.
struct Stamp {
    struct Of {
        ino_t inode = 0;
        off_t size = -1;
        std::int64_t modified = 0;
        bool operator==(const Of&) const = default;
    };
    std::array<Of, 2> files;
    bool operator==(const Stamp&) const = default;
};

std::int64_t nanoseconds(const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

Stamp stampOf(const fs::path& file) {
    Stamp stamp;
    const std::array<fs::path, 2> names{file, file.string() + "-wal"};
    for (std::size_t index = 0; index < names.size(); ++index) {
        struct stat status {};
        if (::stat(names[index].c_str(), &status) == 0 && (index == 0 || status.st_size > 0))
            stamp.files[index] = {status.st_ino, status.st_size, nanoseconds(status.st_mtim)};
    }
    return stamp;
}

/// A file written from its start by plain writes, as a copy made by hand is, holds less than its header
/// says until it is whole; a file too short to have a header may be the start of any.
bool shorterThanItsHeaderSays(const fs::path& file) {
    constexpr std::size_t kHeader = 100;
    const std::string header = readFile(file, kHeader).value_or("");
    if (header.size() < kHeader)
        return true;
    const auto number = [&header](std::size_t at, std::size_t width) {
        std::uint64_t value = 0;
        for (std::size_t index = at; index < at + width; ++index)
            value = value << 8U | static_cast<unsigned char>(header[index]);
        return value;
    };
    // The size in pages holds only where the header says that it is current: its change counter is the one
    // that the size was written with.
    const std::uint64_t pageSize = number(16, 2) == 1 ? 65536 : number(16, 2);
    if (number(92, 4) != number(24, 4))
        return false;
    return fileSize(file).value_or(0) < number(28, 4) * pageSize;
}

/// Whether the file was written less than the given time before now, by the times the system gave it. A time
/// ahead of the clock says nothing.
bool writtenWithin(const Stamp::Of& file, std::chrono::nanoseconds time) {
    timespec clock{};
    ::clock_gettime(CLOCK_REALTIME, &clock);
    const std::int64_t since = nanoseconds(clock) - file.modified;
    return file.size >= 0 && since >= 0 && since < time.count();
}

/// Whether plain writes are still filling the file or its log: one written within the given time that ends
/// before its last write does. That is a file that holds less than its header says, or a log that ends
/// inside a write.
bool beingFilled(const fs::path& file, const Stamp& now, std::chrono::nanoseconds still) {
    if (writtenWithin(now.files[0], still) && shorterThanItsHeaderSays(file))
        return true;
    const ReadBudget budget;
    return writtenWithin(now.files[1], still) &&
           endsInsideAWrite(readFile(file.string() + "-wal", budget.bytes).value_or(std::string()));
}

/// Waits until the file and its log have stood still for the given time, looking every tenth of a second;
/// whether they did before the deadline.
bool standStill(const fs::path& file, std::chrono::steady_clock::duration still,
                std::chrono::steady_clock::time_point deadline) {
    constexpr std::chrono::milliseconds kLook{100};
    Stamp stamp = stampOf(file);
    auto since = std::chrono::steady_clock::now();
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now - since >= still)
            return true;
        if (now + kLook > deadline)
            return false;
        std::this_thread::sleep_for(kLook);
        if (Stamp looked = stampOf(file); looked != stamp) {
            stamp = looked;
            since = std::chrono::steady_clock::now();
        }
    }
}

/// Whether a kept-aside name is the file itself: a second name for it, or, where the disk has no links, a
/// copy that no write has parted from it yet.
bool sameFile(const fs::path& file, const fs::path& aside) {
    std::error_code unknown;
    if (fs::equivalent(file, aside, unknown))
        return true;
    const ReadBudget budget;
    if (fileSize(file) != fileSize(aside) || fileSize(file).value_or(budget.bytes) >= budget.bytes)
        return false;
    const std::optional<std::string> content = readFile(file, budget.bytes);
    return content && content == readFile(aside, budget.bytes);
}

/// The winner as it is written: a row from before rows were checked gains a sequence of its own.
const SavedRow& sequenced(const std::string& key, Restored& restored, std::int64_t& lastSequence) {
    if (!restored.row.sequence)
        restored.row = SavedRow::written(key, restored.row.value, ++lastSequence);
    return restored.row;
}

} // namespace

SaveFile::SaveFile(fs::path file, RecordCheck check) : mFile(std::move(file)), mCheck(std::move(check)) {}

SaveFile::~SaveFile() = default;

void SaveFile::connect() {
    mendLogAndIndex(mFile);
    // A store that is away for a moment, moved or being restored, is not replaced by an empty one.
    mDatabase.emplace(mFile, mStood ? Database::Access::Write : Database::Access::Create);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(mDeadline - std::chrono::steady_clock::now());
    mDatabase->setBusyTimeout(std::max(left, std::chrono::milliseconds::zero()));
}

std::vector<fs::path> SaveFile::leftovers() const {
    // Only a rebuild that did not get to its swap leaves its replacement; once it has swapped, what it kept
    // aside is all in the file. Until the swap the file is still the one that it kept aside, and every other
    // kept-aside file is older than the file: what those hold was superseded when they were.
    if (!isFile(rebuiltFile()))
        return {};
    std::vector<fs::path> left;
    for (fs::path& aside : setAside(mFile, kMovedAsideSuffix)) {
        if (sameFile(mFile, aside))
            left.push_back(std::move(aside));
    }
    return left;
}

void SaveFile::open(const std::function<void(Recovery&)>& gathered) {
    mDatabase.reset();
    mUnchecked = false;
    mDeadline = mWaitUntil.value_or(std::chrono::steady_clock::now() + kOpeningPatience);
    mStood = mStood || isFile(mFile);
    if (mFile == Database::kInMemory) {
        connect();
        prepare();
        return;
    }
    const bool cutShort = isFile(rebuiltFile());
    const fs::path replacement = cutShort ? rebuiltFile() : fs::path();
    const std::vector<fs::path> left = leftovers();
    // SQLite names the log after a link's target, and a save through the link would leave the data folder.
    // The target is read with its own log, so that nothing is lost, and nothing is saved over it.
    if (isLink(mFile)) {
        std::error_code unresolved;
        const fs::path target = fs::canonical(mFile, unresolved);
        mFound = recover({.file = unresolved ? mFile : target,
                          .copy = copyFile(),
                          .leftovers = left,
                          .replacement = replacement,
                          .fileAsItStands = true},
                         mCheck);
        throw DatabaseError(mFile.string() + " is a symbolic link, and no save is written through one",
                            DatabaseFault::Other);
    }
    // A file that is still being written, as a restore by hand may write it, is no damage yet: it is read
    // again once it has stood still, and nothing is rebuilt or written back from a part of it.
    for (;;) {
        const Gathered read = gatherAndCheck(left, replacement);
        // A log that plain writes are still filling ends in what reads as a torn save, which is dropped in
        // silence: a file that checks out is no proof that it is whole.
        const bool doubtful = !mFound.fileSound || !mFound.behind.empty();
        if (!read.beingFilled && !(doubtful && read.changed))
            break;
        if (mDatabase)
            mDatabase->leaveLogOnClose();
        mDatabase.reset();
        if (!standStill(mFile, kStandingStill, mDeadline)) {
            mUnchecked = true;
            throw DatabaseError(mFile.string() + " is still being written, so it is not checked yet",
                                DatabaseFault::CutShort);
        }
    }
    // Only now is anything changed. A file that stays as it was tells the next start the same by itself.
    if (gathered)
        gathered(mFound);
    if (!mFound.fileSound) {
        rebuild();
        keepDamagedCopy();
        return;
    }
    try {
        prepare(true);
    } catch (const DatabaseError&) {
        mDatabase.reset();
        throw;
    }
    // A replacement that the file and the copy hold all of.
    if (cutShort)
        removeWithCompanions(rebuiltFile());
    keepDamagedCopy();
}

void SaveFile::keepDamagedCopy() {
    if (!mFound.copyDamaged || !isFile(copyFile()))
        return;
    try {
        keepAside(copyFile(), mFile, kMovedAsideSuffix);
    } catch (const std::system_error& error) {
        // No new copy may replace it until it is kept: the file opens again once there is room.
        mDatabase.reset();
        throw failureOf(error);
    }
    removeOldMovedAside();
}

SaveFile::Gathered SaveFile::gatherAndCheck(const std::vector<fs::path>& left, const fs::path& replacement) {
    // Before the connection opens: closing any descriptor of a file drops every lock that the process
    // holds on it, SQLite's among them, and another program would then take the log for unused and delete
    // it. Before anything is written too: a write to a log that SQLite reads only in part would overwrite
    // the rest. And once a lock that keeps readers out has passed, so that what is read is what it left.
    waitOutLocks(mFile, mDeadline);
    const Stamp before = stampOf(mFile);
    mFound =
        recover({.file = mFile, .copy = copyFile(), .leftovers = left, .replacement = replacement}, mCheck);
    const Stamp after = stampOf(mFile);
    const Gathered gathered{.changed = after != before,
                            .beingFilled = beingFilled(mFile, after, kStandingStill)};
    bool structureSound = true;
    std::exception_ptr failure;
    try {
        connect();
        mDatabase->limitTo(ReadBudget{});
        mDatabase->checkStructure();
        mDatabase->liftLimit();
    } catch (const DatabaseError& error) {
        structureSound = false;
        if (mDatabase)
            mDatabase->liftLimit();
        // A check that a lock kept out or the clock stopped tells nothing of the file, which stays as it
        // is to be opened later; only a file larger than any store is not trusted without one.
        if (!error.damaged() && !(error.cutShort() && overBudget(mFile))) {
            mDatabase.reset();
            failure = std::current_exception();
            mUnchecked = error.busy() || error.cutShort() || error.missing();
        }
    } catch (const std::bad_alloc&) {
        // A file made to cost more than there is to give is damaged like any other.
        structureSound = false;
    }
    if (failure)
        std::rethrow_exception(failure);
    if (mFound.outOfTime && !overBudget(mFile)) {
        mDatabase.reset();
        mUnchecked = true;
        throw DatabaseError(mFile.string() + ": its rows were not all read in time, so it is not checked yet",
                            DatabaseFault::CutShort);
    }
    mFound.fileSound = mFound.fileSound && structureSound;
    return gathered;
}

void SaveFile::prepare(bool catchUp) {
    // A commit is then one append without a wait for the disk: cheap enough to happen inside a frame.
    mDatabase->execute("PRAGMA journal_mode = WAL");
    mDatabase->execute("PRAGMA synchronous = NORMAL");
    createSavedRowTable(*mDatabase);
    // A store from before rows were checked gains the columns; its rows gain their values when next
    // saved.
    bool checked = false;
    mDatabase->query("SELECT name FROM pragma_table_info('prefs') WHERE name = 'sum'", {},
                     [&checked](const SqlRow&) { checked = true; });
    if (!checked) {
        mDatabase->transaction([this] {
            mDatabase->execute("ALTER TABLE prefs ADD COLUMN seq INTEGER");
            mDatabase->execute("ALTER TABLE prefs ADD COLUMN sum INTEGER");
        });
    }
    // What the file lacks of the copy's saves is written back as it was saved, so that a new copy holds
    // it.
    if (catchUp && !mFound.behind.empty()) {
        std::vector<SavedRow> rows;
        for (const std::string& key : mFound.behind)
            rows.push_back(sequenced(key, mFound.rows.at(key), mFound.lastSequence));
        writeSavedRows(*mDatabase, rows);
    }
    // A frame must not wait like that; a save that finds the file locked is tried again on a later frame.
    mDatabase->setBusyTimeout({});
}

void SaveFile::rebuild() {
    // The damaged file and its log stay as they are until the replacement is durable.
    if (mDatabase)
        mDatabase->leaveLogOnClose();
    mDatabase.reset();
    // A replacement that an earlier rebuild left stays until this one is durable: until then it may be
    // all that names what that rebuild kept aside.
    const fs::path draft = rebuiltFile().string() + ".draft";
    try {
        removeWithCompanions(draft);
        {
            Database replacement(draft, Database::Access::Create);
            // Nothing reads the draft, and the replacement only once it is complete and synced.
            replacement.execute("PRAGMA journal_mode = OFF");
            replacement.execute("PRAGMA synchronous = OFF");
            createSavedRowTable(replacement);
            replacement.transaction([&] {
                for (auto& [key, restored] : mFound.rows)
                    writeSavedRow(replacement, sequenced(key, restored, mFound.lastSequence));
            });
        }
        syncFile(draft);
        fs::rename(draft, rebuiltFile());
        syncFolder(mFile.parent_path());
    } catch (const std::system_error& error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw failureOf(error);
    } catch (...) {
        // A full disk among them: the file stays as it was, and the next open tries again.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    try {
        if (holdsAnything(mFile))
            mMovedAside = keepAside(mFile, kMovedAsideSuffix, {"-wal"});
        // The old log must be gone, durably, before the replacement takes the name: SQLite would read it
        // into any file of that name.
        for (const std::string_view ending : kCompanions)
            fs::remove(mFile.string().append(ending));
        syncFolder(mFile.parent_path());
        fs::rename(rebuiltFile(), mFile);
        syncFolder(mFile.parent_path());
    } catch (const std::system_error& error) {
        // What is kept aside, and the replacement, are read by the next open; a copy kept aside may have
        // found no room.
        throw failureOf(error);
    }
    removeOldMovedAside();
    connect();
    prepare();
}

void SaveFile::removeOldMovedAside() const {
    std::vector<fs::path> kept = setAside(mFile, kMovedAsideSuffix);
    if (kept.size() <= kMovedAsideKept)
        return;
    kept.resize(kept.size() - kMovedAsideKept);
    std::error_code ignored;
    for (const fs::path& old : kept) {
        for (const std::string_view ending : kCompanions)
            fs::remove(old.string().append(ending), ignored);
        fs::remove(old, ignored);
    }
}

} // namespace tavorin::platform
