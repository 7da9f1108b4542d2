#include "platform/storage/StoreDoor.h"

#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <sstream>
#include <system_error>
#include <utility>

namespace tavorin::platform {
namespace {

namespace fs = std::filesystem;

/// More than any note of the game's own: a longer one is read no further.
constexpr std::size_t kLongestNote = std::size_t{64} << 10U;

std::vector<std::string> readLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream text(readFile(file, kLongestNote).value_or(""));
    for (std::string line; std::getline(text, line);) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

void addOnce(std::vector<std::string>& keys, const std::string& key) {
    if (std::ranges::find(keys, key) == keys.end())
        keys.push_back(key);
}

} // namespace

StoreDoor::StoreDoor(const fs::path& file, RecordCheck check) : mFile(file, std::move(check)) {
    if (inMemory())
        return;
    mUnsavedInLastRun = readLines(unsavedFile());
    readNotes();
}

StoreDoor::StoreDoor(StoreDoor&&) noexcept = default;

StoreDoor::~StoreDoor() = default;

bool StoreDoor::inMemory() const {
    return mFile.path() == Database::kInMemory;
}

void StoreDoor::readNotes() {
    for (const std::string& line : readLines(untoldFile())) {
        const std::size_t space = line.find(' ');
        const std::string_view kind = std::string_view(line).substr(0, space);
        const std::string key = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (kind == "unsaved")
            addOnce(mUnsavedInLastRun, key);
        else if (kind == "older")
            addOnce(mNotes.older, key);
        else if (kind == "lost")
            addOnce(mNotes.lost, key);
        else if (kind == "behind")
            addOnce(mNotes.behind, key);
        else if (kind == "partial")
            mNotes.partial = true;
    }
}

bool StoreDoor::open(const WithRoom& withRoom) {
    const bool atStart = !std::exchange(mTriedBefore, true);
    try {
        withRoom([this] {
            mFile.open([this](Recovery& found) {
                Recovery told = found;
                addNotes(told);
                mUntoldNoted = noteUntold(told);
            });
        });
        mOpenFailure.reset();
    } catch (const std::exception& error) {
        mOpenFailure = error.what();
        const auto* databaseError = dynamic_cast<const DatabaseError*>(&error);
        mOpenFault = databaseError ? databaseError->fault() : DatabaseFault::Other;
    }
    if (inMemory())
        return false;
    // The last run's unsaved note is in the untold one now, and goes only with it; a later one may be this
    // run's.
    if (atStart && mFile.isOpen() && mUntoldNoted) {
        std::error_code ignored;
        fs::remove(unsavedFile(), ignored);
    }
    // A late open that fails changes nothing that is told: it is tried again.
    if (!mFile.isOpen() && !atStart)
        return false;
    // A file that could not be checked tells of no loss of its own: what could be read is played until it
    // opens, and only the notes of earlier runs are told. A file from which nothing is missing or older has
    // lost nothing; the failure to open it is told apart.
    Recovery told = mFile.unchecked() ? Recovery{.fileReadWhole = true, .fileSound = true} : mFile.found();
    addNotes(told);
    const bool worthTelling =
        mFile.unchecked() ? told.noted
                          : ((!told.fileSound || told.noted) && (mFile.isOpen() || told.incomplete())) ||
                                !told.behind.empty();
    if (worthTelling) {
        mRecovery = std::move(told);
        mFindingsUntold = true;
    } else {
        mRecovery.reset();
    }
    return worthTelling;
}

void StoreDoor::addNotes(Recovery& found) const {
    if (!mNotes.any())
        return;
    for (const std::string& key : mNotes.older)
        addOnce(found.older, key);
    for (const std::string& key : mNotes.lost)
        addOnce(found.lost, key);
    for (const std::string& key : mNotes.behind)
        addOnce(found.behind, key);
    if (mNotes.partial)
        found.fileReadWhole = false;
    found.noted = true;
}

bool StoreDoor::noteUntold(const Recovery& found) {
    std::string lines;
    const auto noteEach = [&lines](std::string_view kind, const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            // A key that a damaged page made up may hold anything; it is told now, and only now.
            if (key.find('\n') == std::string::npos)
                lines.append(kind).append(" ").append(key) += '\n';
        }
    };
    noteEach("older", found.older);
    noteEach("lost", found.lost);
    noteEach("behind", found.behind);
    if (!found.fileReadWhole)
        lines += "partial\n";
    noteEach("unsaved", mUnsavedInLastRun);
    if (lines.empty())
        return true;
    try {
        replaceFile(untoldFile(), lines);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void StoreDoor::toldOfLosses(bool unsavedNoteStays) {
    mFindingsUntold = false;
    mNotes = {};
    mRecovery.reset();
    mUnsavedInLastRun.clear();
    if (inMemory())
        return;
    std::error_code ignored;
    fs::remove(untoldFile(), ignored);
    if (!unsavedNoteStays)
        fs::remove(unsavedFile(), ignored);
}

bool StoreDoor::noteUnsaved(const std::vector<std::string>& keys) {
    return !keys.empty() && !inMemory() && writeUnsavedNote(unsavedFile(), keys);
}

void StoreDoor::unsavedWritten() {
    std::error_code ignored;
    fs::remove(unsavedFile(), ignored);
}

std::vector<std::string> StoreDoor::lossReport() const {
    std::vector<std::string> lines;
    // A file that is sound now, of which only an earlier start's note tells, was restored by that start.
    if (mRecovery && (!mRecovery->fileSound || mOpenFailure || !mRecovery->behind.empty())) {
        lines.push_back(
            movedAside() ? "the saved state did not check out and has been moved to " + movedAside()->string()
            : mOpenFailure ? std::string("the saved state was read as it stands, without opening it")
            : mRecovery->fileSound
                ? std::string("the saved state lacked saves that the last good copy holds, and "
                              "has them again")
                : std::string("the saved state was missing or empty"));
        for (const Source source : {Source::File, Source::Log, Source::FilePages, Source::Leftover,
                                    Source::Copy, Source::CopyPages}) {
            if (const auto keys = mRecovery->from(source); !keys.empty())
                lines.push_back("restored from " + std::string(nameOf(source)) + ": " + keyList(keys));
        }
    }
    if (mRecovery) {
        if (mRecovery->noted)
            lines.emplace_back("an earlier start restored some of this and ended before the player was told");
        if (!mRecovery->older.empty())
            lines.push_back("older than their last save: " + keyList(mRecovery->older));
        if (!mRecovery->lost.empty())
            lines.push_back("damaged in every version, so started anew: " + keyList(mRecovery->lost));
        if (mRecovery->unreadable)
            lines.push_back("the saved state cannot be read, since " + *mRecovery->unreadable);
        else if (!mRecovery->fileReadWhole)
            lines.emplace_back("the file could not be read whole, so anything else may be missing or older");
    }
    if (!mUnsavedInLastRun.empty())
        lines.push_back("the last run could not save " + keyList(mUnsavedInLastRun));
    return lines;
}

} // namespace tavorin::platform
