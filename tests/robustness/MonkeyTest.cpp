// A seeded monkey plays the whole game. TAVORIN_MONKEY_SEED and TAVORIN_MONKEY_FRAMES choose a longer spell.

#include "core/views/CurrentTopDialog.h"
#include "engine/input/Input.h"
#include "engine/motion/GameTime.h"
#include "gameplay/Field.h"
#include "gameplay/game/UIGameLevel.h"
#include "gameplay/launcher/Shooter.h"
#include "gameplay/pieces/NewBall.h"
#include "kit/clients/local/AdScript.h"
#include "screens/levels/UILevelItem.h"
#include "support/AdSetup.h"
#include "support/Play.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

namespace tavorin::test {
namespace {

// Random moves made before the monkey has to find its way back into a level. The frame count is
// looked at between such rounds, so a spell may run somewhat past its length.
constexpr int kMovesBetweenRecoveries = 150;
constexpr int kMostRecoveryMoves = 300;

// Throws where a GoogleTest check would carry on, so the spell ends at the first broken rule. The
// test reports the message together with the seed.
void require(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

Vec2 middleOf(const Node& node) {
    return node.toWorld().apply(node.rect().center());
}

ZQ::ZQView& topView() {
    const auto& top = CurrentTopDialog::Instance().mCurrentTopDialog;
    require(top && top->node().activeInScene(), "the top view is not alive");
    return *top;
}

/// The controls that a finger could reach right now.
std::vector<const Node*> reachableControls() {
    std::vector<const Node*> controls;
    scene().root().visit([&controls](const Node& node) {
        // Asks what a tap on the middle of the control would hit. A control covered there by a
        // dialog or another node does not count, even if its edges can be seen.
        if (node.activeInScene() && node.get<TapHandler>() && Input::targetAt(middleOf(node)) == &node)
            controls.push_back(&node);
    });
    return controls;
}

// Climbs from the node through its parents, so a button inside a cell counts as well. A null
// parent ends the search at the root.
bool isLevelCell(const Node* node) {
    return node && (node->get<UILevelItem>() || isLevelCell(node->parent()));
}

bool offersALevel() {
    const auto controls = reachableControls();
    return std::any_of(controls.begin(), controls.end(), isLevelCell);
}

/// Each seed starts just before something else opens: a prop, a milestone gift, a quest, the last level.
Scenario scenarioFor(unsigned seed) {
    // Seeds 0 to 6 take one entry each. Seed 7 begins the list again, but with 900 coins where
    // seed 0 had 40, so fourteen seeds pass before a pair of progress and coins repeats.
    constexpr std::array kLevelsDone{0, 9, 14, 19, 34, 199, 999};
    Scenario scenario =
        withCoins(seed % 2 == 0 ? 40 : 900, withProgress(kLevelsDone[seed % kLevelsDone.size()], 3));
    scenario.seed = seed;
    return withKitConfig(
        allAdsOf({"admob", "fb", "u3d"}, {{"full_opts_extra", "full_mode=0;times=2;video_menu=1"},
                                          {"ad_break", "admob=1"},
                                          {"app_opts", "resume_ad=2;rate_pop=2"}}),
        scenario);
}

// Its moves and its ads draw on the same seeded dice, so one seed replays one spell. A roll added
// or dropped anywhere shifts everything after it, and a known seed then leads to another game.
class Monkey {
public:
    explicit Monkey(unsigned seed) : mDice(seed), mGame(scenarioFor(seed), {}, Greetings::Kept) {
        scriptAds();
    }

    void play(long frameCount) {
        while (framesPlayed() < frameCount) {
            // In some spells it sticks to a game for long enough to lose it.
            const int shotsPerWhim = roll(2) == 0 ? 3 : 60;
            for (int move = 0; move < kMovesBetweenRecoveries; ++move)
                fiddle(shotsPerWhim);
            recover();
        }
    }

    // A restart begins the count of frames anew, so those of earlier runs are added.
    long framesPlayed() const { return mEarlierFrames + static_cast<long>(gameTime().frameCount()); }
    const std::set<std::string>& viewsSeen() const { return mViews; }

private:
    // Gives 0 to sides - 1, so sides must be above zero. A plain remainder is used because the
    // standard distributions may give other numbers with another library, while the generator
    // itself does not.
    int roll(int sides) { return static_cast<int>(mDice() % static_cast<unsigned>(sides)); }
    // From -360 to 359 across and from -640 to 639 upwards. Braces fix the order of the two rolls,
    // which keeps a seed repeatable.
    Vec2 anywhere() { return {static_cast<float>(roll(720) - 360), static_cast<float>(roll(1280) - 640)}; }

    void scriptAds() {
        // Three out of four requests get an ad.
        ZQ::adScript().fills = [this](const ZQ::AdUnit&) { return roll(4) > 0; };
        ZQ::adScript().show = static_cast<ZQ::AdScript::Show>(roll(4));
    }

    // Checks the rules as time passes. Coins and the top view are looked at after each frame, and
    // the balls once at the end, even when no frame is asked for.
    void wait(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            mGame.frames();
            require(TestGame::coins() >= 0, "the coins are negative");
            mViews.insert(topView().node().name());
        }
        const GameScreen& screen = TestGame::control().CurrentGame();
        // Inactive balls may lie anywhere. The position is converted before the check, because the
        // bounds are those of the field and not of the world.
        for (const NewBall* ball : screen.node().getAll<NewBall>()) {
            require(!ball->node().activeInScene() ||
                        field::kBounds.contains(onTheField(screen, ball->node().worldPosition())),
                    "a ball has left the field");
        }
        // Emptied so that it does not grow over tens of thousands of frames.
        mGame.log.clear();
    }

    void tapAControl(int times) {
        const auto controls = reachableControls();
        // The point is settled before the first tap. The second of a double tap lands on the same
        // spot, whatever the first one opened there.
        const Vec2 point =
            controls.empty() ? anywhere() : middleOf(*controls[roll(static_cast<int>(controls.size()))]);
        for (int tap = 0; tap < times; ++tap)
            mGame.tapAt(point);
    }

    void fiddle(int shotsPerWhim) {
        // Out of 400: 240 taps on controls, 60 of them double, 50 taps on bare points, 40 drags,
        // 40 steps back, 15 changes of the ads, 10 pauses, 3 resizes and 2 restarts.
        const int move = roll(400);
        // In a game it fires in 3 of 4 moves or in 60 of 61, depending on the round. The remaining
        // moves fall through to the other choices.
        if (dynamic_cast<GameScreen*>(&topView()) && roll(shotsPerWhim + 1) > 0) {
            shoot(mGame, static_cast<float>(roll(180)));
            // Half of the time there is no pause here, so the next move often comes while the
            // balls still fly.
            wait(roll(2) * roll(200));
        } else if (move < 240) {
            tapAControl(move < 180 ? 1 : 2);
        } else if (move < 290) {
            // Low on the screen, where level select leads to everything else.
            mGame.tapAt(move < 270 ? Vec2{anywhere().x, -535} : anywhere());
        } else if (move < 330) {
            const Vec2 from = anywhere();
            mGame.drag(from, anywhere(), 1 + roll(12));
        } else if (move < 370) {
            mGame.back();
        } else if (move < 385) {
            scriptAds();
        } else if (move < 395) {
            mGame.setPaused(true);
            // Moves the clock while the game is paused, from about 11 hours back to about 44 hours
            // on. The game thus meets new days as well as a clock that was set back.
            mGame.clock.advance(std::chrono::seconds(roll(200'000) - 40'000));
            mGame.setPaused(false);
        } else if (move < 398) {
            mGame.resize({static_cast<float>(400 + roll(600)), 1200});
        } else {
            // Has to come before the restart, which sets the frame count back.
            mEarlierFrames = framesPlayed();
            mGame.restart(Greetings::Kept);
            scriptAds();
        }
        wait(roll(2) * roll(60));
    }

    /// Finds the way to a level as a player would, and fires.
    void recover() {
        // Each move waits at least 40 frames, so the monkey has some 12,000 frames to reach a
        // level before it counts as stuck.
        for (int move = 0; move < kMostRecoveryMoves; ++move) {
            const Shooter& shooter = TestGame::control().uiGameLevel->GetShooter();
            const std::string view = topView().node().name();
            if (view != "UIGameLevel") {
                leave(view);
            } else if (!shooter.IsBusy()) {
                shoot(mGame, 80);
                // A shot that started no volley does not end the search; the next move tries
                // again.
                if (shooter.IsVolleyUnderWay())
                    return;
            }
            wait(40);
            // An ad lies over every view.
            for (const char* way : {"Collect", "Continue"}) {
                // The words are tapped only while game time stands still, as it does under an ad.
                // Otherwise a button of the same name in another view might be pressed.
                if (gameTime().delta() == 0 && TestGame::shows(way))
                    mGame.tap(way);
            }
        }
        require(false, "stuck on " + topView().node().name());
    }

    // Takes one step towards a level and leaves the rest to the next move of recover. On views
    // without a known way out it steps back or taps a control at even odds, so a view that ignores
    // one still yields to the other.
    void leave(const std::string& view) {
        if (view == "UIHome" || view == "UITipGameLevel") {
            tapIfShown("Play");
        } else if (view == "UIPause") {
            tapIfShown("Home");
        } else if (view != "UILevel" && roll(2) == 0) {
            mGame.back();
        } else if (view == "UILevel" && !offersALevel()) {
            // Scrolls when no level can be reached by a tap, for instance when the list stands at
            // a stretch without one.
            mGame.wheel({}, 1000);
        } else {
            tapAControl(1);
        }
    }

    void tapIfShown(std::string_view text) {
        if (TestGame::shows(text))
            mGame.tap(text);
    }

    // Declared before the game and so destroyed after it. The ads' script still points to these
    // dice while the game shuts down.
    std::mt19937 mDice;
    TestGame mGame;
    long mEarlierFrames = 0;
    std::set<std::string> mViews;
};

// An unset variable gives the fallback. Text that does not start with a number makes std::stol
// throw.
long setting(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::stol(text) : fallback;
}

class MonkeyPlay : public testing::TestWithParam<long> {};

TEST_P(MonkeyPlay, NeverBreaksTheGameOrGetsStuck) {
    // The variable shifts all seven seeds: with 100 they run from 100 to 106.
    const auto seed = static_cast<unsigned>(setting("TAVORIN_MONKEY_SEED", 0) + GetParam());
    // Printed first, so that a crash leaves it behind too.
    fmt::print(stderr, "monkey seed {}\n", seed);
    Monkey monkey(seed);
    EXPECT_NO_THROW(monkey.play(setting("TAVORIN_MONKEY_FRAMES", 30'000))) << "seed " << seed;
    // Printed after a failure too, since EXPECT_NO_THROW does not end the test. The views show how
    // far the monkey got.
    fmt::print(stderr, "{} frames, on {}\n", monkey.framesPlayed(), monkey.viewsSeen());
}

// The upper end is left out, so the seeds are 0 to 6, one for each entry of kLevelsDone. The
// bounds are long to match the parameter type.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, testing::Range(0L, 7L));

} // namespace
} // namespace tavorin::test
