// A long-played game's saves through a cut or garbled file, a damaged last good copy, and a held lock.

#include "core/records/RecordJson.h"
#include "core/records/SavedState.h"
#include "core/stores/DataGameLevel.h"
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataTheme.h"
#include "core/stores/DataUser.h"
#include "core/theme/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/dialogs/ZQCommonMsgDialog.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveFile.h"
#include "screens/home/UIHome.h"
#include "screens/levels/UILevel.h"
#include "support/FolderInItsPlace.h"
#include "support/FullDisk.h"
#include "support/OtherProgram.h"
#include "support/Play.h"
#include "support/SavedRows.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <latch>
#include <optional>
#include <thread>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;
using platform::Database;
using platform::Preferences;
using Saves = std::map<std::string, std::string>;

constexpr int kCoins = 4321;
constexpr int kWonLevels = 60;
// SQLite's default page size. Every cut and every garbled range below is worked out from it, so it
// has to agree with the page size of the save file.
constexpr std::size_t kPage = 4096;

// Counts in the running game's memory, whereas wonLevelsIn counts what a file holds.
int wonLevels() {
    const auto& levels = DataProgressLevel::Instance().GetDataGameLevels();
    return static_cast<int>(std::ranges::count(levels, Define::isFinish, &DataGameLevel::level_state));
}

/// Every entry, as the file holds it.
Saves entriesOf(const fs::path& file, Database::Access access = Database::Access::Read) {
    Saves entries;
    Database(file, access).query("SELECT key, value FROM prefs", {}, [&](const platform::SqlRow& row) {
        entries[row.text("key")] = row.text("value");
    });
    return entries;
}

/// The entries that SQLite itself still finds by key in a damaged file.
Saves findableIn(const fs::path& file, const Saves& expected) {
    // Every key gets its own connection and its own try, so a broken page costs only the entries
    // that need it. A file with no readable table gives an empty map.
    Saves found;
    for (const auto& [key, value] : expected) {
        try {
            Database(file, Database::Access::Read)
                .query("SELECT value FROM prefs WHERE key = ?", {key},
                       [&](const platform::SqlRow& row) { found[key] = row.text("value"); });
        } catch (const platform::DatabaseError&) {
            // Lost with its page.
        }
    }
    return found;
}

/// A game started a few times by a player who has 4321 coins and has won 60 levels: its prefs.db, closed,
/// and the last good copy that its last start made.
class LongPlayed : public testing::Test {
protected:
    // The saves are made once for the whole suite, and SetUp copies them for each test.
    static void SetUpTestSuite() {
        sMade.emplace();
        {
            TestGame game(withCoins(kCoins, withProgress(kWonLevels, 3)));
            // The second start is needed for the last good copy, which is made when a game starts
            // on an existing file.
            game.restart();
            game.copySaves(sMade->path());
        }
        // Read after the block above has ended the game, from the copied file and not from one in
        // use.
        sEntries = entriesOf(sMade->path() / "prefs.db");
    }
    // Removes the shared folder when the suite ends, not at the exit of the whole test program.
    static void TearDownTestSuite() {
        sMade.reset();
        sEntries.reset();
    }

    // Fresh copies for each test, so damage done by one does not reach the next or the shared
    // originals.
    void SetUp() override {
        fs::create_directories(data);
        for (const char* name : {"prefs.db", "prefs.db.good"})
            fs::copy_file(sMade->path() / name, data / name);
    }

    /// All that the game has saved before the damage.
    static const Saves& entries() { return *sEntries; }

    // The order of these four counts, since each path is built from the member before it or from
    // data.
    TempFolder folder;
    fs::path data = folder.path() / "data";
    fs::path file = data / "prefs.db";
    fs::path copy = data / "prefs.db.good";

private:
    static inline std::optional<TempFolder> sMade;
    static inline std::optional<Saves> sEntries;
};

// The name is for messages. A plain function pointer is enough because the lambdas in the table
// capture nothing.
struct Damage {
    const char* name;
    void (*apply)(const fs::path&);
};

// GoogleTest finds this by its name and prints the damage's name for a failed case, in place of
// the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// A linear congruential generator with a fixed seed, so each run damages a file in the same way.
// It takes the top 8 of the 32 bits, since the low bits of such a generator repeat after few
// steps. The unsigned state wraps around by definition.
std::string garbage(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes)
        byte = static_cast<char>((state = state * 1103515245 + 12345) >> 24U);
    return bytes;
}

void cutTo(const fs::path& file, std::size_t size) {
    fs::resize_file(file, size);
}

// Pages count from 0 here, so page 2 means the bytes 8192 to 12287. The file keeps its length as
// long as it has that page whole; a page that begins past the end makes replace throw.
void garblePage(const fs::path& file, std::size_t page) {
    std::string content = platform::readFile(file).value();
    content.replace(page * kPage, kPage, garbage(kPage));
    platform::replaceFile(file, content);
}

// The cut within a page cannot fall on a page's edge. For 60 pages, two thirds are 163840 bytes,
// exactly 40 pages, and the added 4096 / 3 = 1365 end it inside the next one. Page counts that 3
// does not divide leave it 2730 or 4095 bytes into a page. Garbling page 0 destroys SQLite's
// header.
const Damage kDamages[]{
    {"WithoutItsLastPage", [](const fs::path& file) { cutTo(file, fs::file_size(file) - kPage); }},
    {"CutInHalf", [](const fs::path& file) { cutTo(file, fs::file_size(file) / 2); }},
    {"CutToItsFirstPage", [](const fs::path& file) { cutTo(file, kPage); }},
    {"CutWithinAPage", [](const fs::path& file) { cutTo(file, fs::file_size(file) * 2 / 3 + kPage / 3); }},
    {"CutToNothing", [](const fs::path& file) { cutTo(file, 0); }},
    {"AGarbagePage", [](const fs::path& file) { garblePage(file, 2); }},
    {"AGarbageFirstPage", [](const fs::path& file) { garblePage(file, 0); }},
};

class DamagedSaveFile : public LongPlayed, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveFile, EveryRecordComesBackFromTheFileOrTheLastGoodCopy) {
    // Read before Preferences opens the file, because a start may make a new copy over this one.
    const Saves copied = entriesOf(copy);
    GetParam().apply(file);
    const Preferences preferences(file);
    ASSERT_TRUE(preferences.recovery());
    // The repaired file is read by a separate connection, which shows that the records are on disk
    // again and not only in memory.
    const Saves rebuilt = entriesOf(file);
    for (const auto& [key, value] : entries()) {
        // What changed after the copy was made may come back as it was then.
        EXPECT_TRUE(preferences.getString(key) == value || preferences.getString(key) == copied.at(key))
            << key;
        // A key that the rebuilt file lacks makes at() throw, which fails the test as well.
        EXPECT_TRUE(rebuilt.at(key) == preferences.getString(key)) << key;
    }
    // For the coins and the levels an older value will not do. When the file is cut to nothing
    // only the copy is left to read, so it must hold their last save.
    for (const char* key : {"UserData", "DataGameLevelsName"})
        EXPECT_TRUE(preferences.getString(key) == entries().at(key)) << key;
}

TEST_P(DamagedSaveFile, WithADamagedCopyTooWhatEitherStillHoldsComesBackUnchanged) {
    GetParam().apply(file);
    // Page 0 of the copy stays whole, so its header still reads and the damage shows up only
    // further in.
    garblePage(copy, 1);
    // Has to be taken after the damage and before Preferences rebuilds the file. It is the least
    // that must come back; for a file cut to nothing it is empty, and only the check for made-up
    // keys remains.
    const Saves findable = findableIn(file, entries());
    const Preferences preferences(file);
    for (const auto& [key, value] : findable)
        EXPECT_TRUE(preferences.getString(key) == value) << key;
    // Nothing is made up from the garbage.
    for (const auto& [key, value] : entriesOf(file))
        EXPECT_TRUE(entries().contains(key)) << key;
}

// Runs both tests above once for each entry of the table, so a new kind of damage needs only a new
// line there.
INSTANTIATE_TEST_SUITE_P(Each, DamagedSaveFile, testing::ValuesIn(kDamages));

// Null when no such dialog is up, which the tests use to check that nothing is told.
ZQ::ZQCommonMsgDialog* notice() {
    return TestGame::find<ZQ::ZQCommonMsgDialog>();
}

/// Tells once, in the message dialog, and plays on when it is closed.
void expectToldOnce(TestGame& game, std::string_view sentence) {
    ZQ::ZQCommonMsgDialog* told = notice();
    // Ends only this helper when there is no dialog. The test that called it goes on, with the
    // failure recorded.
    ASSERT_TRUE(told);
    EXPECT_NE(told->uiContent->text().find(sentence), std::string::npos) << told->uiContent->text();
    // In the game's look, not the kit's.
    EXPECT_EQ(told->buttons.at(0)->node().getAll<Image>().at(1)->color, theme::kGo);
    game.tap("OK");
    game.settle();
    EXPECT_FALSE(notice());
    EXPECT_TRUE(game.control().uiHome->IsShow());
    // Told once has to hold across a start too: the same message must not return when the game
    // opens the repaired file.
    game.restart(Greetings::Kept);
    EXPECT_FALSE(notice());
}

TEST(LostSaves, ALinkedStoreIsToldOnceThatItCannotBeSavedAndNeverThatTheGameKeepsTrying) {
    TestGame game(withCoins(kCoins));
    const fs::path target = game.dataFolder() / "elsewhere";
    // The function given to restart runs between the two games, when neither has the file open.
    // Here it moves the file away and leaves a link under the old name.
    game.restart(Greetings::Kept, [&] {
        fs::create_directory(target);
        fs::rename(game.dataFolder() / "prefs.db", target / "prefs.db");
        fs::create_symlink(target / "prefs.db", game.dataFolder() / "prefs.db");
    });
    EXPECT_EQ(game.coins(), kCoins) << "played from what the link's target holds";
    ZQ::ZQCommonMsgDialog* told = notice();
    ASSERT_TRUE(told);
    EXPECT_NE(told->uiContent->text().find("cannot be saved on this device"), std::string::npos)
        << told->uiContent->text();
    // Compares addresses: the topmost dialog of the home screen must be this very one.
    EXPECT_EQ(&game.control().uiHome->topmost(), told) << "over the home screen, not under it";
    game.tap("OK");
    game.settle();
    EXPECT_FALSE(notice()) << "told once";
}

TEST(LostSaves, TheLastGoodCopyFollowsTheChangesOnceAMinute) {
    TestGame game(withCoins(kCoins));
    // Reads the copy's own record anew on each call, so it follows the file and not the game's
    // memory.
    const auto copiedCoins = [&game] {
        const std::string text =
            entriesOf(game.dataFolder() / "prefs.db.good", Database::Access::Unchanging).at("UserData");
        return parseRecord<UserData>(text).coins;
    };
    DataUser::Instance().AddUserCoins(1);
    // After half the interval the copy must still have 4321 coins. The wait below adds a whole
    // interval, so 4322 must be there after one and a half at the latest.
    game.wait(Preferences::kCopyInterval / 2);
    EXPECT_EQ(copiedCoins(), kCoins);
    EXPECT_TRUE(game.waitUntil([&] { return copiedCoins() == kCoins + 1; }, Preferences::kCopyInterval));
}

TEST(LostSaves, ACutFileKeepsTheCoinsAndTheWonLevelsAndThePlayerIsTold) {
    TestGame game(withCoins(kCoins, withProgress(kWonLevels, 3)));
    // Makes the last good copy with all 60 wins in it, before the file is cut.
    game.restart();
    const fs::path file = game.dataFolder() / "prefs.db";
    game.restart(Greetings::Kept, [&] { cutTo(file, fs::file_size(file) - kPage); });
    EXPECT_EQ(game.coins(), kCoins);
    EXPECT_EQ(wonLevels(), kWonLevels);
    EXPECT_EQ(game.logged("restored from the"), 2);
    expectToldOnce(game, "damaged");
}

/// The won levels that a save file holds.
int wonLevelsIn(const fs::path& file) {
    // Throws when the file has no level list or its text does not read, so a wrong file cannot
    // pass as one with no wins.
    const auto levels = parseRecord<std::vector<DataGameLevel>>(
        entriesOf(file, Database::Access::Unchanging).at("DataGameLevelsName"));
    return static_cast<int>(std::ranges::count(levels, Define::isFinish, &DataGameLevel::level_state));
}

TEST(LostSaves, ADamagedRecordComesBackFromTheLastGoodCopyAndThePlayerIsToldWhatIsOlder) {
    const struct {
        // Both kinds of damage hit the level list alone, so the coins must come through untouched.
        const char* name;
        void (*apply)(const fs::path&);
    } damages[]{
        // The record's page is sound to SQLite, and its text may even read; only its checksum can tell.
        {"a quote made b",
         [](const fs::path& file) {
             // Only one byte changes, the quote that opens the name in front of level 10. Length
             // and page layout stay, so SQLite notices nothing.
             std::string content = platform::readFile(file).value();
             content[content.find(R"("level_id":10,)")] = 'b';
             platform::replaceFile(file, content);
         }},
        {"an overflow page garbled",
         [](const fs::path& file) {
             // Dividing the byte position by the page size gives the page to garble: a match at
             // byte 50000 lies in page 12, which begins at 49152. Level 500 is far enough into the
             // long list to lie on an overflow page.
             garblePage(file, platform::readFile(file).value().find(R"("level_id":500,)") / kPage);
         }},
    };
    for (const auto& [name, apply] : damages) {
        SCOPED_TRACE(name);
        // Starts with 59 wins, levels 0 to 58, so that completing level 59 below makes the
        // sixtieth.
        TestGame game(withCoins(kCoins, withProgress(kWonLevels - 1, 3)));
        game.restart();
        // One more win, which the last good copy made at this start does not hold.
        DataProgressLevel::Instance().CompleteGameLevel(kWonLevels - 1, 3, 100);
        const fs::path file = game.dataFolder() / "prefs.db";
        const fs::path copy = game.dataFolder() / "prefs.db.good";
        game.restart(Greetings::Kept, [&] {
            // Makes sure before the damage that the file is one win ahead of its copy. Were they
            // equal, the test could not tell an older record from a current one.
            ASSERT_EQ(wonLevelsIn(file), kWonLevels);
            ASSERT_EQ(wonLevelsIn(copy), kWonLevels - 1);
            apply(file);
        });
        EXPECT_EQ(game.coins(), kCoins);
        // The sixtieth win was in the damaged record only, so 59 remain, and this loss is what the
        // player is told.
        EXPECT_EQ(wonLevels(), kWonLevels - 1);
        EXPECT_EQ(game.logged("older than their last save: DataGameLevelsName"), 1);
        expectToldOnce(game, "Your level progress came back as saved a little earlier.");
        EXPECT_EQ(wonLevelsIn(copy), kWonLevels - 1) << "the copy is never made from the damaged file";
    }
}

TEST(LostSaves, AGoneFileBesideADamagedCopyIsToldAsSuchAndTheCopyIsKeptAsideBeforeANewOneReplacesIt) {
    const struct {
        const char* name;
        // A deleted file and an empty one are both to be handled as gone, with the copy as the
        // only source left.
        void (*leave)(const fs::path& file);
    } files[]{
        {"deleted", [](const fs::path& file) { fs::remove(file); }},
        {"empty", [](const fs::path& file) { cutTo(file, 0); }},
    };
    for (const auto& [name, leave] : files) {
        SCOPED_TRACE(name);
        TestGame game(withCoins(kCoins, withProgress(kWonLevels, 3)));
        game.restart();
        const fs::path file = game.dataFolder() / "prefs.db";
        const fs::path copy = game.dataFolder() / "prefs.db.good";
        std::string damaged;
        game.restart(Greetings::Kept, [&] {
            leave(file);
            // The write-ahead log can hold saves that are not in the main file yet. It has to go
            // as well, or the state would not really be gone.
            fs::remove(file.string() + "-wal");
            fs::remove(file.string() + "-shm");
            // The level list's row stands, but not the rest of its value.
            garblePage(copy, platform::readFile(copy).value().find(R"("level_id":500,)") / kPage);
            // Kept for comparing later, since the coming start replaces the copy.
            damaged = platform::readFile(copy).value();
        });
        // The coins lie on another page of the copy than the garbled one and can still be read.
        EXPECT_EQ(game.coins(), kCoins);
        EXPECT_EQ(wonLevels(), 0);
        EXPECT_EQ(game.logged("damaged in every version, so started anew: DataGameLevelsName"), 1);
        EXPECT_EQ(game.logged("could not be read whole"), 1);
        // Compares whole contents, so it does not depend on the name that the kept file was given,
        // beyond its suffix.
        const std::vector<fs::path> kept = platform::setAside(file, platform::SaveFile::kMovedAsideSuffix);
        EXPECT_TRUE(std::ranges::any_of(kept, [&](const fs::path& aside) {
            return platform::readFile(aside) == damaged;
        })) << "the damaged copy is kept aside";
        // The new copy must differ from the damaged one, which by now exists only aside.
        EXPECT_NE(platform::readFile(copy), damaged);
        expectToldOnce(game, "Your level progress could not be found again and start anew.");
    }
}

TEST(LostSaves, AFileThatLacksTheLastSavesOfItsCopyIsToldOnlyThatTheLastMomentsMayBeMissing) {
    TestGame game(withCoins(kCoins, withProgress(kWonLevels - 1, 3)));
    const fs::path file = game.dataFolder() / "prefs.db";
    std::string beforeTheWin;
    // Read between two games, so this is a complete file from before the win.
    game.restart(Greetings::Kept, [&] { beforeTheWin = platform::readFile(file).value(); });
    DataProgressLevel::Instance().CompleteGameLevel(kWonLevels - 1, 3, 100);
    // The copy made at this start holds the win.
    game.restart(Greetings::Kept);
    // As a power cut leaves the file when the log's last saves never reached the disk.
    game.restart(Greetings::Kept, [&] {
        // Puts back a file that is sound but older than its copy. Its log goes too, as the newer
        // saves in there would bring the win back.
        platform::replaceFile(file, beforeTheWin);
        fs::remove(file.string() + "-wal");
        fs::remove(file.string() + "-shm");
    });
    EXPECT_EQ(wonLevels(), kWonLevels);
    EXPECT_EQ(game.coins(), kCoins);
    // Nothing in the file is broken, so it stays in its place and only the newer records come from
    // the copy.
    EXPECT_FALSE(preferences().movedAside());
    EXPECT_EQ(game.logged("older than their last save"), 0);
    ZQ::ZQCommonMsgDialog* told = notice();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->uiContent->text().find("damaged"), std::string::npos) << told->uiContent->text();
    expectToldOnce(game, "The last few moments of your play may be missing.");
    // The win must also be written back to the file, not just be shown in the game.
    EXPECT_EQ(wonLevelsIn(file), kWonLevels);
}

TEST(LostSaves, ARecordWhoseLastSaveTheCopyHoldsComesBackWithoutAWord) {
    TestGame game(withCoins(kCoins, withProgress(kWonLevels, 3)));
    game.restart();
    const fs::path file = game.dataFolder() / "prefs.db";
    // The text to compare with after the repair. The damage below swaps true for trve, which has
    // the same length, so only the content of the record breaks.
    const std::string settings = game.saved("DataSettingSave");
    // The settings were last saved at the first start, long before the copy that this start made.
    game.restart(Greetings::Kept,
                 [&] { ASSERT_GT(replaceAll(file, R"("sound":true)", R"("sound":trve)"), 0); });
    EXPECT_EQ(game.saved("DataSettingSave"), settings);
    EXPECT_EQ(game.coins(), kCoins);
    EXPECT_EQ(wonLevels(), kWonLevels);
    EXPECT_EQ(game.logged("restored from the last good copy: DataSettingSave"), 1);
    // The copy's version is the last one that was saved, so nothing may be called older.
    EXPECT_EQ(game.logged("older than their last save"), 0);
    EXPECT_FALSE(notice()) << "nothing was lost";
}

TEST(LostSaves, AFileThatOpensLateKeepsEveryWinCoinAndSkinOfBothItsVersionAndThisGames) {
    using namespace std::chrono_literals;
    // The file gets 5000 - 4321 = 679 coins more than its copy, so each balance shows which
    // version was loaded.
    constexpr int kFileCoins = 5000;
    for (const bool withCopy : {true, false}) {
        SCOPED_TRACE(withCopy ? "with a last good copy" : "without a last good copy");
        TestGame game(withCoins(kCoins, withProgress(kWonLevels, 3)));
        game.restart();
        // Since the copy that this start made: more coins, one more win, a skin and an endless run.
        DataUser::Instance().AddUserCoins(kFileCoins - kCoins);
        // Levels count from 0, so this is the win after the first 60: the file ends up with 61.
        DataProgressLevel::Instance().CompleteGameLevel(kWonLevels, 2, 100);
        DataTheme::Instance().UnlockLevelTheme(4);
        DataUser::Instance().SetEndlessModeCheckPoint(5);
        // Optional because it is made inside the restart's function but must outlive it, until the
        // test puts the file back.
        std::optional<FolderInItsPlace> keptOut;
        // A day later a new login reward is due, which lets the test see that it is not paid
        // before the file is there.
        game.clock.advance(24h);
        game.restart(Greetings::Kept, [&] {
            keptOut.emplace(game.dataFolder() / "prefs.db");
            if (!withCopy)
                fs::remove(game.dataFolder() / "prefs.db.good");
        });
        ASSERT_TRUE(preferences().openFailure());
        // With the copy the game knows the 60 wins from before the last one. Without it, the game
        // begins with nothing.
        ASSERT_EQ(wonLevels(), withCopy ? kWonLevels : 0);
        // The day's login reward waits for the file, whose streak counts the second day.
        EXPECT_EQ(game.coins(), withCopy ? kCoins : 0);
        const int reward = 50;
        // Meanwhile the player wins a level with more stars and a better score, gets a skin and plays on.
        const int played = withCopy ? kWonLevels : 0;
        DataProgressLevel::Instance().CompleteGameLevel(played, 3, 150);
        DataTheme::Instance().UnlockLevelTheme(5);
        DataUser::Instance().SetEndlessModeCheckPoint(8);
        // Closes whatever lies over the home screen, one dialog at a time from the top, because
        // the tap on Play must reach the screen itself.
        while (!game.control().uiHome->GetFloatSonDialog().empty()) {
            game.control().uiHome->topmost().Close(false);
            game.frames(2);
        }
        game.tap("Play");
        game.settle();
        // The screen stays open through the late load, so its labels have to change without being
        // opened again.
        const UILevel& levelSelect = *game.control().uiLevel;
        ASSERT_TRUE(levelSelect.IsShow());

        keptOut->putBack();
        // Attempts to open the file come at intervals of up to kLongestRetry, so twice that time
        // has room for at least one.
        ASSERT_TRUE(
            game.waitUntil([] { return !preferences().openFailure(); }, 2 * Preferences::kLongestRetry));
        game.frames(1);
        // The file's 5000 coins show first. The reward of 50 is paid after this, which gives the
        // 5050 checked below.
        EXPECT_EQ(levelSelect.mCoin->plainText(), "+ " + std::to_string(kFileCoins));
        EXPECT_EQ(levelSelect.mAchievement->text(),
                  std::to_string(kWonLevels + 1) + "/" + std::to_string(kLevelCount));
        ASSERT_TRUE(game.control().uiTipDailyLogin);
        game.settle();
        const auto expectBoth = [&] {
            EXPECT_EQ(game.coins(), kFileCoins + reward);
            // It is 61 in both rounds. Level 60 is the one win beyond the copy, and level 0, won
            // without the copy, was already among the file's wins.
            EXPECT_EQ(wonLevels(), kWonLevels + 1);
            const DataGameLevel& level = DataProgressLevel::Instance().GetDataGameLevel(kWonLevels);
            // The better result of each level stays. With the copy, level 60 was played for 3
            // stars and 150 points against the file's 2 and 100; without it, level 0 was played
            // and level 60 keeps the file's values.
            EXPECT_EQ(level.level_star, withCopy ? 3 : 2);
            EXPECT_EQ(level.level_score, withCopy ? 150 : 100);
            EXPECT_EQ(DataProgressLevel::Instance().GetDataGameLevel(played).level_score, 150);
            for (const int skin : {4, 5})
                EXPECT_EQ(DataTheme::Instance().GetDataThemeState(skin), DataTheme::kOwned) << skin;
            // Two runs cannot be joined: the player's takes the file's place.
            EXPECT_EQ(DataUser::Instance().GetEndessModeData().endlessModeCheckPoint, 8);
        };
        expectBoth();
        ZQ::ZQCommonMsgDialog* told = notice();
        ASSERT_TRUE(told);
        EXPECT_NE(told->uiContent->text().find("endless game"), std::string::npos) << told->uiContent->text();
        game.restart(Greetings::Kept);
        // Checked again after a start, since the joined state must have been saved and the reward
        // must not be paid twice.
        expectBoth();
        EXPECT_FALSE(notice());
    }
}

TEST(LostSaves, WhatALateOpenFindsIsToldOnceAsAtTheStartOverTheScreenThatIsUp) {
    // The file has 4326 coins and its copy 4321, so the balance after the repair tells where it
    // came from.
    constexpr int kFileCoins = kCoins + 5;
    TestGame game(withCoins(kCoins, withProgress(kWonLevels, 3)));
    // The last good copy made at this start holds the coins before the last five.
    game.restart();
    DataUser::Instance().AddUserCoins(kFileCoins - kCoins);
    const fs::path file = game.dataFolder() / "prefs.db";
    std::optional<OtherProgram> other;
    game.restart(Greetings::Kept, [&] {
        // The coins' record damaged, and the file locked by another program for longer than a start waits.
        std::size_t damaged = 0;
        // The last save may stand in the main file, in its log or in both, so each is changed. The
        // coins go from 4326 to 4327, which still reads as a good record and fails only its
        // checksum.
        for (const fs::path& each : {file, fs::path(file.string() + "-wal")}) {
            if (fs::exists(each))
                damaged += replaceAll(each, R"("coins":)" + std::to_string(kFileCoins),
                                      R"("coins":)" + std::to_string(kFileCoins + 1));
        }
        ASSERT_GT(damaged, 0);
        // In this locking mode SQLite keeps its locks after the COMMIT until the connection
        // closes, so the game cannot even read the file while the other program runs.
        other.emplace(
            file, std::vector<std::string>{"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"});
    });
    ASSERT_TRUE(preferences().openFailure());
    ZQ::ZQCommonMsgDialog* told = notice();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->uiContent->text().find("damaged"), std::string::npos) << "a lock is no damage";
    while (!game.control().uiHome->GetFloatSonDialog().empty()) {
        game.control().uiHome->topmost().Close(false);
        game.frames(2);
    }
    game.tap("Play");
    game.settle();
    ASSERT_TRUE(game.control().uiLevel->IsShow());

    // Ends the other program and with it the lock, so that the next attempt finds the damaged
    // record.
    other.reset();
    ASSERT_TRUE(game.waitUntil([] { return !preferences().openFailure(); }, 2 * Preferences::kLongestRetry));
    game.frames(2);
    // Neither the damaged 4327 nor the lost 4326, but the 4321 of the copy.
    EXPECT_EQ(game.coins(), kCoins);
    EXPECT_TRUE(preferences().movedAside());
    told = notice();
    ASSERT_TRUE(told);
    // The message belongs to the screen that is open by now, not to the home screen where the game
    // started.
    EXPECT_EQ(&game.control().uiLevel->topmost(), told) << "over the level screen";
    EXPECT_NE(told->uiContent->text().find("Your saved progress was damaged. Your coins came back as saved a "
                                           "little earlier."),
              std::string::npos)
        << told->uiContent->text();
    game.tap("OK");
    game.settle();
    EXPECT_FALSE(notice()) << "told once";
    game.restart(Greetings::Kept);
    EXPECT_FALSE(notice());
    EXPECT_EQ(game.coins(), kCoins);
}

TEST(LostSaves, ARecordThatDoesNotReadAtALateOpenIsKeptAsideAsAtTheStart) {
    // Valid JSON with the wrong type inside: it passes as text and fails only when it is read as
    // the record.
    const std::string unreadable = R"({"quests":"none"})";
    TestGame game(withCoins(kCoins));
    const fs::path file = game.dataFolder() / "prefs.db";
    std::optional<FolderInItsPlace> keptOut;
    game.restart(Greetings::Dismissed, [&] {
        writeEntry(file, "DataQuest", unreadable);
        keptOut.emplace(file);
    });
    ASSERT_TRUE(preferences().openFailure());
    // What this game has made for itself without the file, which must survive the late open.
    const std::string quests = preferences().getString("DataQuest");
    keptOut->putBack();
    ASSERT_TRUE(game.waitUntil([] { return !preferences().openFailure(); }, 2 * Preferences::kLongestRetry));
    // The text goes under a key of its own, so saving the player's quests does not overwrite it.
    EXPECT_EQ(game.saved("DataQuest.damaged"), unreadable);
    EXPECT_EQ(game.saved("DataQuest"), quests) << "the player's quests stay";
    EXPECT_EQ(game.logged("cannot read the saved record DataQuest"), 1);
}

TEST(LostSaves, AFileThatIsNoFileIsToldAsUnreadableNotAsDamaged) {
    TestGame game(withCoins(kCoins, withProgress(kWonLevels, 3)));
    game.restart();
    const fs::path file = game.dataFolder() / "prefs.db";
    game.restart(Greetings::Kept, [&] {
        fs::remove(file);
        // A FIFO has a name like a file, but opening one for reading normally blocks until
        // somebody writes to it.
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    });
    EXPECT_EQ(game.coins(), kCoins) << "from the last good copy";
    EXPECT_EQ(game.logged("the saved state cannot be read, since prefs.db is a FIFO"), 1);
    ZQ::ZQCommonMsgDialog* told = notice();
    ASSERT_TRUE(told);
    EXPECT_NE(told->uiContent->text().find("could not be read"), std::string::npos)
        << told->uiContent->text();
    EXPECT_EQ(told->uiContent->text().find("damaged"), std::string::npos) << told->uiContent->text();
}

TEST(LostSaves, SavesRefusedByAHeldLockReachTheFileOnTheFollowingFrames) {
    TestGame game(withCoins(kCoins, withProgress(kWonLevels, 3)));
    // The entries that a start without hindrance leaves, to compare with those of the hindered
    // one.
    const Saves normalStart = entriesOf(game.dataFolder() / "prefs.db");
    std::optional<Database> other;
    game.restart(Greetings::Dismissed, [&] {
        // Opened before the new game starts and kept beyond this function, so the lock covers the
        // whole start.
        other.emplace(game.dataFolder() / "prefs.db", Database::Access::Create);
        other->execute("BEGIN IMMEDIATE");
    });
    EXPECT_GT(game.logged("cannot save: "), 0);
    // Closing the connection rolls its transaction back and frees the lock.
    other.reset();
    game.wait(3);
    const Saves saved = entriesOf(game.dataFolder() / "prefs.db");
    for (const auto& [key, value] : normalStart)
        EXPECT_TRUE(saved.contains(key)) << key;
    // The start counter changes at every start, so equal text would mean that the refused saves
    // were lost.
    EXPECT_NE(saved.at("DataStatistics"), normalStart.at("DataStatistics"));
    EXPECT_EQ(game.saved("DataStatistics"), preferences().getString("DataStatistics"));
}

TEST(LostSaves, AFullDiskIsToldOnceAndWhatCannotBeWrittenWaitsForRoom) {
    // Declared before the game, so it is destroyed after it and outlasts its last saves.
    const FullDisk disk;
    TestGame game(withCoins(kCoins));
    game.settle();
    // More than the log has room for already, less than the reserve.
    const auto saveLarge = [&game](char fill) {
        // A JSON string: 300000 letters and two quotes make the 300002 characters expected below.
        preferences().setString("Large", '"' + std::string(300000, fill) + '"');
        flushPreferences();
        game.settle();
    };
    disk.leaveRoom(game.dataFolder(), 0);
    saveLarge('a');
    EXPECT_EQ(game.saved("Large").size(), 300002) << "written through the reserve";
    EXPECT_TRUE(preferences().outOfSpace());
    // The reserve file has been given up to make room for this save, so the next one has nothing
    // to fall back on.
    EXPECT_FALSE(platform::isFile(preferences().reserveFile()));
    ZQ::ZQCommonMsgDialog* told = notice();
    ASSERT_TRUE(told);
    EXPECT_NE(told->uiContent->text().find("no room left"), std::string::npos) << told->uiContent->text();
    game.tap("OK");
    game.settle();

    disk.leaveRoom(game.dataFolder(), 0);
    saveLarge('b');
    EXPECT_FALSE(notice()) << "told once";
    // Character 0 is the quote, so character 1 shows which fill was stored: the file still has the
    // old text while memory already has the new one.
    EXPECT_EQ(game.saved("Large")[1], 'a');
    EXPECT_EQ(preferences().getString("Large")[1], 'b');
    // Shifting 4 left by 20 bits gives 4194304 bytes, plenty for the waiting record.
    disk.leaveRoom(game.dataFolder(), std::size_t{4} << 20U);
    game.wait(Preferences::kLongestRetry);
    EXPECT_EQ(game.saved("Large")[1], 'b') << "written once there is room";
}

TEST(LostSaves, SavesRefusedForAnotherReasonThanALockAreToldOnceAtTheStartOrAtTheFirstRefusal) {
    const struct {
        const char* refused;
        bool fromTheStart;
    } cases[]{{"a store that may not be written", true}, {"a disk that turns read-only in play", false}};
    for (const auto& [refused, fromTheStart] : cases) {
        SCOPED_TRACE(refused);
        const FullDisk disk;
        TestGame game(withCoins(kCoins));
        // In the first case the store refuses writes before the new game opens it, in the second
        // only once a game is running on it.
        if (fromTheStart)
            game.restart(Greetings::Kept, [&] { disk.refuseWrites(game.dataFolder()); });
        else
            disk.refuseWrites(game.dataFolder());
        // Gives the game something to save, so that the refusal is met in the second case as well.
        DataUser::Instance().AddUserCoins(1);
        game.settle();
        ZQ::ZQCommonMsgDialog* told = notice();
        ASSERT_TRUE(told);
        EXPECT_NE(told->uiContent->text().find("cannot be saved"), std::string::npos)
            << told->uiContent->text();
        EXPECT_EQ(&game.control().uiHome->topmost(), told) << "over the home screen, not under it";
        EXPECT_EQ(told->uiContent->text().find("damaged"), std::string::npos) << told->uiContent->text();
        game.tap("OK");
        game.settle();
        // A second refused save, which must stay silent.
        DataUser::Instance().AddUserCoins(1);
        game.wait(Preferences::kLongestRetry);
        EXPECT_FALSE(notice()) << "told once";
        // Both added coins count in memory, though neither could be written.
        EXPECT_EQ(game.coins(), kCoins + 2) << "play goes on";
    }
}

TEST(LostSaves, AQuitWaitsOutAHeldLockAndWhatItCannotWriteIsToldAtTheNextStart) {
    using namespace std::chrono_literals;
    TestGame game(withCoins(kCoins));
    Database other(game.dataFolder() / "prefs.db", Database::Access::Create);
    other.execute("BEGIN IMMEDIATE");
    DataUser::Instance().AddUserCoins(1);
    {
        // The lock is let go only when the quit is about to begin. The jthread joins at the end of
        // the block, so the rollback is over before the same connection begins its next
        // transaction.
        std::latch quitting(1);
        // Let go while the quit waits, or just before.
        const std::jthread release([&] {
            quitting.wait();
            other.execute("ROLLBACK");
        });
        quitting.count_down();
        EXPECT_TRUE(preferences().flushBeforeQuit().keys.empty());
    }
    EXPECT_NE(game.saved("UserData").find(std::to_string(kCoins + 1)), std::string::npos);

    other.execute("BEGIN IMMEDIATE");
    DataUser::Instance().AddUserCoins(1);
    // Nobody frees the lock this time, so a limit of 100 ms keeps the wait short. The result names
    // the records left unsaved and the reason.
    const auto [unsaved, reason] = preferences().flushBeforeQuit(100ms);
    EXPECT_EQ(unsaved, std::vector<std::string>{"UserData"});
    EXPECT_NE(reason.find("locked"), std::string::npos) << reason;
    other.execute("ROLLBACK");

    game.restart(Greetings::Kept);
    // The file has 4322 coins: the first added coin was written, the second was lost with the
    // quit.
    EXPECT_EQ(game.coins(), kCoins + 1);
    EXPECT_EQ(game.logged("the last run could not save UserData"), 1);
    expectToldOnce(game, "could not be saved");

    // Written after all, on a later frame: nothing to tell.
    other.execute("BEGIN IMMEDIATE");
    DataUser::Instance().AddUserCoins(1);
    // The quit fails again, but the game runs on. With the lock gone, the wait below lets it write
    // the coin after all.
    EXPECT_FALSE(preferences().flushBeforeQuit(100ms).keys.empty());
    other.execute("ROLLBACK");
    game.wait(1);
    game.restart(Greetings::Kept);
    // From 4322 to 4323, so the late write reached the file and there is no failure left to
    // report.
    EXPECT_EQ(game.coins(), kCoins + 2);
    EXPECT_FALSE(notice());
}

} // namespace
} // namespace tavorin::test
