// The real program as a process: its command line, and what it says when the machine lets it down.

#include "platform/storage/Preferences.h"
#include "support/FolderInItsPlace.h"
#include "support/SavedRows.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <latch>
#include <thread>

namespace tavorin::test {
namespace {

namespace fs = std::filesystem;
using platform::Database;
using testing::HasSubstr;
using testing::MatchesRegex;

/// On a machine with neither a screen nor a sound card. The system's libraries never free all they take.
constexpr const char* kBareMachine =
    "env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "
    "SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=alsa AUDIODEV=missing ASAN_OPTIONS=detect_leaks=0 ";

// Tests the condition at once and then every 10 ms, for at most two minutes. The steady clock
// keeps the deadline right even if the system's time is changed meanwhile.
bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 2min;
    for (; steady_clock::now() < deadline; std::this_thread::sleep_for(10ms)) {
        if (condition())
            return true;
    }
    return false;
}

// One run of the program as a child process, with its output and errors caught in files of its
// own. Copying is deleted because two owners would both wait for and kill the same process id.
class Process {
public:
    /// Both texts are shell words; the second goes before the program's name.
    explicit Process(const std::string& arguments, const std::string& prefix = {}) {
        // The exec matters: the shell, env and a command in the prefix each replace themselves by
        // what they start, so mId stays the id of the program itself and signals reach it. A
        // variable in the prefix comes after those of kBareMachine, so SDL_VIDEODRIVER=wayland
        // there wins over offscreen.
        const std::string command = "cd / && exec " + (kBareMachine + prefix) + " '" +
                                    (platform::shippedFolder() / "tavorin").string() + "' " + arguments +
                                    " >" + file("out") + " 2>" + file("err");
        mId = fork();
        if (mId == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            // Reached only if the shell cannot be started. _exit leaves without running the test
            // program's exit handlers or flushing its buffers a second time from the child.
            _exit(EXIT_FAILURE);
        }
    }
    // Asking running() first avoids signalling an id that has been reaped and may belong to
    // another process by now. The waitpid after the kill leaves no zombie, and the streams' folder
    // goes only after this body, once the program is dead.
    ~Process() {
        if (running() && kill(mId, SIGKILL) == 0)
            waitpid(mId, nullptr, 0);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool running() {
        // With WNOHANG, waitpid gives 0 while the child lives, its id once it has ended, and -1 on
        // an error, which counts as ended too. A child can be reaped only once, so mEnded keeps
        // the answer and mStatus is not asked for again.
        mEnded = mEnded || waitpid(mId, &mStatus, WNOHANG) != 0;
        return !mEnded;
    }

    /// Waits for the end. Negative when a signal brought it, or when it never comes.
    int exitCode() {
        return eventually([this] { return !running(); }) && WIFEXITED(mStatus) ? WEXITSTATUS(mStatus) : -1;
    }

    /// As closing the window does.
    int quit() {
        // A program that has already ended gets no signal, and its own exit code is returned.
        if (running())
            kill(mId, SIGTERM);
        return exitCode();
    }

    /// False when the program ends first.
    bool reaches(const std::function<bool()>& condition) {
        // An early end stops the polling at once instead of using up the two minutes. The last
        // running() then tells that end apart from a condition that was met.
        return eventually([&] { return !running() || condition(); }) && running();
    }

    // A file that the shell has not made yet reads as empty text, so a condition may poll this
    // from the very start.
    std::string output() const { return platform::readFile(file("out")).value_or(""); }
    std::string errors() const { return platform::readFile(file("err")).value_or(""); }

private:
    std::string file(const char* name) const { return mStreams.path() / name; }

    TempFolder mStreams;
    pid_t mId;
    int mStatus = 0;
    bool mEnded = false;
};

class Program : public testing::Test {
protected:
    // What comes in more follows the standard arguments, all as one string that the shell splits
    // into words.
    std::string onData(const std::string& more = {}) const {
        return "--size 180x320 --data-dir " + data.string() + " " + more;
    }

    /// Empty while the file cannot be read.
    std::string saved(const std::string& key) const {
        // Each call opens the file anew, so it sees what the program has committed by then. A key
        // without a row leaves the text empty as well, just as an unreadable file does.
        std::string text;
        try {
            Database(data / "prefs.db", Database::Access::Read)
                .query("SELECT value FROM prefs WHERE key = ?", {key},
                       [&text](const platform::SqlRow& row) { text = row.text("value"); });
        } catch (const platform::DatabaseError&) {
            text.clear();
        }
        return text;
    }

    /// The save file exists beforehand, so that watching it cannot get in the way of its making.
    void makeSaveFile() const {
        fs::create_directories(data);
        const platform::Preferences file(data / "prefs.db");
    }

    // Looks into the file and not into the log, so true means that this start's count was really
    // saved and that the program is still running.
    bool countsStart(Process& game, int start) const {
        const std::string count = R"("apptimes":)" + std::to_string(start);
        return game.reaches([&] { return saved("DataStatistics").find(count) != std::string::npos; });
    }

    // MatchesRegex must match the whole text, so a second line in the errors fails the test. The
    // reason is itself part of the pattern and may hold regex syntax, as the level database test
    // uses.
    static void expectRefusal(Process&& game, const std::string& reason) {
        EXPECT_EQ(game.exitCode(), EXIT_FAILURE) << reason;
        EXPECT_THAT(game.errors(), MatchesRegex("tavorin: " + reason + "[^\n]*\n"));
    }

    TempFolder folder;
    // Only a path: the folder does not exist until a test or the program makes it. It must be
    // declared after folder, from which it is built.
    fs::path data = folder.path() / "tavorin";
};

TEST_F(Program, ExplainsItselfAndRejectsBadOptionsBeforeTouchingAnything) {
    Process version("--version");
    EXPECT_EQ(version.exitCode(), 0);
    EXPECT_THAT(version.output(), MatchesRegex("Tavorin [0-9.]+\n"));

    Process help("--help");
    EXPECT_EQ(help.exitCode(), 0);
    for (const char* option : {"--data-dir DIR ", "--assets DIR ", "--size WxH",
                               "--insets TOP,RIGHT,BOTTOM,LEFT", "--device", "--verbose"})
        EXPECT_THAT(help.output(), HasSubstr(option));

    // The insets case is well formed, but 200 above and 200 below make 400, more than the height
    // of 320.
    for (const std::string bad :
         {"--size 300", "--size 0x0", "--size wide", "--insets 1,2,3", "--insets 0,-1,0,0",
          "--insets 200,0,200,0 --size 300x320", "--device toaster", "--assets /missing", "--bogus"}) {
        Process game("--data-dir " + data.string() + " " + bad);
        // More than 0 also rules out the -1 that stands for a signal or a run without end.
        EXPECT_GT(game.exitCode(), 0) << bad;
        // The message must name the option, which is the text up to the first space. For --bogus,
        // find gives npos and substr takes the whole word.
        EXPECT_THAT(game.errors(), HasSubstr(bad.substr(0, bad.find(' '))));
    }
    // Each refused run named this folder on its command line, yet none may have made it.
    EXPECT_FALSE(exists(data));
}

TEST_F(Program, PlaysWithoutASoundDeviceAndLogsOnlyWhenAsked) {
    makeSaveFile();
    // Without --data-dir the program finds its folder through XDG_DATA_HOME, as tavorin inside it.
    // That is the path in data, so countsStart can watch the same file.
    Process quiet("--size 180x320", "XDG_DATA_HOME=" + folder.path().string());
    EXPECT_TRUE(countsStart(quiet, 1));
    EXPECT_EQ(quiet.quit(), 0);
    EXPECT_EQ(quiet.output() + quiet.errors(), "");

    Process verbose(onData("--verbose --insets 20,0,10,0"));
    // The count of 2 shows that both runs used one save file, though each was told of it in a
    // different way.
    EXPECT_TRUE(countsStart(verbose, 2));
    EXPECT_EQ(verbose.quit(), 0);
    EXPECT_THAT(verbose.errors(), HasSubstr("[ZQ]"));
}

TEST_F(Program, ASecondCopyOnTheSameFolderSaysSoAndExits) {
    makeSaveFile();
    {
        Process first(onData());
        // The second copy may start only once the first has surely taken the folder, and a saved
        // start proves that.
        ASSERT_TRUE(countsStart(first, 1));
        expectRefusal(Process(onData()), "another copy of the game is already using");
        EXPECT_TRUE(first.running());
    }
    // The first was killed, and its lock went with it.
    Process next(onData());
    // Two and not three: the refused copy did not count as a start.
    EXPECT_TRUE(countsStart(next, 2));
}

TEST_F(Program, SaysInOneLineThatItHasNoWindowOrDataFolder) {
    // The wayland driver has no display to connect to, since kBareMachine unsets WAYLAND_DISPLAY.
    expectRefusal(Process(onData(), "SDL_VIDEODRIVER=wayland"), "cannot open a window");
    // /dev/null is not a folder, so nothing can be made beneath it, whatever rights the test runs
    // with.
    expectRefusal(Process("--data-dir /dev/null/saves"), "cannot use the data folder");
}

TEST_F(Program, ASaveFileThatCannotBeOpenedLeavesAGameThatPlaysAndSaysSo) {
    // A folder under the file's name is something SQLite cannot open as a database.
    fs::create_directories(data / "prefs.db");
    Process game(onData());
    EXPECT_TRUE(
        game.reaches([&] { return game.errors().find("cannot open the saved state") != std::string::npos; }));
    EXPECT_EQ(game.quit(), 0);
    EXPECT_THAT(game.errors(), HasSubstr("cannot save"));
}

TEST_F(Program, ASaveFileThatOpensOnlyWhileTheGamePlaysKeepsItsProgressAndThisGames) {
    const auto coins = [](int count) { return R"({"coins":)" + std::to_string(count) + "}"; };
    std::string levels;
    // Leaves 61 finished levels, each with a comma after it. The closing element added below has
    // level_state 1, so it makes the array valid without adding a win.
    for (int level = 0; level < 61; ++level)
        levels += R"({"level_state":2,"level_star":3},)";
    levels = "[" + levels + R"({"level_state":1}])";
    const auto wins = [](const std::string& text) {
        int count = 0;
        for (auto at = text.find(R"("level_state":2)"); at != std::string::npos;
             at = text.find(R"("level_state":2)", at + 1))
            ++count;
        return count;
    };
    for (const bool withCopy : {true, false}) {
        SCOPED_TRACE(withCopy ? "with a last good copy" : "without a last good copy");
        // The second round must not find the file, the copy or the start count of the first.
        fs::remove_all(data);
        makeSaveFile();
        writeEntry(data / "prefs.db", "UserData", coins(4321));
        // The copy follows the file at a start; then the file moves on.
        { const platform::Preferences copied(data / "prefs.db"); }
        // From here the file and its copy differ: 5000 coins and 61 wins in the file, 4321 coins
        // and no level list in the copy.
        writeEntry(data / "prefs.db", "UserData", coins(5000));
        writeEntry(data / "prefs.db", "DataGameLevelsName", levels);
        if (!withCopy)
            fs::remove(data / "prefs.db.good");
        const FolderInItsPlace keptOut(data / "prefs.db");

        Process game(onData("--verbose"));
        // Waiting for the home screen makes sure that the game began without the file, which is
        // put back only afterwards.
        ASSERT_TRUE(game.reaches([&] { return game.errors().find("On top: UIHome") != std::string::npos; }));
        keptOut.putBack();
        // The first day's login reward, which the home screen pays, counts on the file's coins.
        EXPECT_TRUE(game.reaches([&] {
            return saved("UserData").find(R"("coins":5025,)") != std::string::npos;
        })) << saved("UserData");
        EXPECT_EQ(game.quit(), 0);
        // The wins stood in the file alone, so they survive only if the late open takes them over
        // before the game saves its own list.
        EXPECT_EQ(wins(saved("DataGameLevelsName")), 61);
        EXPECT_THAT(saved("DataStatistics"), HasSubstr(R"("apptimes":1)"));
    }
}

TEST_F(Program, SaysInOneLineThatTheLevelDatabaseIsUnusable) {
    const fs::path file = folder.path() / "levels.db";
    const std::string shipped = platform::readFile(platform::shippedFolder() / "levels.db").value();
    // The folder given to --assets holds nothing but the levels.db that the loops below write.
    const auto expectUnusable = [&](const std::string& reason) {
        expectRefusal(Process(onData("--assets " + folder.path().string())),
                      "cannot use the level database [^\n]*" + reason);
    };

    // An empty file counts as a valid database without tables for SQLite, so it fails later than
    // junk does, at the first query. Half a file still has a sound header, but lacks pages that
    // the rest refers to.
    for (const auto& [content, reason] : {std::pair{std::string("junk, and more junk"), "not a database"},
                                          {std::string(), "no such table"},
                                          {shipped.substr(0, shipped.size() / 2), "malformed"}}) {
        platform::replaceFile(file, content);
        expectUnusable(reason);
    }
    // These files are sound databases with wrong content. The id 9000000000 does not fit into 32
    // bits and would become 410065408 if cut down to them, so the message must show the number as
    // stored.
    for (const auto& [damage, reason] : {
             std::pair{"DELETE FROM DataLevel", "no levels"},
             {"DELETE FROM DataLevel WHERE level_id = 4", "level_id 5 where 4 should be"},
             {"UPDATE DataLevel SET level_id = -7 WHERE level_id = 999", "level_id -7"},
             {"UPDATE DataLevel SET level_id = 9000000000 WHERE level_id = 999", "level_id 9000000000"},
             {"ALTER TABLE DataLevel RENAME level_id TO other", "no such column"},
         }) {
        platform::replaceFile(file, shipped);
        // The connection is a temporary and closes at the end of this statement, before the
        // program opens the file.
        Database(file, Database::Access::Create).execute(damage);
        expectUnusable(reason);
    }
}

TEST_F(Program, MovesASaveFileThatIsNoDatabaseAsideAndSaysSo) {
    platform::replaceFile(data / "prefs.db", "junk, and more junk");
    Process game(onData());
    // Waits for a line break, so that the message is not read while only half of it is written.
    EXPECT_TRUE(game.reaches([&] { return game.errors().ends_with('\n'); }));
    EXPECT_TRUE(countsStart(game, 1));
    EXPECT_THAT(game.errors(), HasSubstr("prefs.db.damaged"));
    // The bytes must be the same as before: the file is moved, not repaired or emptied.
    EXPECT_EQ(platform::readFile(data / "prefs.db.damaged"), "junk, and more junk");
}

TEST_F(Program, AFullDiskAtTheStartCostsNoSaveAndTheGamePlaysOn) {
    makeSaveFile();
    const std::string coins = R"({"coins":77,"timeToGetFreeGift":5,"lastDateTime":-1})";
    writeEntry(data / "prefs.db", "UserData", coins);

    // No room even for the files that a save goes through: the game plays with what it can read.
    for (const char* room : {"prlimit --fsize=1000", "prlimit --fsize=40000"}) {
        // env runs prlimit, which sets the largest size a file may be written to and then becomes
        // the game. A limit of 1000 bytes is less than one database page of 4096.
        Process game(onData("--verbose"), room);
        EXPECT_TRUE(game.reaches([&] { return game.errors().find("cannot save") != std::string::npos; }))
            << room;
        EXPECT_EQ(game.quit(), 0) << room;
        EXPECT_EQ(saved("UserData"), coins) << room;
    }
}

TEST_F(Program, AQuitWaitsOutAnotherProgramsLockAndSaysWhatItCouldNotSave) {
    makeSaveFile();
    Database other(data / "prefs.db", Database::Access::Create);
    const auto startHeld = [&] {
        // BEGIN IMMEDIATE takes the write lock at once but still lets others read, so the game can
        // load its state and fails only when it saves.
        other.execute("BEGIN IMMEDIATE");
        auto game = std::make_unique<Process>(onData("--verbose"));
        EXPECT_TRUE(game->reaches([&] { return game->errors().find("cannot save: ") != std::string::npos; }));
        // The whole start, which saves every record, is over once the home screen is up.
        EXPECT_TRUE(
            game->reaches([&] { return game->errors().find("On top: UIHome") != std::string::npos; }));
        return game;
    };

    auto game = startHeld();
    {
        // Holds the release back until the quit is about to begin. The jthread joins at the end of
        // the block, so the rollback is done before the file is checked.
        std::latch quitting(1);
        // Let go while the quit waits, or just before.
        const std::jthread release([&] {
            quitting.wait();
            other.execute("ROLLBACK");
        });
        quitting.count_down();
        EXPECT_EQ(game->quit(), 0);
    }
    EXPECT_THAT(saved("DataStatistics"), HasSubstr(R"("apptimes":1)"));
    EXPECT_THAT(saved("DataGameLevelsName"), HasSubstr("level_state"));
    // The verbose log already has "cannot save: " from the start, so only the longer text with the
    // program's name shows that the quit failed to save.
    EXPECT_THAT(game->errors(), testing::Not(HasSubstr("tavorin: cannot save")));

    // This time nobody lets go of the lock during the quit, which must give up by itself and still
    // exit with 0.
    game = startHeld();
    EXPECT_EQ(game->quit(), 0);
    EXPECT_THAT(game->errors(), MatchesRegex(".*tavorin: cannot save [^\n]*DataStatistics[^\n]*locked\n.*"));
    other.execute("ROLLBACK");

    Process next(onData());
    // The first held run saved a count of 1 and the second could not save its 2, so this start
    // counts 2 once more.
    EXPECT_TRUE(countsStart(next, 2));
    EXPECT_THAT(next.errors(), HasSubstr("tavorin: the last run could not save "));
}

} // namespace
} // namespace tavorin::test
