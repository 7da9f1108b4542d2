/*
 * Checks that FrameRunner presents a frame when the scene has changed or the window has lost its
 * picture, and otherwise falls idle. advance() tells whether it drew, and CountingDisplay counts
 * the pictures independently.
 */
#include "engine/FrameRunner.h"

#include "core/theme/Widgets.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

using Kind = platform::InputEvent::Kind;

class CountingDisplay final : public platform::Display {
public:
    void resetTexture(int) override {}
    void upload(int, int, const platform::Bitmap&) override {}
    void present(const platform::DrawList&) override { ++presented; }

    int presented = 0;
};

TEST(Frames, AStillScreenIsDrawnOnceAndGoesIdleUntilItChangesOrIsUncovered) {
    TestEngine game;
    Text& score = theme::label(scene().root(), "1", theme::kValue, at::size(200, 50));
    CountingDisplay display;
    FrameRunner frames(game.engine(), display);
    constexpr double kFrame = 1.0 / 60;
    // Returns how many undrawn frames pass before the runner goes idle, and fails if one of them
    // is drawn.
    const auto runUntilIdle = [&] {
        int still = 0;
        for (; !frames.idle(); ++still)
            EXPECT_FALSE(frames.advance(kFrame));
        return still;
    };

    EXPECT_TRUE(frames.advance(kFrame));
    EXPECT_FALSE(frames.idle());
    // Idleness comes after six still frames, not with the first, so a short rest does not stop the
    // loop.
    EXPECT_EQ(runUntilIdle(), 6);
    EXPECT_FALSE(frames.advance(kFrame));
    EXPECT_TRUE(frames.idle());
    EXPECT_EQ(display.presented, 1);

    score.setNumber(2);
    EXPECT_TRUE(frames.advance(kFrame));
    EXPECT_FALSE(frames.idle());
    runUntilIdle();

    // An uncovered or resized window has lost its picture, though the scene is as it was.
    for (const platform::InputEvent& event :
         {platform::InputEvent{Kind::Expose}, platform::InputEvent{Kind::Resize, 720, 1280}}) {
        frames.handle(event);
        EXPECT_TRUE(frames.advance(kFrame));
        runUntilIdle();
    }
    // One picture each for the first frame, the new number, the expose and the resize.
    EXPECT_EQ(display.presented, 4);

    frames.handle({Kind::Pause});
    EXPECT_TRUE(frames.paused());
    frames.handle({Kind::Resume});
    EXPECT_FALSE(frames.paused());
}

} // namespace
} // namespace tavorin::test
