/*
 * Exercises platform::readSavedPages, which recovers saved rows from the raw bytes of a database
 * file and its write-ahead log. A Store writes real saves through SQLite and closes with the log
 * left behind; the tests then read both files as strings, sometimes damage the copies, and check
 * which versions of a row are found. TwoGenerations builds the log that the first two tests share,
 * and newestFrames locates the frames to damage. The last two tests cover the read budget and a
 * second table in the same database. A Store must be closed before its bytes are taken, and roots
 * must be queried before that.
 */
#include "platform/storage/SavedPages.h"

#include "platform/storage/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;
using platform::Database;
using platform::FoundRow;
using platform::FoundRows;
using platform::RowState;
using platform::SavedRow;

constexpr std::size_t kPage = 4096;
constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;
// A frame is its header and one whole page, 24 + 4096 = 4120 bytes, so frames start at 32, 4152,
// 8272 and so on. This holds only while the database uses pages of kPage bytes.
constexpr std::size_t kFrame = kFrameHeader + kPage;
constexpr std::size_t kSaltsAt = 16;
// This offset and the next count from the start of a frame, while kSaltsAt counts from the start
// of the log.
constexpr std::size_t kFrameCommitAt = 4;
constexpr std::size_t kFrameSaltsAt = 8;
/// Enough to spill over several overflow pages.
constexpr std::size_t kLevelsSize = 20000;

// Reads four bytes as a big-endian number, so 00 00 01 02 gives 258. The caller must make sure
// that at + 4 does not pass the end, as the view's index is not checked. The cast to an unsigned
// byte keeps bytes from 0x80 up from being sign-extended over the higher ones.
std::uint32_t word(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < 4; ++index)
        value = value << 8U | static_cast<std::uint8_t>(bytes[at + index]);
    return value;
}

// The quotes are part of the stored value, which is thus 20002 bytes long, and comparisons must
// include them.
std::string levels(char fill) {
    return '"' + std::string(kLevelsSize, fill) + '"';
}

/// A store in the log's mode, whose log is checkpointed only when asked and stays behind when it closes.
class Store {
public:
    Store() {
        mDatabase.emplace(file, Database::Access::Create);
        // The mode is set before the table is created, so that the creation already goes through
        // the log. With automatic checkpoints off, no commit moves frames into the file or lets
        // the log start over by itself.
        mDatabase->execute("PRAGMA journal_mode = WAL");
        mDatabase->execute("PRAGMA wal_autocheckpoint = 0");
        platform::createSavedRowTable(*mDatabase);
    }

    Database& database() { return *mDatabase; }

    /// One save of the rows, in one transaction.
    void save(const std::vector<std::pair<std::string, platform::SqlValue>>& rows, std::int64_t sequence) {
        // One transaction for all rows means that only the last frame of the save is marked as its
        // commit, which the damage cases rely on.
        mDatabase->transaction([&] {
            for (const auto& [key, value] : rows)
                platform::writeSavedRow(*mDatabase, SavedRow::written(key, value, sequence));
        });
    }

    // Asks the open database, so it must run before close(). Without such a table it returns 0,
    // which is no valid page number and matches no frame.
    std::uint64_t rootOf(const std::string& table) {
        std::uint64_t root = 0;
        mDatabase->query("SELECT rootpage FROM sqlite_schema WHERE name = ?", {table},
                         [&root](const platform::SqlRow& row) { root = row.integer("rootpage"); });
        return root;
    }

    void close() {
        // Has to come before the reset: SQLite otherwise checkpoints and deletes the log when the
        // last connection closes. Afterwards mDatabase is empty, and database(), save() and
        // rootOf() must not be called.
        mDatabase->leaveLogOnClose();
        mDatabase.reset();
    }

    std::string content() const { return platform::readFile(file).value(); }
    std::string log() const { return platform::readFile(logFile).value(); }

    // The order of the members matters: both paths are built from the folder, and mDatabase,
    // declared last, is destroyed first, while the folder still exists.
    TempFolder folder;
    fs::path file = folder.path() / "prefs.db";
    fs::path logFile = file.string() + "-wal";

private:
    std::optional<Database> mDatabase;
};

/// The frames of the log's newest generation, which carry the header's salts.
struct NewestFrame {
    std::size_t at = 0;
    std::uint32_t page = 0;
    bool commits = false;
};

std::vector<NewestFrame> newestFrames(std::string_view log) {
    std::vector<NewestFrame> frames;
    // Only whole frames count, so a partial one at the end is ignored, and a log without frames
    // gives an empty list.
    for (std::size_t at = kLogHeader; at + kFrame <= log.size(); at += kFrame) {
        // The first frame with other salts is a leftover of an older generation, beyond which
        // nothing belongs to the newest one.
        if (log.substr(at + kFrameSaltsAt, 8) != log.substr(kSaltsAt, 8))
            break;
        frames.push_back({at, word(log, at), word(log, at + kFrameCommitAt) != 0});
    }
    return frames;
}

/// A log of two generations: the older one ends with the levels (on overflow pages) saved once, after many
/// saves of the coins, and a restart; the newer one, much shorter, is one save of both, optionally written
/// into the file afterwards. The older generation's levels stay behind the newer's end.
struct TwoGenerations {
    static constexpr std::int64_t kOlderLevels = 16;
    static constexpr std::int64_t kLastOfOlder = 20;
    static constexpr std::int64_t kLast = 21;

    explicit TwoGenerations(bool lastInFile) {
        // Fifteen saves of the coins alone put at least as many frames ahead of the older levels,
        // enough for the newer save to overwrite only the start of the log and leave those levels
        // intact.
        for (std::int64_t save = 1; save <= kLastOfOlder; ++save) {
            if (save == kOlderLevels)
                store.save({{"coins", save}, {"levels", levels('a')}}, save);
            else
                store.save({{"coins", save}}, save);
        }
        // Copies everything up to save 20 into the file and makes the next write begin again at
        // the start of the log. The log keeps its length, so frames that are not overwritten
        // remain.
        store.database().execute("PRAGMA wal_checkpoint(RESTART)");
        store.save({{"coins", kLast}, {"levels", levels('b')}}, kLast);
        // When this is skipped, save 21 exists in the log alone, and whatever is found of it must
        // come from there.
        if (lastInFile)
            store.database().execute("PRAGMA wal_checkpoint(PASSIVE)");
        root = store.rootOf("prefs");
        store.close();
    }

    FoundRows read() const { return platform::readSavedPages(store.content(), store.log()); }

    Store store;
    std::uint64_t root = 0;
};

std::vector<FoundRow> versionsOf(const FoundRows& found, std::string_view key) {
    std::vector<FoundRow> versions;
    std::ranges::copy_if(found.rows, std::back_inserter(versions),
                         [key](const FoundRow& row) { return row.row.key == key; });
    return versions;
}

TEST(SavedPages, ARowOfAnOlderGenerationIsPutTogetherFromItsOwnFramesAndPlacedBehindTheNewerOnes) {
    const TwoGenerations saves(true);
    const std::vector<FoundRow> versions = versionsOf(saves.read(), "levels");
    std::optional<FoundRow> newest;
    bool olderFound = false;
    for (const FoundRow& version : versions) {
        SCOPED_TRACE(version.row.sequence.value_or(-1));
        // The file holds the newer levels: only the older generation's frames make the older ones whole.
        EXPECT_EQ(version.state, RowState::Sound);
        // A version without a place in the log cannot be ordered against the others by age and
        // position, so only its state is checked.
        if (!version.place)
            continue;
        olderFound = olderFound || version.place->age == 1;
        EXPECT_EQ(version.row.sequence,
                  version.place->age == 0 ? TwoGenerations::kLast : TwoGenerations::kOlderLevels);
        // A lower age is newer; within one age, the higher position in the log is.
        const auto newer = [](const platform::LogPlace& first, const platform::LogPlace& second) {
            return first.age < second.age || (first.age == second.age && first.position > second.position);
        };
        if (!newest || newer(*version.place, *newest->place))
            newest = version;
    }
    // Without this check the loop would also pass if no older version had been found at all.
    EXPECT_TRUE(olderFound) << "the older generation's levels are behind the newer's end";
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->row.sequence, TwoGenerations::kLast);
    EXPECT_EQ(newest->row.value, platform::SqlValue(levels('b')));
}

TEST(SavedPages, TheLastSaveComesBackFromTheLogOnlyWhereItsCommitFrameDoes) {
    enum class Damage {
        Nothing,
        FirstSalt,
        SecondSalt,
        AnotherFramesPage,
        CommitCutOff,
        CommitCleared,
        CommitTorn
    };
    const struct {
        const char* name;
        Damage damage;
        bool comesBack;
    } cases[]{
        {"nothing", Damage::Nothing, true},
        // The salts are not summed: the chain of sums still ties the frame to its save.
        {"a bit of the first salt of its leaf's frame", Damage::FirstSalt, true},
        {"a bit of the second salt of its leaf's frame", Damage::SecondSalt, true},
        {"a byte of another of its frames' page", Damage::AnotherFramesPage, true},
        {"its commit frame cut off the log", Damage::CommitCutOff, false},
        // Frames of the older generation follow, and commit saves of their own.
        {"its commit frame's size cleared", Damage::CommitCleared, false},
        // A kill as it was written: the end of its page is what was there before.
        {"its commit frame torn", Damage::CommitTorn, false},
    };
    for (const auto& [name, damage, comesBack] : cases) {
        SCOPED_TRACE(name);
        // Each case gets its own pair of generations, with the last save kept out of the file:
        // otherwise the file would still yield save 21 after its commit frame is damaged.
        const TwoGenerations saves(false);
        std::string log = saves.store.log();
        const std::vector<NewestFrame> frames = newestFrames(log);
        // The cases need three different frames: the leaf's, another page's and the commit. The
        // checks that follow make sure that each is there before its offset is used.
        ASSERT_GE(frames.size(), 3);
        ASSERT_TRUE(frames.back().commits);
        ASSERT_TRUE(std::ranges::none_of(frames.begin(), frames.end() - 1, &NewestFrame::commits))
            << "the newer generation is the one save";
        // The table is small enough for its root page to be its only leaf, so the frame of the
        // root page holds the rows' cells.
        const auto leaf = std::ranges::find(frames, saves.root, &NewestFrame::page);
        ASSERT_NE(leaf, frames.end());
        ASSERT_NE(leaf, frames.end() - 1) << "the leaf's frame is not the commit frame";
        // The search stops before the commit frame, so that this damage cannot fall on it; end() -
        // 1 therefore means that nothing was found.
        const auto other =
            std::ranges::find_if(frames.begin(), frames.end() - 1,
                                 [&](const NewestFrame& frame) { return frame.page != saves.root; });
        ASSERT_NE(other, frames.end() - 1);
        switch (damage) {
        case Damage::Nothing:
            break;
        case Damage::FirstSalt:
            // The last byte of the first salt, which is big-endian, so the number changes by just
            // one. The next case hits the first byte of the second salt instead.
            log[leaf->at + kFrameSaltsAt + 3] ^= 0x01;
            break;
        case Damage::SecondSalt:
            log[leaf->at + kFrameSaltsAt + 4] ^= 0x40;
            break;
        case Damage::AnotherFramesPage:
            log[other->at + kFrameHeader + kPage / 2] ^= 0x10;
            break;
        case Damage::CommitCutOff:
            // Drops the older generation's frames too, so the save before can then come only from
            // the file.
            log.resize(frames.back().at);
            break;
        case Damage::CommitCleared:
            log.replace(frames.back().at + kFrameCommitAt, 4, 4, '\0');
            ASSERT_GT(log.size(), frames.back().at + kFrame) << "older frames follow";
            break;
        case Damage::CommitTorn:
            // Only the second half of the page, 2048 bytes, is zeroed. The frame's header still
            // claims a commit, so the page's content alone has to give the damage away.
            log.replace(frames.back().at + kFrameHeader + kPage / 2, kPage / 2, kPage / 2, '\0');
            break;
        }
        const FoundRows found = platform::readSavedPages(saves.store.content(), log);
        for (const char* key : {"coins", "levels"}) {
            SCOPED_TRACE(key);
            const std::vector<FoundRow> versions = versionsOf(found, key);
            const bool back = std::ranges::any_of(versions, [](const FoundRow& version) {
                return version.row.sequence == TwoGenerations::kLast && version.state == RowState::Sound &&
                       version.place && version.place->age == 0;
            });
            EXPECT_EQ(back, comesBack);
            if (!comesBack) {
                // The last save must not show up in any state, not even as a damaged row. This
                // covers both keys, although the leaf's own frame is untouched in these cases: a
                // save counts as a whole or not at all.
                EXPECT_TRUE(std::ranges::none_of(versions, [](const FoundRow& version) {
                    return version.row.sequence == TwoGenerations::kLast;
                }));
            }
            // The save before it is still there.
            EXPECT_TRUE(std::ranges::any_of(versions, [](const FoundRow& version) {
                // The older levels are from save 16 and the older coins reach save 20, so one
                // lower bound serves both keys. A version without a sequence compares as false.
                return version.state == RowState::Sound &&
                       version.row.sequence >= TwoGenerations::kOlderLevels;
            }));
        }
    }
}

/// A clock that moves on a millisecond each time that it is read.
std::chrono::steady_clock::time_point ticking() {
    // The time is shared by all calls and never reset, so only differences between readings mean
    // anything. A budget of 30 ms thus lasts for about 30 readings, however fast the machine is.
    static std::chrono::steady_clock::time_point now;
    return now += std::chrono::milliseconds(1);
}

TEST(SavedPages, EachBudgetCutsTheReadShort) {
    constexpr int kRows = 60;
    constexpr std::size_t kRowSize = 1000;
    const TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    {
        Database database(file, Database::Access::Create);
        platform::createSavedRowTable(database);
        database.transaction([&] {
            for (int row = 0; row < kRows; ++row)
                platform::writeSavedRow(
                    database, SavedRow::written("row" + std::to_string(row), std::string(kRowSize, 'r'), 1));
        });
    }
    // The block above has closed the database by now, so the file is read with no connection open.
    const std::string content = platform::readFile(file).value();
    const FoundRows whole = platform::readSavedPages(content, {});
    EXPECT_EQ(whole.rows.size(), kRows);
    EXPECT_FALSE(whole.cutShort);

    const struct {
        const char* name;
        platform::ReadBudget budget;
    } cases[]{
        {"no time", {.time = std::chrono::milliseconds(0)}},
        {"fewer bytes than all rows together, more than any one", {.bytes = kRows * kRowSize / 3}},
        // Past the look at the other b-trees, as the rows are read.
        {"time that runs out among the rows",
         {.time = std::chrono::milliseconds(kRows / 2), .clock = ticking}},
    };
    for (const auto& [name, budget] : cases) {
        SCOPED_TRACE(name);
        const FoundRows cut = platform::readSavedPages(content, {}, budget);
        EXPECT_TRUE(cut.cutShort);
        EXPECT_LT(cut.rows.size(), kRows);
    }
    // The same budget must still yield some rows. A read that spent all its time before reaching
    // them would pass the loop above with an empty result.
    EXPECT_FALSE(platform::readSavedPages(content, {},
                                          {.time = std::chrono::milliseconds(kRows / 2), .clock = ticking})
                     .rows.empty())
        << "the other b-trees were looked at within the time";
}

TEST(SavedPages, AnotherTablesRowsAreNoSavedRowsInTheFileNorInItsLog) {
    constexpr int kInFile = 3000;
    constexpr int kInLog = 600;
    Store store;
    Database& database = store.database();
    database.execute("CREATE TABLE scores (name TEXT, note)");
    const auto addScores = [&database](int from, int to) {
        database.transaction([&] {
            for (int score = from; score < to; ++score)
                database.execute("INSERT INTO scores (name, note) VALUES (?, ?)",
                                 {"score" + std::to_string(score), std::string(40, 's')});
        });
    };
    addScores(0, kInFile);
    store.save({{"coins", 1}}, 1);
    // Moves the first 3000 scores and save 1 into the file and empties the log, so that the log
    // afterwards holds only the later scores and save 2.
    database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    // Onto pages that the file's own b-trees do not reach yet.
    addScores(kInFile, kInFile + kInLog);
    store.save({{"coins", 2}}, 2);
    store.close();

    const auto scores = [](const FoundRows& found) {
        return std::ranges::count_if(found.rows,
                                     [](const FoundRow& row) { return row.row.key.starts_with("score"); });
    };
    const auto coins = [](const FoundRows& found) {
        std::vector<std::int64_t> saves;
        for (const FoundRow& row : versionsOf(found, "coins"))
            saves.push_back(row.row.sequence.value());
        // std::unique removes only neighbouring duplicates, hence the sort. The same save may be
        // found more than once, in the file and in several frames, and counts once here.
        std::ranges::sort(saves);
        saves.erase(std::unique(saves.begin(), saves.end()), saves.end());
        return saves;
    };
    std::string content = store.content();
    const FoundRows found = platform::readSavedPages(content, store.log());
    EXPECT_EQ(scores(found), 0);
    EXPECT_EQ(coins(found), (std::vector<std::int64_t>{1, 2}));

    // Without a schema to tell the tables apart, every page is read.
    content.replace(0, kPage, kPage, '\0');
    // The log is left out, so save 2, which was never checkpointed, cannot appear. That scores are
    // found now shows that the zero count above came from telling the tables apart, not from rows
    // that could not be read.
    const FoundRows unsorted = platform::readSavedPages(content, {});
    EXPECT_GT(scores(unsorted), 0);
    EXPECT_EQ(coins(unsorted), std::vector<std::int64_t>{1});
}

} // namespace
} // namespace tavorin::test
