/*
 * Makes the same noises before and after the sound is switched off, on two platforms, and counts
 * what was played. The restart in between proves that the switch is saved.
 */
#include "core/theme/Widgets.h"
#include "gameplay/sound/SoundManager.h"
#include "gameplay/sound/Speaker.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

TEST(Sound, OneSavedSwitchGovernsEffectsAndClicksButNotTheSecondPlayer) {
    for (const auto system : {platform::OperatingSystem::Android, platform::OperatingSystem::Desktop}) {
        TestGame game({.device = {.platform = system}});
        const auto makeNoise = [&game] {
            game.audio.clear();
            Speaker::Instance().PlayBomb();
            game.tap(theme::button(scene().root(), "Click", nullptr));
            SoundManager::Instance().PlaySound("pickup");
            // SoundManager plays no "bomb" of its own: the count stays at 1, which is the
            // Speaker's, and no failed load is logged.
            SoundManager::Instance().PlaySound("bomb");
            game.frames();
            return std::array{game.audio.count("bomb"), game.audio.count("btn_click"),
                              game.audio.count("pickup")};
        };
        EXPECT_EQ(makeNoise(), (std::array{1, 1, 1}));
        Speaker::Instance().SetGameSound(false);
        game.restart();
        EXPECT_EQ(makeNoise(), (std::array{0, 0, 1}));
        EXPECT_EQ(game.logged("cannot load"), 0);
    }
}

} // namespace
} // namespace tavorin::test
