/*
 * Sends touches, wheel turns and typed text through a TestEngine and checks what the widgets and
 * the renderer make of them. A test creates its engine first, because the nodes it builds hang
 * under that engine's scene root. Layout and typed text are checked after frames() has run, while
 * the drawing tests hand the finished scene to a Renderer and look at its batches or pixels.
 */
#include "core/theme/Widgets.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "platform/graphics/Window.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

TEST(Touches, OnlyTheTopmostElementActsAndOnlyWhenTheFingerLiftsOnIt) {
    TestEngine game;
    int clicks = 0;
    UIButton& button = theme::button(scene().root(), "Go", [&clicks] { ++clicks; });
    game.tap("Go");
    EXPECT_EQ(clicks, 1);

    // The count stays at 1 through three misses: a drag that lifts 300 units away, a release after
    // a cover has come between finger and button, and a tap on the covered button.
    game.drag({}, {0, 300});
    game.press({});
    Node& cover = theme::cover(button.node());
    game.release();
    game.tap("Go");
    EXPECT_EQ(clicks, 1);

    // A press and a release that arrive within one frame are still a tap.
    cover.setActive(false);
    for (const auto kind : {platform::InputEvent::Kind::Press, platform::InputEvent::Kind::Release})
        game.engine().handle({kind, 360, 640});
    game.frames(2);
    EXPECT_EQ(clicks, 2);
}

TEST(Touches, ADragScrollsAndCoastsWithinTheEndsAndIsNoTap) {
    TestEngine game;
    ScrollView& list = theme::scrollView(scene().root(), at::size(600, 400));
    list.content->setHeight(2000);
    int clicks = 0;
    theme::blankButton(*list.content, theme::kRaised, at::fill(), [&clicks] { ++clicks; });
    const auto scrolled = [&list] { return list.content->position().y; };

    game.drag({0, -100}, {0, 100});
    const float atRelease = scrolled();
    EXPECT_NEAR(atRelease, 200, 40);
    game.wait(4);
    EXPECT_GT(scrolled(), atRelease + 100);
    // The view is 400 high and ends at y 200, so this tap lands outside it, although the button
    // fills content that reaches further.
    game.tapAt({0, 300});
    EXPECT_EQ(clicks, 0);
    game.tapAt({});
    EXPECT_EQ(clicks, 1);

    game.wheel({}, -100);
    // The furthest scroll is the content height less the view height, 2000 - 400 = 1600.
    EXPECT_NEAR(scrolled(), 1600, 0.1);
    // Pulling on past the end may not leave the list there, so it has to rest at 1600 again.
    game.drag({0, -100}, {0, 100});
    game.wait(2);
    EXPECT_NEAR(scrolled(), 1600, 0.1);
}

TEST(Touches, SlidersFollowTheFingerAndFieldsTakeTypingOnlyWithTheFocus) {
    TestEngine game;
    Slider& slider = theme::slider(scene().root(), at::center(0, 200, {448, 80}));
    slider.maxValue = 100;
    slider.wholeNumbers = true;
    // The finger ends at y 0, well off the slider, and still sets it. A value of 75 at x 100 fits
    // a travel of 400 units: (100 + 200) / 400.
    game.drag({-100, 200}, {100, 0});
    EXPECT_EQ(slider.value(), 75);

    InputField& field = theme::inputField(scene().root(), "Rows", at::size(300, 80));
    game.type("lost");
    game.tap(field);
    game.type("12é");
    // In UTF-8 the é takes two bytes, and a single erase has to remove both.
    game.engine().handle({platform::InputEvent::Kind::Erase});
    game.frames();
    EXPECT_EQ(field.text(), "12");
}

TEST(Drawing, AStillSceneIsNotDrawnAgainAndOnlyClippingSplitsIt) {
    TestEngine game;
    Text& score =
        theme::label(scene().root(), "<color=#38FF7BFF>+</color> 1", theme::kValue, at::size(200, 50));
    theme::button(scene().root(), "Go", nullptr, {.icon = "play"});
    game.frames();
    platform::NullDisplay display;
    Renderer renderer(display);
    EXPECT_EQ(score.plainText(), "+ 1");
    EXPECT_TRUE(renderer.present());
    game.frames();
    EXPECT_FALSE(renderer.present());
    score.setNumber(2);
    EXPECT_TRUE(renderer.present());
    EXPECT_EQ(renderer.build().batches.size(), 1);

    // The scroll view clips its content, so the coin cannot join the batch that holds everything
    // else.
    theme::coin(*theme::scrollView(scene().root(), at::size(100, 100)).content, at::size(80, 80));
    EXPECT_EQ(renderer.build().batches.size(), 2);
}

TEST(Drawing, PicturesThatOverflowTheAtlasAreAllOnTheScreen) {
    TestEngine game;
    for (int step = 0; step < 8; ++step) {
        const float side = 700 - 60 * static_cast<float>(step);
        theme::picture(scene().root(), "Shapes/disc", at::size(side, side),
                       step % 2 ? Color::rgb(0xFF0000) : kWhite);
    }
    platform::Window window({.size = {{720, 1280}}, .offscreen = true});
    const platform::Bitmap screen = window.capture(Renderer(window).build());
    // The discs share the centre (360, 640) and shrink by 60, so the left edge of each is at 10 +
    // 30 * step. Sampling 15 pixels further in hits the rim that the next, smaller disc leaves
    // uncovered.
    for (int step = 0; step < 8; ++step)
        EXPECT_EQ(screen.at(25 + 30 * step, 640),
                  (step % 2 ? platform::Pixel{255, 0, 0, 255} : platform::Pixel{255, 255, 255, 255}));
}

TEST(Drawing, AParagraphPushesItsColumnApartWhenItWraps) {
    TestEngine game;
    Node& column = theme::column(scene().root(), 10, at::size(300, 0));
    Text& text = theme::paragraph(column, "One", theme::kBody, 200);
    theme::coin(column, at::size(50, 50));
    game.frames();
    const float line = text.node().size().y;
    text.setText("Wrapping happens\nhere");
    game.frames();
    EXPECT_LE(text.preferredSize().x, 200);
    // The first part wraps into two lines and the line break adds a third. Below them come the
    // spacing of 10 and the coin of 50, hence the 60.
    EXPECT_FLOAT_EQ(column.size().y, 3 * line + 60);
}

} // namespace
} // namespace tavorin::test
