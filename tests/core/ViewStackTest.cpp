/*
 * Checks which view is on top, and which callbacks run, as screens and pop-ups open, close and
 * jump to one another. The fixture starts with home shown and other hidden; callbacks append words
 * to trace, so a test can compare both their order and their number. Animated changes finish in
 * game.settle() or after a measured game.wait(), so checks made before that see a view still on
 * its way.
 */
#include "core/theme/Frames.h"
#include "core/views/CurrentTopDialog.h"
#include "core/views/UIFloatDialog.h"
#include "core/views/ZQFloatDialog.h"
#include "engine/motion/TweenAnimation.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace tavorin::test {
namespace {

using testing::ElementsAre;
using ZQ::ZQView;

UIDialog& addScreen() {
    auto& screen = assemble<UIDialog>(scene().root(), {}, theme::screenColumn);
    screen.InitWidgets();
    return screen;
}

UIFloatDialog& openPopUp(const Callback& onTake = nullptr) {
    auto& dialog = assemble<UIFloatDialog>(scene().root(), {}, [&](UIFloatDialog& built) {
        theme::button(theme::dialogCard(built, "Title"), "Take", onTake);
    });
    dialog.Show(true);
    return dialog;
}

ZQView& openKitPopUp() {
    auto& dialog = scene().root().addChild("Kit").add<ZQ::ZQFloatDialog>();
    dialog.Show(true);
    return dialog;
}

ZQView* top() {
    return CurrentTopDialog::Instance().mCurrentTopDialog.get();
}

// The order of the members matters: game must exist before addScreen() can use the scene, and
// trace is declared before game so that it outlives the views whose callbacks write to it.
class ViewStack : public testing::Test {
protected:
    ViewStack() { home.Show(false); }

    Callback noting(const std::string& word) {
        // Whether other is shown is looked up when the callback runs, not when it is made, so the
        // word records the state at that moment.
        return [this, word] { trace.push_back(word + (other.IsShow() ? " with other" : "")); };
    }

    std::vector<std::string> trace;
    TestEngine game{{.device = {.unsafeEdges = {.top = 128}}}};
    UIDialog& home = addScreen();
    UIDialog& other = addScreen();
};

TEST_F(ViewStack, ACloseShowsTheSonAndTheSonsCloseTheParent) {
    // The 128 taken off at the top is a tenth of the height, which leaves 0.9.
    EXPECT_FLOAT_EQ(home.node().place().anchorMax.y, 0.9F);
    home.SetSonDialog(other);
    home.afterCloseCallback = noting("closed");
    home.Close(true);
    EXPECT_FALSE(other.IsShow());
    game.settle();
    EXPECT_FALSE(home.IsShow());

    game.back();
    game.settle();
    EXPECT_EQ(top(), &home);
    EXPECT_EQ(home.node().alpha, 1);
    // This second close adds no second "closed" to the trace, so the callback set above is used up
    // by its first run.
    home.Close(false);
    EXPECT_THAT(trace, ElementsAre("closed with other"));
}

TEST_F(ViewStack, AnimationSlotsPlayInTurnBeforeTheAfterShowStep) {
    Node& late = other.node().addChild("Late");
    other.anims.emplace_back();
    other.anims.emplace_back(late.add<TweenAnimation>(1.0F, std::vector<TweenAnimation::Track>{{late}}));
    other.afterShowCallback = noting("shown");
    other.Show(true);
    game.wait(0.1);
    EXPECT_EQ(late.alpha, 0);
    // At 1.0 s the second slot's animation, itself 1 s long, must still be playing, because it
    // waited for the first slot. By 1.3 s both are done.
    game.wait(0.9);
    EXPECT_TRUE(trace.empty());
    game.wait(0.3);
    EXPECT_EQ(trace.size(), 1);

    other.Close(true);
    // Closing runs the slots in reverse: the 1 s animation goes first, so the screen itself is
    // still opaque at 0.9 s.
    game.wait(0.9);
    EXPECT_EQ(other.node().alpha, 1);
    game.wait(0.4);
    EXPECT_FALSE(other.IsShow());
}

TEST_F(ViewStack, TheFirstCloseWinsAndAClosingViewTakesNoTouchAndNoKey) {
    UIFloatDialog& dialog = openPopUp(noting("taken"));
    dialog.afterCloseCallback = noting("closed");
    dialog.afterJumpToCallback = noting("jumped");
    game.settle();
    dialog.Close(true);
    dialog.JumpTo(other);
    dialog.Close(false);
    game.tap("Take");
    game.back();
    game.settle();
    EXPECT_THAT(trace, ElementsAre("closed"));
    EXPECT_EQ(top(), &home);
}

TEST_F(ViewStack, OneBackKeyClosesOneView) {
    // Refs are used because they turn empty when their view is destroyed, where a plain reference
    // would dangle.
    const Ref<ZQView> lower = openKitPopUp();
    const Ref<ZQView> upper = openKitPopUp();
    game.back();
    EXPECT_FALSE(upper);
    EXPECT_EQ(top(), &*lower);
    game.back();
    EXPECT_EQ(top(), &home);
}

TEST_F(ViewStack, AClosingPopUpHandsItsChildToItsParentAndTheChildCanStillJump) {
    UIFloatDialog& lower = openPopUp();
    UIFloatDialog& upper = openPopUp();
    lower.Close(true);
    game.settle();
    EXPECT_THAT(home.GetFloatSonDialog(), ElementsAre(&upper));
    EXPECT_EQ(top(), &upper);

    upper.afterCloseCallback = noting("closed");
    // When the jump callback runs, home must be on top, not the closed lower pop-up. The close
    // callback stays silent, since a jump is not a close.
    upper.afterJumpToCallback = [&] { trace.push_back(top() == &home ? "jumped" : "a dead view is on top"); };
    upper.JumpTo(other);
    game.settle();
    EXPECT_THAT(trace, ElementsAre("jumped"));
    EXPECT_EQ(top(), &other);
    EXPECT_FALSE(home.IsShow());
}

TEST_F(ViewStack, APopUpThatOpensOverALeavingScreenStaysInFrontOfTheNext) {
    home.JumpTo(other);
    int takes = 0;
    const Ref<ZQView> dialog = openPopUp([&takes] { ++takes; });
    // The cover on other would take the tap if the pop-up lay behind it, so a counted tap proves
    // the drawing order.
    theme::cover(other.node());
    game.settle();
    game.tap("Take");
    EXPECT_EQ(takes, 1);
    game.back();
    game.settle();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(top(), &other);
}

} // namespace
} // namespace tavorin::test
