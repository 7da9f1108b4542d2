// The last stop before a level: its number, the stars earned on it, a preview and the play button.
#pragma once

#include "core/levels/GridText.h"
#include "core/views/UIFloatDialog.h"

namespace tavorin {

class ScrollView;
class Text;

class UITipGameLevel final : public UIFloatDialog {
public:
    /// The level's id, the stars earned on it, and its cell codes, colourful flag and colours.
    void SetData(int levelId, int levelrank, const std::string& brickType, int color,
                 const std::string& brickColor);
    void BeforeShow() override;
    void AfterShow() override;
    /// Starts the scene controller's current level.
    void NextLevel();

    static IntGrid SplitStrAndChangeToListInt(std::string_view data) { return parseIntGrid(data); }
    static TextGrid SplitStrAndChangeToListString(std::string_view data) { return parseTextGrid(data); }

    Ref<Text> mlevelId;
    std::vector<Ref<Node>> stars;
    Ref<ScrollView> mScroll;
    Ref<Node> UIBrickParent;

private:
    void CreatReview();

    IntGrid mAllBrickType;
    TextGrid mAllBrickColor;
    int mColorful = 0;
    bool mDialogButtonClickReady = false;
};

void buildTipGameLevel(UITipGameLevel& dialog);

} // namespace tavorin
