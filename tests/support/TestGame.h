// The real game without a window, started and ready for the first touch.
#pragma once

#include "core/levels/DataLevel.h"
#include "gameplay/control/UIControl.h"
#include "support/TestEngine.h"

namespace tavorin::test {

class TestGame : public TestEngine {
public:
    /// With no levels given, the game has the shipped ones.
    explicit TestGame(Scenario scenario = {}, const std::vector<DataLevel>& levels = {});

    /// Ends the game and starts it again on the same data folder and clock.
    void restart();

    static UIControl& control() { return *UIControl::gUIControl; }
    static int coins();

private:
    void start();

    std::filesystem::path mLevelDatabase;
};

/// A scenario in which the player has this many coins.
Scenario withCoins(int coins, Scenario scenario = {});

} // namespace tavorin::test
