/*
 * Drives the level editor through its own scene, with taps and typed text as a user would, and
 * checks the files it saves. The fixture points the editor at a temporary project, builds the
 * scene and waits for UIEdit. The tests then choose a brush, enter a value and paint cells by
 * index, nine to a row. Saved levels go to three files that must stay in step: types, values and
 * configuration.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"
#include "tools/ToolsProject.h"
#include "tools/editor/UIEdit.h"
#include "tools/editor/UIEditItems.h"
#include "tools/project/AuthoringProject.h"

namespace tavorin::test {
namespace {

class Editor : public testing::Test {
protected:
    Editor() { open(); }

    void open() {
        // Set before the scene is built, so that the editor starts out on the temporary project.
        authoringProject() = AuthoringProject::at(project.path(), {});
        buildEditorScene();
        editor = engine.waitFor<UIEdit>();
    }
    void enter(const Ref<InputField>& field, const std::string& text) {
        field->setText("");
        engine.tap(*field);
        engine.type(text);
    }
    void paint(int cell) { engine.tap(*editor->mBrickElementItems.at(cell)); }
    void drawOneBrick() {
        engine.tap("Brick");
        enter(editor->mBrickRankInput, "12");
        paint(0);
    }

    // Members are destroyed in reverse order, so the project folder outlives the engine that works
    // in it.
    ToolsProject project;
    TestEngine engine;
    Ref<UIEdit> editor;
};

TEST_F(Editor, ALevelDrawnWithTapsIsSavedOnce) {
    enter(editor->mRowCountInput, "2");
    engine.tap("New level");
    // No brush has been chosen yet, so the grid stays empty and the first Save writes no line.
    paint(5);
    engine.tap("Save");
    drawOneBrick();
    // Cell 17 is the ninth cell of the second row, as 17 = 1 * 9 + 8. Cell 1 is then painted over
    // with a ball, which is stored as type 2 with value 0.
    for (const int cell : {0, 1, 17})
        paint(cell);
    engine.tap("Ball");
    paint(1);
    engine.tap("Save");
    // A second Save of the same level adds no line, as the exact file contents below show.
    engine.tap("Save");

    const std::string lead = times(3, "0;0;0;0;0;0;0;0;0,");
    EXPECT_EQ(project.read("Level/LevelBrickType111.csv"), lead + "1;2;0;0;0;0;0;0;0,0;0;0;0;0;0;0;0;1\n");
    EXPECT_EQ(project.read("Level/LevelBrickValue111.csv"), lead + "12;0;0;0;0;0;0;0;0,0;0;0;0;0;0;0;0;12\n");
    EXPECT_EQ(project.read("Level/LevelConfig111.csv"), "1,50,40\n");
    EXPECT_EQ(editor->mCurrentLevelIdText->text(), "1");

    engine.restart();
    open();
    EXPECT_EQ(editor->mCurrentLevelIdText->text(), "2");
}

TEST_F(Editor, BadNumbersAreShownAndChangeNothing) {
    drawOneBrick();
    for (const char* rows : {"x", "0", "201"}) {
        enter(editor->mRowCountInput, rows);
        engine.tap("New level");
        EXPECT_TRUE(engine.shows("Rows must be a whole number from 1 to 200")) << rows;
    }
    enter(editor->mBrickRankInput, "1.5");
    paint(1);
    EXPECT_TRUE(engine.shows("The value must be a whole number"));
    // A ball count that is not a whole number stops the save, so the type file stays empty.
    enter(editor->mBallCountInput, "5,0");
    engine.tap("Save");

    EXPECT_EQ(editor->mBrickElementItems.at(0)->mValue, 12);
    EXPECT_EQ(editor->mBrickElementItems.at(1)->mType, cell::kEmpty);
    EXPECT_EQ(project.read("Level/LevelBrickType111.csv"), "");
}

TEST_F(Editor, AFailedSaveSaysSoAndKeepsTheId) {
    // A folder with the name of the value file makes that one write fail.
    std::filesystem::create_directories(project.file("Level/LevelBrickValue111.csv"));
    drawOneBrick();
    engine.tap("Save");
    EXPECT_TRUE(editor->mErrorTip->active());
    EXPECT_FALSE(editor->mSaveTip->active());
    EXPECT_EQ(engine.saved("mCurrentLevelId"), "1");
}

TEST_F(Editor, ATallGridOpensOnItsFirstRow) {
    enter(editor->mRowCountInput, "30");
    engine.tap("New level");
    // Cell 0 is tapped where it lies on screen, so the grid must open scrolled to its first row.
    drawOneBrick();
    EXPECT_EQ(editor->mBrickElementItems.at(0)->mValue, 12);
}

} // namespace
} // namespace tavorin::test
