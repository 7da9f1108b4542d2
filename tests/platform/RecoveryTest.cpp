// Which version of each entry a recovery trusts, and what it says was lost.

#include "platform/storage/Recovery.h"

#include "core/records/SavedState.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;
using platform::Database;
using platform::RowState;
using platform::SavedRow;

TEST(SavedRows, TheChecksumHoldsTheKeyTheValueAndTheSequence) {
    // The damaged cases below keep this row's checksum or drop it, and change at most one other
    // field, so each fails for that one reason. The kind counts as well: the number 12 does not
    // pass for the text "12".
    const SavedRow saved = SavedRow::written("coins", std::string("12"), 7);
    const struct {
        const char* change;
        SavedRow row;
        RowState state;
    } cases[]{
        {"nothing", saved, RowState::Sound},
        {"the key", SavedRow{"coint", saved.value, saved.sequence, saved.checksum}, RowState::Damaged},
        {"the value", SavedRow{saved.key, std::string("13"), saved.sequence, saved.checksum},
         RowState::Damaged},
        {"the value's kind", SavedRow{saved.key, std::int64_t{12}, saved.sequence, saved.checksum},
         RowState::Damaged},
        {"the sequence", SavedRow{saved.key, saved.value, 8, saved.checksum}, RowState::Damaged},
        {"no checksum", SavedRow{saved.key, saved.value, saved.sequence, std::nullopt}, RowState::Damaged},
        {"from before rows were checked", SavedRow{saved.key, saved.value}, RowState::Unchecked},
    };
    // With neither a sequence nor a checksum a row is Unchecked, but with a sequence alone it is
    // Damaged, so losing the checksum does not turn a row into one from before the checks.
    for (const auto& [change, row, state] : cases)
        EXPECT_EQ(platform::stateOf(row), state) << change;
}

/// One store, as the game leaves it, and its last good copy.
struct StoreAndCopy {
    // Both files get their table here, so a test that writes to one of them leaves the other an
    // empty store and not a missing one. The members below are initialised before this body runs.
    StoreAndCopy() {
        for (const auto& path : {file, copy}) {
            Database database(path, Database::Access::Create);
            platform::createSavedRowTable(database);
        }
    }

    static void write(const fs::path& path, const SavedRow& row) {
        Database database(path, Database::Access::Create);
        platform::writeSavedRow(database, row);
    }
    /// A row as it would read with one byte of it changed.
    static void writeDamaged(const fs::path& path, SavedRow row) {
        // Plain SQL binds the checksum just as the row carries it, at odds with the changed field.
        // A row without a sequence or a checksum makes value() throw, so the caller gives both.
        Database database(path, Database::Access::Create);
        database.execute("INSERT OR REPLACE INTO prefs (key, value, seq, sum) VALUES (?, ?, ?, ?)",
                         {row.key, row.value, row.sequence.value(), row.checksum.value()});
    }

    platform::Recovery recover() const {
        return platform::recover({.file = file, .copy = copy}, savedValueReads);
    }

    // Has to stay above file and copy: members are initialised in the order of their declaration,
    // and both paths are built from this one.
    TempFolder folder;
    fs::path file = folder.path() / "prefs.db";
    fs::path copy = folder.path() / "prefs.db.good";
};

TEST(Recovery, OnlyVersionsThatCheckOutDecideAndOnlyALossIsTold) {
    const SavedRow newest = SavedRow::written("coins", std::string("30"), 30);
    const SavedRow copied = SavedRow::written("coins", std::string("20"), 20);
    // Works on its own copy of the row, so newest and copied stay sound for the other cases, and
    // the changed row keeps the checksum made before the change.
    const auto changed = [](SavedRow row, auto change) {
        change(row);
        return row;
    };
    const struct {
        const char* name;
        std::optional<SavedRow> inFile;
        std::optional<SavedRow> damagedInFile;
        std::optional<SavedRow> inCopy;
        std::optional<SavedRow> damagedInCopy;
        std::string restored;
        // Set where the save that came back is behind the damaged one. In the fourth and fifth
        // cases alike the damaged row has the copy's sequence and another value; what differs is
        // the checksum, which equals the copy's in the fourth, where both are save 30, but not in
        // the fifth, where the copy holds save 20.
        bool older;
        bool fileSound;
    } cases[]{
        {"a sound store", newest, {}, copied, {}, "30", false, true},
        // A flipped byte of the copy's sequence claims a save that never was.
        {"the copy's sequence flipped",
         newest,
         {},
         {},
         changed(copied, [](SavedRow& row) { row.sequence = 1 << 20; }),
         "30",
         false,
         true},
        {"the newest damaged, the copy a save behind",
         {},
         changed(newest, [](SavedRow& row) { row.value = std::string("31"); }),
         copied,
         {},
         "20",
         true,
         false},
        // The copy was made after the last save of the coins: nothing is older.
        {"the newest damaged, the copy of the same save",
         {},
         changed(newest, [](SavedRow& row) { row.value = std::string("31"); }),
         newest,
         {},
         "30",
         false,
         false},
        {"the newest's sequence damaged, the copy a save behind",
         {},
         changed(newest, [](SavedRow& row) { row.sequence = 20; }),
         copied,
         {},
         "20",
         true,
         false},
        // Whichever save the damaged version was, it held the record that came back.
        {"the newest damaged in its sequence, holding what the copy holds",
         {},
         changed(newest, [](SavedRow& row) { row.value = std::string("20"); }),
         copied,
         {},
         "20",
         false,
         false},
    };
    for (const auto& [name, inFile, damagedInFile, inCopy, damagedInCopy, restored, older, fileSound] :
         cases) {
        SCOPED_TRACE(name);
        const StoreAndCopy store;
        if (inFile)
            StoreAndCopy::write(store.file, *inFile);
        if (damagedInFile)
            StoreAndCopy::writeDamaged(store.file, *damagedInFile);
        if (inCopy)
            StoreAndCopy::write(store.copy, *inCopy);
        if (damagedInCopy)
            StoreAndCopy::writeDamaged(store.copy, *damagedInCopy);
        const platform::Recovery found = store.recover();
        ASSERT_TRUE(found.rows.contains("coins"));
        EXPECT_EQ(std::get<std::string>(found.rows.at("coins").row.value), restored);
        EXPECT_EQ(found.older, older ? std::vector<std::string>{"coins"} : std::vector<std::string>{});
        EXPECT_EQ(found.fileSound, fileSound);
        EXPECT_TRUE(found.lost.empty());
        // Follows the row that came back: 30 for "30", and 30 - 10 = 20 for "20". Damaged rows do
        // not raise it, neither the copy's 1 << 20 nor the 30 that the third case's damaged row
        // still shows.
        EXPECT_EQ(found.lastSequence, 30 - (restored == "20" ? 10 : 0));
    }
}

TEST(Recovery, TheRowsThatSQLiteReturnsPastTheByteBudgetAreNotKept) {
    constexpr std::size_t kRowSize = std::size_t{1} << 20U;
    // The division rounds down, so one row more takes the values alone past the budget: a budget
    // of three and a half rows gives 3 + 1 = 4.
    const std::size_t rows = platform::ReadBudget{}.bytes / kRowSize + 1;
    const StoreAndCopy store;
    {
        Database database(store.file, Database::Access::Create);
        database.transaction([&] {
            for (std::size_t row = 0; row < rows; ++row)
                platform::writeSavedRow(
                    database, SavedRow::written("row" + std::to_string(row), std::string(kRowSize, 'r'), 1));
        });
    }
    const platform::Recovery found = store.recover();
    EXPECT_FALSE(found.fileReadWhole);
    // Even the rows that came within the budget are dropped; a file read in part offers nothing to
    // choose from.
    EXPECT_TRUE(found.from(platform::Source::File).empty());
}

TEST(Recovery, ALineNamesAFewKeysAndSaysHowManyMore) {
    EXPECT_EQ(platform::keyList({}), "nothing");
    EXPECT_EQ(platform::keyList({"a", "b"}), "a, b");
    EXPECT_EQ(platform::keyList({"a", "b", "c", "d", "e", "f", "g", "h"}), "a, b, c, d, e and 3 more");
    // A line break or an escape sequence in a key would otherwise split the line or steer the
    // terminal that shows it. The backslash is escaped too, as \x5c, so that one in the text can
    // only begin an escape.
    EXPECT_EQ(platform::keyList({"Dat\xc5Theme", "a\nb\\\x1b[2J"}), "Dat\\xc5Theme, a\\x0ab\\x5c\\x1b[2J")
        << "a damaged key's bytes as text";
}

TEST(Recovery, AKeyThatOnlyADamagedCopyNamesIsNoEntry) {
    const StoreAndCopy store;
    const SavedRow coins = SavedRow::written("coins", std::string("30"), 3);
    StoreAndCopy::write(store.file, coins);
    // Has the checksum that was made for "coins", so the changed last letter leaves a damaged row
    // under a name that the file does not hold.
    StoreAndCopy::writeDamaged(store.copy, SavedRow{"coint", coins.value, coins.sequence, coins.checksum});
    // Or a page that SQLite reads as cells, whose bytes are no key of any store.
    StoreAndCopy::writeDamaged(store.copy, SavedRow{"c\xd6\x01s", std::string("?"), 9, 9});
    const platform::Recovery found = store.recover();
    EXPECT_FALSE(found.rows.contains("coint"));
    // Standing in the copy alone does not decide this: the next test expects a damaged "coins"
    // from that same place to be lost.
    EXPECT_TRUE(found.lost.empty());
    EXPECT_TRUE(found.fileSound);
}

TEST(Recovery, AKeyWhoseEveryVersionIsDamagedStartsAnewWhereverTheVersionsStood) {
    const SavedRow coins = SavedRow::written("coins", std::string("30"), 3);
    const SavedRow damaged{coins.key, std::string("31"), coins.sequence, coins.checksum};
    const struct {
        const char* name;
        bool inFile;
        bool inCopy;
    } cases[]{{"in the file", true, false}, {"in the copy", false, true}, {"in both", true, true}};
    for (const auto& [name, inFile, inCopy] : cases) {
        SCOPED_TRACE(name);
        const StoreAndCopy store;
        StoreAndCopy::write(store.file, SavedRow::written("skins", std::string("[1]"), 4));
        if (inFile)
            StoreAndCopy::writeDamaged(store.file, damaged);
        if (inCopy)
            StoreAndCopy::writeDamaged(store.copy, damaged);
        const platform::Recovery found = store.recover();
        EXPECT_FALSE(found.rows.contains("coins"));
        EXPECT_EQ(found.lost, std::vector<std::string>{"coins"});
        // Tells of the copy alone: damage in the file leaves it false.
        EXPECT_EQ(found.copyDamaged, inCopy);
    }
}

TEST(Recovery, ARowWithASequenceOutranksEveryRowFromBeforeRowsWereChecked) {
    const StoreAndCopy store;
    // The file's row is the later one by rowid, but only a sequence says which save is newer.
    StoreAndCopy::write(store.copy, SavedRow::written("coins", std::string("2"), 1));
    // Each insert takes the place of the one before, which leaves one row at rowid 5. It has
    // neither seq nor sum, like the rows from before the checks.
    for (int rowid = 1; rowid <= 5; ++rowid) {
        Database(store.file, Database::Access::Create)
            .execute("INSERT OR REPLACE INTO prefs (rowid, key, value) VALUES (?, 'coins', '1')",
                     {std::int64_t{rowid}});
    }
    const platform::Recovery found = store.recover();
    EXPECT_EQ(std::get<std::string>(found.rows.at("coins").row.value), "2");
    // Nothing in the file is damaged: it only lacks the copy's newer save.
    EXPECT_EQ(found.behind, std::vector<std::string>{"coins"});
    EXPECT_TRUE(found.older.empty());
}

TEST(Recovery, TheStoreNumbersItsSavesAboveEveryVersionItFinds) {
    const StoreAndCopy store;
    // The copy holds a later save of another entry than the file: whatever the store writes comes after it.
    StoreAndCopy::write(store.file, SavedRow::written("coins", std::string("1"), 4));
    StoreAndCopy::write(store.copy, SavedRow::written("coins", std::string("1"), 4));
    StoreAndCopy::write(store.copy, SavedRow::written("skins", std::string("[1]"), 9));
    const auto sequenceOf = [&store](const std::string& key) {
        std::int64_t sequence = 0;
        // A connection of its own reads what flush() has put into the file, not what the store
        // holds in memory.
        Database(store.file, Database::Access::Read)
            .query("SELECT seq FROM prefs WHERE key = ?", {key},
                   [&](const platform::SqlRow& row) { sequence = row.integer("seq"); });
        return sequence;
    };
    // The highest sequence in either file, from the copy's skins; going on from the coins' own 4
    // would give 5 and fail.
    std::int64_t last = 9;
    for (int start = 0; start < 2; ++start) {
        platform::Preferences preferences(store.file, savedValueReads);
        for (int save = 0; save < 2; ++save) {
            // Alternates between "0" and "1", beginning with "0" over the stored "1", so each
            // flush has a changed value to write.
            preferences.setString("coins", std::to_string(save));
            preferences.flush();
            EXPECT_GT(sequenceOf("coins"), last);
            last = sequenceOf("coins");
        }
    }
}

} // namespace
} // namespace tavorin::test
