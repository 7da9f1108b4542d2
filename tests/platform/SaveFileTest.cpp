// The store's file through a rebuild that is cut short, a full disk, a late open and repeated damage.

#include "core/records/SavedState.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/DeathTests.h"
#include "support/FolderInItsPlace.h"
#include "support/FullDisk.h"
#include "support/Nobody.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <map>
#include <set>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;
using platform::Database;
using platform::Preferences;
using platform::SavedRow;
using platform::SaveFile;

/// A killed game's store whose quests no longer check out: the coins were 1 at the last checkpoint and 3 in
/// the log's last save; the last good copy has coins 1 and the quests as they were saved. Either a changed
/// byte left the quests' save as it was in all but its value, or their newest save, after the copy, is lost.
struct DamagedAfterAKill {
    enum class Quests { Changed, NewestLost };

    explicit DamagedAfterAKill(Quests damage = Quests::Changed) {
        {
            Database database(file, Database::Access::Create);
            database.execute("PRAGMA journal_mode = WAL");
            database.execute("PRAGMA wal_autocheckpoint = 0");
            platform::createSavedRowTable(database);
            platform::writeSavedRow(database, coins(1, 1));
            platform::writeSavedRow(database, quests);
            database.copyTo(copy);
            database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
            platform::writeSavedRow(database, coins(2, 3));
            platform::writeSavedRow(database, coins(3, 4));
            // One changed byte, as the file's storage gives it back; or a save whose row no longer checks
            // out.
            database.execute(damage == Quests::Changed
                                 ? "UPDATE prefs SET value = '[2]' WHERE key = 'quests'"
                                 : "UPDATE prefs SET value = '[3]', seq = 5 WHERE key = 'quests'");
            database.leaveLogOnClose();
        }
    }

    static SavedRow coins(int count, std::int64_t save) {
        return SavedRow::written("coins", std::to_string(count), save);
    }
    SavedRow quests = SavedRow::written("quests", std::string("[1]"), 2);
    TempFolder folder;
    fs::path file = folder.path() / "prefs.db";
    fs::path copy = folder.path() / "prefs.db.good";
};

/// What a finished rebuild of the store writes as its replacement.
std::string replacementOf(const DamagedAfterAKill& store) {
    const TempFolder other;
    for (const auto& entry : fs::directory_iterator(store.folder.path()))
        fs::copy_file(entry.path(), other.path() / entry.path().filename());
    { const Preferences rebuilt(other.path() / "prefs.db", savedValueReads); }
    return platform::readFile(other.path() / "prefs.db").value();
}

void linkAside(const fs::path& file) {
    fs::create_hard_link(file, file.string() + ".damaged");
    fs::create_hard_link(file.string() + "-wal", file.string() + ".damaged-wal");
}

/// As a disk without links keeps a file aside.
void copyAside(const fs::path& file) {
    fs::copy_file(file, file.string() + ".damaged");
    fs::copy_file(file.string() + "-wal", file.string() + ".damaged-wal");
}

/// What a start found, and what it would tell.
struct Told {
    std::map<std::string, platform::SqlValue> values;
    std::vector<std::string> older;
    std::vector<std::string> lost;
};

Told startOn(const fs::path& file) {
    SaveFile save(file, savedValueReads);
    save.open();
    Told told{.older = save.found().older, .lost = save.found().lost};
    for (const auto& [key, restored] : save.found().rows)
        told.values[key] = restored.row.value;
    return told;
}

TEST(SaveFile, ARebuildCutShortAtAnyStepIsFinishedByTheNextStartWithNothingLost) {
    const struct {
        const char* step;
        void (*cut)(const fs::path& file, const std::string& replacement);
    } steps[]{
        {"writing the replacement",
         [](const fs::path& file, const std::string& replacement) {
             platform::replaceFile(file.string() + ".rebuilt", replacement.substr(0, replacement.size() / 2));
         }},
        {"keeping the old file aside",
         [](const fs::path& file, const std::string& replacement) {
             platform::replaceFile(file.string() + ".rebuilt", replacement);
             linkAside(file);
         }},
        {"removing the old log",
         [](const fs::path& file, const std::string& replacement) {
             platform::replaceFile(file.string() + ".rebuilt", replacement);
             linkAside(file);
             fs::remove(file.string() + "-wal");
             fs::remove(file.string() + "-shm");
         }},
        // The killed game's log had not been synced: once the replacement is durable, it alone holds the
        // log's saves.
        {"a power cut taking the unsynced log",
         [](const fs::path& file, const std::string& replacement) {
             platform::replaceFile(file.string() + ".rebuilt", replacement);
             fs::remove(file.string() + "-wal");
             fs::remove(file.string() + "-shm");
         }},
    };
    for (const auto& [step, cut] : steps) {
        SCOPED_TRACE(step);
        const DamagedAfterAKill store;
        cut(store.file, replacementOf(store));
        {
            const Preferences preferences(store.file, savedValueReads);
            EXPECT_EQ(preferences.getString("coins"), "3");
            EXPECT_EQ(preferences.getString("quests"), "[1]");
            // The copy holds the quests' last save, and the coins came back as last saved.
            EXPECT_FALSE(preferences.lostAny());
            EXPECT_FALSE(platform::isFile(store.file.string() + ".rebuilt"));
        }
        const Preferences again(store.file, savedValueReads);
        EXPECT_FALSE(again.recovery()) << "the rebuild was finished";
        EXPECT_EQ(again.getString("coins"), "3");
    }
}

TEST(SaveFile, AFullDiskDuringARebuildLeavesTheFileAsItWasAndPlaysFromTheWinners) {
    const DamagedAfterAKill store;
    const auto before = [&] {
        return std::pair{platform::readFile(store.file), platform::readFile(store.file.string() + "-wal")};
    };
    const auto asItWas = before();
    const FullDisk disk;
    disk.leaveRoom(store.folder.path(), 0);
    {
        Preferences preferences(store.file, savedValueReads);
        EXPECT_TRUE(preferences.openFailure());
        EXPECT_TRUE(preferences.outOfSpace());
        EXPECT_EQ(preferences.getString("coins"), "3");
        EXPECT_EQ(before(), asItWas);
        EXPECT_FALSE(platform::isFile(store.file.string() + ".rebuilt"));

        disk.leaveRoom(store.folder.path(), std::size_t{4} << 20U);
        preferences.setString("skins", "[1,2]");
        preferences.flush();
        EXPECT_FALSE(preferences.openFailure());
    }
    const Preferences reopened(store.file, savedValueReads);
    EXPECT_FALSE(reopened.recovery());
    EXPECT_EQ(reopened.getString("coins"), "3");
    EXPECT_EQ(reopened.getString("skins"), "[1,2]");
}

TEST(SaveFile, AStoreThatOpensLateKeepsItsNewerEntriesAndThePlayersChanges) {
    const TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    {
        Preferences preferences(file, savedValueReads);
        preferences.setString("levels", "[60]");
        preferences.setString("coins", "1");
        preferences.flush();
    }
    {
        // The copy follows at the next start; then one more win.
        Preferences preferences(file, savedValueReads);
        preferences.setString("levels", "[61]");
        preferences.flush();
    }
    const FolderInItsPlace keptOut(file);
    Preferences preferences(file, savedValueReads);
    ASSERT_TRUE(preferences.openFailure());
    EXPECT_EQ(preferences.getString("levels"), "[60]");

    keptOut.putBack();
    preferences.setString("coins", "2");
    // As a store writes its whole record back at a start, unchanged.
    preferences.setString("levels", "[60]");
    preferences.flush();
    EXPECT_EQ(preferences.getString("levels"), "[61]");
    EXPECT_EQ(preferences.getString("coins"), "2");
    const Preferences reopened(file, savedValueReads);
    EXPECT_EQ(reopened.getString("levels"), "[61]");
    EXPECT_EQ(reopened.getString("coins"), "2");
}

TEST(SaveFile, ALateOpenHandsEachRecordThatTheFileHoldsNewerToItsMergeAndSavesWhatComesOut) {
    const TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    {
        Preferences preferences(file, savedValueReads);
        for (const char* key : {"coins", "stars", "skins"})
            preferences.setString(key, "1");
        preferences.flush();
    }
    { const Preferences copied(file, savedValueReads); }
    {
        Preferences preferences(file, savedValueReads);
        preferences.setString("coins", "5");
        preferences.setString("stars", "5");
        preferences.flush();
    }
    const FolderInItsPlace keptOut(file);
    Preferences preferences(file, savedValueReads);
    ASSERT_TRUE(preferences.openFailure());
    std::map<std::string, std::string> handed;
    const auto sum = [&handed](const std::string& key) {
        return [&handed, key](const platform::SqlValue& newer, const platform::SqlValue* held) {
            const std::string mine = held ? std::get<std::string>(*held) : "none";
            handed[key] = std::get<std::string>(newer) + " " + mine;
            return platform::SqlValue(std::to_string(std::stoi(std::get<std::string>(newer)) + 1));
        };
    };
    for (const char* key : {"coins", "stars", "skins", "levels"})
        preferences.mergeAtLateOpen(key, sum(key));
    preferences.setString("coins", "2");
    preferences.setString("skins", "3");
    preferences.setString("levels", "4");

    keptOut.putBack();
    preferences.flush();
    // Changed or not; but the file's skins are those that were read, and it has no levels.
    EXPECT_EQ(handed, (std::map<std::string, std::string>{{"coins", "5 2"}, {"stars", "5 1"}}));
    const Preferences reopened(file, savedValueReads);
    for (const auto& [key, value] :
         {std::pair{"coins", "6"}, {"stars", "6"}, {"skins", "3"}, {"levels", "4"}})
        EXPECT_EQ(reopened.getString(key), value) << key;
}

TEST(SaveFile, AnEntryWrittenBackUnchangedThatTheFileOpenedLateLacksIsKept) {
    const TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    {
        Preferences preferences(file, savedValueReads);
        preferences.setString("skins", "[1]");
        preferences.flush();
    }
    // The copy follows at the next start.
    { const Preferences preferences(file, savedValueReads); }
    // The file that comes back is another, which never held the entry, and the copy is gone by then.
    const fs::path other = folder.path() / "other.db";
    {
        Preferences preferences(other, savedValueReads);
        preferences.setString("coins", "1");
        preferences.flush();
    }
    const FolderInItsPlace keptOut(file);
    Preferences preferences(file, savedValueReads);
    ASSERT_TRUE(preferences.openFailure());
    EXPECT_EQ(preferences.getString("skins"), "[1]");

    keptOut.putBack(other);
    fs::remove(preferences.copyFile());
    preferences.setString("skins", "[1]");
    preferences.flush();
    EXPECT_EQ(preferences.getString("skins"), "[1]");
    const Preferences reopened(file, savedValueReads);
    EXPECT_EQ(reopened.getString("skins"), "[1]");
    EXPECT_EQ(reopened.getString("coins"), "1");
}

TEST(SaveFile, OnlyTheNewestFewDamagedFilesAreKept) {
    const TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    constexpr int kDamages = 5;
    for (int damage = 0; damage < kDamages; ++damage) {
        platform::replaceFile(file, "not a database " + std::to_string(damage));
        Preferences preferences(file, savedValueReads);
        ASSERT_TRUE(preferences.movedAside());
        preferences.setString("coins", std::to_string(damage));
        preferences.flush();
    }
    const std::vector<fs::path> kept = platform::setAside(file, platform::SaveFile::kMovedAsideSuffix);
    ASSERT_EQ(kept.size(), platform::SaveFile::kMovedAsideKept);
    EXPECT_EQ(platform::readFile(kept.back()), "not a database " + std::to_string(kDamages - 1));
    EXPECT_EQ(platform::readFile(kept.front()),
              "not a database " + std::to_string(kDamages - platform::SaveFile::kMovedAsideKept));
}

TEST(SaveFile, ACutRebuildsKeptAsideFileIsReadWithItsLogOnADiskWithLinksOrWithout) {
    const struct {
        const char* disk;
        void (*aside)(const fs::path& file);
    } disks[]{{"with links", linkAside}, {"without links", copyAside}};
    for (const auto& [disk, aside] : disks) {
        SCOPED_TRACE(disk);
        const DamagedAfterAKill store(DamagedAfterAKill::Quests::NewestLost);
        platform::replaceFile(store.file.string() + ".rebuilt", replacementOf(store));
        aside(store.file);
        fs::remove(store.file.string() + "-wal");
        fs::remove(store.file.string() + "-shm");
        const Preferences preferences(store.file, savedValueReads);
        EXPECT_EQ(preferences.getString("coins"), "3");
        EXPECT_EQ(preferences.getString("quests"), "[1]");
        // Only the log that was kept aside still shows that the quests' newest save is lost.
        ASSERT_TRUE(preferences.recovery());
        EXPECT_EQ(preferences.recovery()->older, std::vector<std::string>{"quests"});
    }
}

TEST(SaveFile, NeitherATornReplacementNorAnOldKeptAsideFileTellsOfALoss) {
    const struct {
        const char* name;
        void (*leave)(const DamagedAfterAKill& store);
    } cases[]{
        // The replacement's last page did not reach the disk whole: the quests' sequence and checksum read 0.
        {"a torn replacement",
         [](const DamagedAfterAKill& store) {
             std::string replacement = replacementOf(store);
             const std::size_t row = replacement.find("quests[1]");
             ASSERT_NE(row, std::string::npos);
             std::fill_n(replacement.begin() + static_cast<std::ptrdiff_t>(row + 9), 7, '\0');
             platform::replaceFile(store.file.string() + ".rebuilt", replacement);
             linkAside(store.file);
             fs::remove(store.file.string() + "-wal");
         }},
        // A rebuild long ago kept a file aside whose quests did not check out; this one was cut short before
        // it
        // kept anything aside.
        {"an old kept-aside file",
         [](const DamagedAfterAKill& store) {
             const fs::path old = store.file.string() + ".damaged";
             {
                 Database database(old, Database::Access::Create);
                 platform::createSavedRowTable(database);
                 SavedRow quests = SavedRow::written("quests", std::string("[0]"), 40);
                 database.execute("INSERT INTO prefs (key, value, seq, sum) VALUES ('quests', '[9]', 40, ?)",
                                  {quests.checksum.value()});
             }
             platform::replaceFile(store.file.string() + ".rebuilt", replacementOf(store));
         }},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        const DamagedAfterAKill store;
        leave(store);
        const Preferences preferences(store.file, savedValueReads);
        EXPECT_EQ(preferences.getString("coins"), "3");
        EXPECT_EQ(preferences.getString("quests"), "[1]");
        EXPECT_FALSE(preferences.lostAny());
        for (const std::string& line : preferences.lossReport())
            EXPECT_EQ(line.find("older"), std::string::npos) << line;
    }
}

TEST(SaveFile, NoRoomForARebuildsSyncIsNoRoom) {
    const DamagedAfterAKill store;
    const auto asItWas = platform::readFile(store.file.string() + "-wal");
    platform::watchSyncs([](const fs::path& synced) {
        if (synced.filename() != synced.parent_path().filename())
            throw std::system_error(ENOSPC, std::generic_category(), "cannot write " + synced.string());
    });
    Preferences preferences(store.file, savedValueReads);
    platform::watchSyncs({});
    EXPECT_TRUE(preferences.openFailure());
    EXPECT_TRUE(preferences.outOfSpace());
    EXPECT_EQ(platform::readFile(store.file.string() + "-wal"), asItWas);
    EXPECT_EQ(preferences.getString("coins"), "3");
    preferences.setString("skins", "[1]");
    preferences.flush();
    EXPECT_FALSE(preferences.openFailure());
}

using Inode = ino_t;

/// A name made, moved or removed in the data folder: the file that it names after the step, or none.
struct Step {
    std::string name;
    std::string from;
    Inode file = 0;
};

/// The data folder as a cut leaves it: the names, the file each names, and what each file holds.
struct Left {
    std::map<std::string, Inode> names;
    std::map<Inode, std::string> content;

    bool operator<(const Left& other) const {
        return std::tie(names, content) < std::tie(other.names, other.content);
    }
};

/// What one start does to the data folder, in order, as a kill or a power cut may cut it short: each name
/// that it makes, moves or removes, seen through inotify, and each sync, seen just before it is made, with
/// what every file of the folder holds then.
class Trace {
public:
    explicit Trace(fs::path folder) : mFolder(std::move(folder)), mWatch(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(mWatch, mFolder.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
        mStart = look();
        platform::watchSyncs([this](const fs::path& synced) { onSync(synced); });
    }
    ~Trace() {
        platform::watchSyncs({});
        close(mWatch);
    }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    /// After each step up to the last sync, with each file as the next sync found it: until a file is synced
    /// no start reads it, so that a step in between changes nothing that is read.
    std::vector<Left> kills() const {
        std::vector<Left> left;
        for (std::size_t done = 0; done <= mSteps.size(); ++done) {
            Left state{.names = namesAfter(done)};
            for (const auto& [name, file] : state.names)
                state.content[file] = contentSeenFrom(file, done);
            left.push_back(std::move(state));
        }
        return left;
    }

    /// Just before each sync, and after the last: the names as the last sync of the folder left them with any
    /// of the later steps, and each file as its last sync left it, or empty.
    std::vector<Left> powerCuts() const {
        std::vector<Left> left;
        for (std::size_t at = 0; at <= mSyncs.size(); ++at) {
            std::size_t durable = 0;
            std::map<Inode, std::string> content;
            for (const auto& [name, seen] : mStart)
                content[seen.first] = seen.second;
            for (std::size_t sync = 0; sync < at; ++sync) {
                if (mSyncs[sync].folder)
                    durable = mSyncs[sync].done;
                else
                    content[mSyncs[sync].file] = mSyncs[sync].seen.at(mSyncs[sync].file);
            }
            const std::size_t upTo = at < mSyncs.size() ? mSyncs[at].done : durable;
            const std::size_t pending = upTo - durable;
            EXPECT_LE(pending, 12);
            for (unsigned chosen = 0; chosen < (1U << pending); ++chosen) {
                Left state{.names = namesAfter(durable)};
                for (std::size_t step = 0; step < pending; ++step) {
                    if ((chosen >> step & 1U) != 0)
                        apply(mSteps[durable + step], state.names);
                }
                for (const auto& [name, file] : state.names)
                    state.content[file] = content.contains(file) ? content.at(file) : std::string();
                left.push_back(std::move(state));
            }
        }
        return left;
    }

    Inode startingFile(const std::string& name) const {
        return mStart.contains(name) ? mStart.at(name).first : 0;
    }

private:
    using Seen = std::map<std::string, std::pair<Inode, std::string>>;
    struct Sync {
        std::size_t done = 0;
        bool folder = false;
        Inode file = 0;
        std::map<Inode, std::string> seen;
    };
    struct Change {
        std::uint32_t mask;
        std::uint32_t cookie;
        std::string name;
    };

    Seen look() const {
        Seen seen;
        for (const auto& entry : fs::directory_iterator(mFolder)) {
            struct stat status {};
            if (entry.is_regular_file() && stat(entry.path().c_str(), &status) == 0)
                seen[entry.path().filename()] = {status.st_ino,
                                                 platform::readFile(entry.path()).value_or("")};
        }
        return seen;
    }

    void onSync(const fs::path& synced) {
        const Seen seen = look();
        // The names that the steps since the last sync made, as they stand now.
        std::vector<Change> changes;
        std::array<char, 4096> buffer{};
        for (ssize_t count; (count = read(mWatch, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                changes.push_back({event->mask, event->cookie, event->len ? event->name : ""});
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        std::map<std::string, Inode> names = namesAfter(mSteps.size());
        for (std::size_t index = 0; index < changes.size(); ++index) {
            const Change& change = changes[index];
            Step step{.name = change.name};
            if ((change.mask & IN_CREATE) != 0) {
                // The file that the name still names, or will under a later name; one removed before the sync
                // is a file of its own that nothing synced.
                std::string now = change.name;
                bool gone = false;
                for (std::size_t later = index + 1; later < changes.size() && !gone; ++later) {
                    if (changes[later].name != now)
                        continue;
                    if ((changes[later].mask & IN_MOVED_FROM) != 0 && later + 1 < changes.size())
                        now = changes[later + 1].name;
                    else if ((changes[later].mask & IN_DELETE) != 0)
                        gone = true;
                }
                step.file = !gone && seen.contains(now) ? seen.at(now).first : ++mUnseen;
            } else if ((change.mask & IN_MOVED_FROM) != 0 && index + 1 < changes.size() &&
                       changes[index + 1].cookie == change.cookie) {
                step = {.name = changes[index + 1].name, .from = change.name, .file = names[change.name]};
                ++index;
            }
            apply(step, names);
            mSteps.push_back(step);
        }
        Sync sync{.done = mSteps.size(), .folder = fs::is_directory(synced)};
        for (const auto& [name, file] : seen)
            sync.seen[file.first] = file.second;
        struct stat status {};
        if (!sync.folder && stat(synced.c_str(), &status) == 0)
            sync.file = status.st_ino;
        mSyncs.push_back(std::move(sync));
    }

    static void apply(const Step& step, std::map<std::string, Inode>& names) {
        if (!step.from.empty())
            names.erase(step.from);
        if (step.file != 0)
            names[step.name] = step.file;
        else
            names.erase(step.name);
    }

    std::map<std::string, Inode> namesAfter(std::size_t done) const {
        std::map<std::string, Inode> names;
        for (const auto& [name, seen] : mStart)
            names[name] = seen.first;
        for (std::size_t step = 0; step < done; ++step)
            apply(mSteps[step], names);
        return names;
    }

    std::string contentSeenFrom(Inode file, std::size_t done) const {
        for (const Sync& sync : mSyncs) {
            if (sync.done >= done && sync.seen.contains(file))
                return sync.seen.at(file);
        }
        for (const auto& [name, seen] : mStart) {
            if (seen.first == file)
                return seen.second;
        }
        return {};
    }

    fs::path mFolder;
    int mWatch;
    Seen mStart;
    std::vector<Step> mSteps;
    std::vector<Sync> mSyncs;
    /// Numbers for the files that no sync saw, above any real one.
    Inode mUnseen = std::numeric_limits<Inode>::max() / 2;
};

/// Writes the names into an empty folder, a second name of a file as a link.
void lay(const Left& state, const fs::path& folder) {
    fs::create_directories(folder);
    std::map<Inode, fs::path> laid;
    for (const auto& [name, file] : state.names) {
        // SQLite makes the log's index anew from the log.
        if (name.ends_with("-shm"))
            continue;
        if (laid.contains(file)) {
            fs::create_hard_link(laid.at(file), folder / name);
            continue;
        }
        platform::appendToFile(folder / name, state.content.at(file));
        laid.emplace(file, folder / name);
    }
}

std::string namesOf(const Left& state) {
    std::string names;
    for (const auto& [name, file] : state.names)
        names += name + (state.content.at(file).empty() ? " (empty) " : " ");
    return names;
}

/// The next start on what a cut left: every entry comes back at its newest, and no loss is told that the
/// uncut start did not tell; while a cut rebuild waits to be finished, it tells all that the uncut start did.
void expectTheNextStartToLoseNothing(const Left& state, const fs::path& folder, const Told& uncut) {
    lay(state, folder);
    const Told next = startOn(folder / "prefs.db");
    EXPECT_EQ(next.values, uncut.values);
    const auto within = [](std::vector<std::string> some, std::vector<std::string> all) {
        std::ranges::sort(some);
        std::ranges::sort(all);
        return std::ranges::includes(all, some);
    };
    EXPECT_TRUE(within(next.older, uncut.older) && within(next.lost, uncut.lost));
    if (state.names.contains("prefs.db.rebuilt")) {
        EXPECT_EQ(next.older, uncut.older);
        EXPECT_EQ(next.lost, uncut.lost);
    }
}

TEST(SaveFile, KillsOrAPowerCutAtAnyStepOfARebuildAndOfTheNextLoseNothingAndTellNothingFalse) {
    const DamagedAfterAKill store(DamagedAfterAKill::Quests::NewestLost);
    const TempFolder states;
    std::size_t laid = 0;
    const auto nextFolder = [&] { return states.path() / std::to_string(++laid); };
    Left before;
    {
        const Trace nothing(store.folder.path());
        before = nothing.kills().front();
    }
    const fs::path uncutFolder = nextFolder();
    lay(before, uncutFolder);
    const Told uncut = startOn(uncutFolder / "prefs.db");
    ASSERT_EQ(uncut.older, std::vector<std::string>{"quests"});

    std::set<Left> firstCuts;
    Inode oldFile = 0;
    Inode oldLog = 0;
    {
        const Trace first(store.folder.path());
        SaveFile(store.file, savedValueReads).open();
        for (std::vector<Left> cuts : {first.kills(), first.powerCuts()})
            firstCuts.insert(cuts.begin(), cuts.end());
        oldFile = first.startingFile("prefs.db");
        oldLog = first.startingFile("prefs.db-wal");
    }
    std::size_t secondCuts = 0;
    for (const Left& state : firstCuts) {
        SCOPED_TRACE("cut once: " + namesOf(state));
        // SQLite would read the old log into the replacement.
        EXPECT_FALSE(state.names.at("prefs.db") != oldFile && state.names.contains("prefs.db-wal") &&
                     state.names.at("prefs.db-wal") == oldLog);
        expectTheNextStartToLoseNothing(state, nextFolder(), uncut);
        if (!state.names.contains("prefs.db.rebuilt"))
            continue;
        const fs::path again = nextFolder();
        lay(state, again);
        std::vector<Left> kills;
        {
            const Trace second(again);
            SaveFile(again / "prefs.db", savedValueReads).open();
            kills = second.kills();
        }
        for (const Left& cut : kills) {
            SCOPED_TRACE("cut again: " + namesOf(cut));
            expectTheNextStartToLoseNothing(cut, nextFolder(), uncut);
            ++secondCuts;
        }
    }
    EXPECT_GT(firstCuts.size(), 10);
    EXPECT_GT(secondCuts, 10);
}

// A file on another disk is kept aside by a copy, as a disk without links keeps one.
TEST(SaveFile, ACopyKeptAsideIsWholeAndSyncedBeforeItTakesItsName) {
    constexpr std::size_t kBlock = 64 * 1024;
    const TempFolder folder;
    const fs::path elsewhere = "/dev/shm";
    struct stat here {};
    struct stat there {};
    if (::stat(folder.path().c_str(), &here) != 0 || ::stat(elsewhere.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second disk to copy from";
    const fs::path other = elsewhere / ("tavorin-aside-" + std::to_string(::getpid()));
    // Its last block is written short where the largest file the process may write ends within it.
    platform::replaceFile(other, std::string(kBlock + 100, 'x'));
    const fs::path file = folder.path() / "prefs.db";
    const fs::path named = file.string() + platform::SaveFile::kMovedAsideSuffix.data();
    {
        std::vector<std::string> synced;
        platform::watchSyncs([&](const fs::path& path) {
            if (!fs::exists(named))
                synced.push_back(path.filename().string());
        });
        const fs::path kept = platform::keepAside(other, file, platform::SaveFile::kMovedAsideSuffix);
        platform::watchSyncs({});
        EXPECT_EQ(platform::readFile(kept), platform::readFile(other));
        EXPECT_NE(std::ranges::find(synced, named.filename().string() + ".draft"), synced.end())
            << "synced before it takes its name";
        fs::remove(kept);
    }
    {
        rlimit usual{};
        ::getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{kBlock + 50, usual.rlim_max};
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &tight);
        EXPECT_THROW(platform::keepAside(other, file, platform::SaveFile::kMovedAsideSuffix),
                     std::system_error);
        ::setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
        EXPECT_TRUE(platform::setAside(file, platform::SaveFile::kMovedAsideSuffix).empty());
    }
    fs::remove(other);
}

TEST(SaveFile, APowerCutAtAnyStepOfAStartLeavesAllThatItFoundToBeTold) {
    const DamagedAfterAKill store(DamagedAfterAKill::Quests::NewestLost);
    platform::replaceFile(store.file.string() + ".unsaved", "skins\n");
    // The trace may give a name that a removal left to a file that took its number since, so more may be
    // told.
    const auto toldAll = [](const Preferences& preferences) {
        const auto among = [](const std::vector<std::string>& keys, const std::string& key) {
            return std::ranges::find(keys, key) != keys.end();
        };
        return preferences.recovery() && among(preferences.recovery()->older, "quests") &&
               among(preferences.unsavedInLastRun(), "skins");
    };
    std::vector<Left> cuts;
    {
        const Trace start(store.folder.path());
        const Preferences preferences(store.file, savedValueReads);
        ASSERT_TRUE(toldAll(preferences));
        cuts = start.powerCuts();
    }
    const TempFolder states;
    std::size_t laid = 0;
    for (const Left& state : cuts) {
        SCOPED_TRACE(namesOf(state));
        const fs::path folder = states.path() / std::to_string(++laid);
        lay(state, folder);
        // From the file, while it is as it was, and from the notes once it is not.
        EXPECT_TRUE(toldAll(Preferences(folder / "prefs.db", savedValueReads)));
    }
    EXPECT_GT(laid, 10);
}

// Hard links are refused to a user who neither owns a file nor may write it; that user's largest file is
// what runs out, as a nearly full disk without links runs out for the copy that keeps a file aside.
TEST(SaveFile, ACopyKeptAsideThatFindsNoRoomIsNoRoomAndLeavesNoNumberedPart) {
    constexpr rlim_t kLargestFile = 64 * 1024;
    if (::geteuid() != 0)
        GTEST_SKIP() << "links are refused only to another user";
    const TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    platform::replaceFile(file, std::string(4 * kLargestFile, 'x'));
    platform::reserveSpace(file.string() + ".reserve", platform::Reserve::kBytes);
    fs::permissions(folder.path(), fs::perms::all);
    runDeathTestsAfresh();
    const auto startAsNobody = [&] {
        becomeNobody();
        const rlimit largest{kLargestFile, kLargestFile};
        std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &largest) != 0)
            std::_Exit(2);
        std::string wrong;
        {
            Preferences preferences(file, savedValueReads);
            preferences.setString("coins", "1");
            for (int retry = 0; retry < 3; ++retry) {
                try {
                    preferences.flush();
                    wrong += "saved; ";
                } catch (const platform::DatabaseError&) {
                    // Tried again by the next.
                }
            }
            if (!preferences.outOfSpace())
                wrong += "not told as no room: " + preferences.openFailure().value_or("") + "; ";
            if (platform::isFile(preferences.reserveFile()))
                wrong += "the reserve was kept; ";
            preferences.flushBeforeQuit(std::chrono::milliseconds(0));
        }
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("prefs.db.damaged"))
                wrong += entry.path().filename().string() + " is left; ";
        }
        if (Preferences(file, savedValueReads).unsavedInLastRun() != std::vector<std::string>{"coins"})
            wrong += "the next start does not hear of the coins; ";
        std::fputs(wrong.c_str(), stderr);
        std::_Exit(wrong.empty() ? 0 : 1);
    };
    EXPECT_EXIT(startAsNobody(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tavorin::test
