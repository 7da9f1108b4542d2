// The real game without a window, started and waiting on the home screen.
#pragma once

#include "core/levels/DataLevel.h"
#include "gameplay/control/UIControl.h"
#include "support/TestEngine.h"

namespace tavorin::test {

/// What becomes of the pop-ups that greet the player on the home screen, such as the daily login.
enum class Greetings { Dismissed, Kept };

class TestGame : public TestEngine {
public:
    /// With no levels given, the game has the shipped ones.
    explicit TestGame(Scenario scenario = {}, const std::vector<DataLevel>& levels = {},
                      Greetings greetings = Greetings::Dismissed);

    /// Ends the game and starts it again on the same data folder and clock.
    void restart(Greetings greetings = Greetings::Dismissed, const std::function<void()>& whileEnded = {});

    static UIControl& control() { return *UIControl::gUIControl; }
    static int coins();

private:
    void start(Greetings greetings);

    std::filesystem::path mLevelDatabase;
};

/// A scenario in which the player has this many coins.
Scenario withCoins(int coins, Scenario scenario = {});
/// A scenario in which the player has completed the first levels, each with this many stars.
Scenario withProgress(int levels, int stars = 1);

} // namespace tavorin::test
