// A frame of scrolling the level grid should cost the same wherever in the thousand levels it is.

#include "engine/draw/Renderer.h"
#include "engine/ui/GridView.h"
#include "platform/graphics/Window.h"
#include "screens/levels/UILevel.h"
#include "screens/levels/UILevelItem.h"
#include "support/TestGame.h"

#include <benchmark/benchmark.h>

namespace tavorin::test {
namespace {

/// Each frame scrolls by most of a row, two frames down and two up, and builds its draw list.
void levelGridScrollFrame(benchmark::State& state) {
    TestGame game;
    game.tap("Play");
    UILevel& screen = game.waitFor<UILevel>();
    constexpr int kLevelsInSight = 30;
    screen.mScrollController->moveToSlot(std::max(static_cast<int>(state.range(0)) - kLevelsInSight, 5));
    platform::Window window({.size = {{720, 1280}}, .offscreen = true});
    Renderer renderer(window);

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        game.wheel({}, frame++ % 4 < 2 ? -1 : 1);
        benchmark::DoNotOptimize(renderer.build());
    }
    state.counters["cells"] = static_cast<double>(screen.node().getAll<UILevelItem>().size());
}
BENCHMARK(levelGridScrollFrame)->ArgName("level")->Arg(10)->Arg(990)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tavorin::test
