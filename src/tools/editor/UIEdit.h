// The level editor: a grid nine cells wide, a palette of pieces, and a save that appends to three tables.
#pragma once

#include "core/views/UIDialog.h"
#include "engine/draw/Sprite.h"

#include <optional>

namespace tavorin {

class InputField;
class ScrollView;
class Text;
class UIEditBrickElementItem;
class UIEditToolElementItem;

/// Input that cannot be used is shown as an error and changes nothing.
class UIEdit final : public UIDialog {
public:
    static constexpr int kNoTool = -1000;
    static constexpr int kMostRows = 200;

    /// Starts a new level on an empty grid.
    void ConfirmCreateBrickElementRow();
    void CreateBrickElementItems(int num);
    void CreateToolElementItems();
    void ToolElementClickCallback(int type);

    int GetCurrentElementType() const { return mElementType; }
    /// None, with the error shown, when the field holds no integer.
    std::optional<int> GetCurrentBrickRank();
    const Sprite& GetCurrentSprite() const;
    const Sprite& GetDefaultSprite() const;
    const Sprite& GetEmptySprite() const;

    void UpdateCurrentHighestScore(UIEditBrickElementItem& brick);
    void ShowEmptyBricks();
    void HideEmptyBricks();
    void WriteCsv();

    Ref<ScrollView> mScroll;
    Ref<Node> UIEditBrickElementParent;
    Ref<Node> UIEditToolElementParent;
    Ref<InputField> mRowCountInput;
    Ref<InputField> mBrickRankInput;
    Ref<Text> mBrickCountText;
    Ref<Text> mCurrentLevelIdText;
    Ref<Text> mCurrentHighestScoreText;
    Ref<InputField> mThreeStarsScoreInput;
    Ref<InputField> mBallCountInput;
    /// While it shows, saving is refused.
    Ref<Node> mSaveTip;
    Ref<Node> mErrorTip;
    Ref<Text> mErrorText;

    /// Row by row, from the lowest.
    std::vector<Ref<UIEditBrickElementItem>> mBrickElementItems;
    std::vector<Ref<UIEditToolElementItem>> mToolElementItems;

private:
    static constexpr std::string_view mCurrentLevelIdName = "mCurrentLevelId";

    void onWake() override;
    void onStart() override;
    /// There is nothing to go back to, and the drawing would be lost.
    void onUpdate() override {}

    /// Shows the complaint unless the field holds an integer in the range; hides an earlier one if it does.
    std::optional<int> readNumber(const InputField& field, int least, int most, std::string_view complaint);
    void showError(std::string_view text);
    void showCounts();
    void loadLevelId();
    void appendLevel(int ballCount);

    int mElementType = kNoTool;
    int mCurrentLevelId = 0;
    std::vector<Ref<UIEditBrickElementItem>> mCurrentLevelBricks;
    std::vector<Sprite> mAllSprites;
};

void buildEdit(UIEdit& editor);

/// Fills the running engine's scene with the editor.
void buildEditorScene();

} // namespace tavorin
