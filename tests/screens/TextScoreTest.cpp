/*
 * Checks a number display that rolls digit by digit from one value to another. The fixture puts a
 * TextScore into a running engine's scene and counts its completions. Tests look at the digits and
 * their heights right after Change(), then let time pass and look again at rest.
 */
#include "screens/gifts/TextScore.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

class Odometer : public testing::Test {
protected:
    Odometer() {
        score.OnCompleteCallback = [this] { ++completions; };
    }

    std::string digits() const {
        std::string text;
        for (const Ref<Text>& digit : score._activeNumbers)
            text += digit->text();
        return text;
    }
    float height(std::size_t position) const { return score._activeNumbers[position]->node().position().y; }

    // Must stay above score: members are built in this order, and the display is assembled into
    // this engine's scene.
    TestEngine engine;
    TextScore& score = assemble<TextScore>(scene().root(), at::fill(), buildTextScore);
    int completions = 0;
};

TEST_F(Odometer, RollsOnlyTheDigitsThatChangeAndComesToRestOnTheTarget) {
    score.Change(999, 20);
    EXPECT_EQ(digits(), "967");
    // The hundreds digit still shows 9 at its resting height, although the lower digits have
    // already begun to roll.
    EXPECT_EQ(height(0), 0);
    EXPECT_GT(height(1), 0) << "counting down, digits come from above";

    engine.wait(1.4);
    EXPECT_EQ(completions, 0);
    engine.wait(1);
    EXPECT_EQ(digits(), "020");
    EXPECT_EQ(completions, 1);
    for (std::size_t position = 0; position < 3; ++position)
        EXPECT_EQ(height(position), 0);
}

TEST_F(Odometer, AChangeThatGoesOnFromTheTargetExtendsTheRunningOne) {
    score.Change(30, 60);
    // This starts from 30 and not from the running target 60, so it begins anew and shows 031
    // again.
    score.Change(30, 60);
    EXPECT_EQ(digits(), "031");
    EXPECT_LT(height(2), 0);
    // This starts at 60, where the running change ends, so the roll carries on from 031 to 033 and
    // does not jump to 060. The three calls together complete once.
    score.Change(60, 90);
    EXPECT_EQ(digits(), "033");

    engine.wait(3);
    EXPECT_EQ(digits(), "090");
    EXPECT_EQ(completions, 1);

    // With nothing to roll, the target is shown and completion is announced within the call, with
    // no time passing.
    score.Change(5, 5);
    EXPECT_EQ(digits(), "005");
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace tavorin::test
