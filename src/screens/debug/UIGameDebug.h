// The debug dialog: it opens any level and sets the coins. It changes the stores' memory and saves nothing.
#pragma once

#include "core/levels/DataLevel.h"
#include "core/views/UIFloatDialog.h"

namespace tavorin {

class InputField;
class Text;

/// One counter of the debug dialog, with a field and a button to set it.
class UIDebugItem final : public Behaviour {
public:
    static constexpr const char* kTemplateName = "UIDebugItemEdit";

    static UIDebugItem& Create(Node& parent);

    void Set(int type, std::string_view title, int count);
    /// The callback takes the item's type and the value typed.
    void SetItemCallback(Signal<int, int> cb) { callback = std::move(cb); }
    int GetItemType() const { return itemType; }
    /// What is not a number counts as 0.
    void OnBtnClick();

    Ref<Text> uiTitleText;
    Ref<InputField> uiInputField;
    Ref<Button> uiBtn;

private:
    void onStart() override;

    int itemType = 0;
    Signal<int, int> callback;
};

class UIGameDebug final : public UIFloatDialog {
public:
    static constexpr int kCoinsItem = 1;

    void BeforeShow() override;

    void OnChapterInputFieldChanged(const std::string& value);
    void OnLeveLInputFieldChanged(const std::string& value);
    void OnOpenLevelBtnClick();
    void OnCloseBtnClick() { Close(true); }

    /// Makes the level of this number the first open one, with three stars on all before it.
    static void TestOpenLevel(int modeId, int levelId);
    static std::string_view GetTitleFromType(int type);
    static int GetCountFromType(int type);
    void SetCountFromType(int type, int count);

    Ref<InputField> uiChapterInputField;
    Ref<InputField> uiLeveLInputField;
    Ref<Node> uiScrollContent;
    Ref<Button> uiOpenLevelBtn;
    Ref<Button> uiCloseBtn;

private:
    static constexpr int maxLevelId = kLevelCount;
    static constexpr std::array itemTypes{kCoinsItem};

    void onStart() override;

    /// Both count from 1, and are 0 while their field holds no number.
    int modeId = 1;
    int levelId = 1;
    int maxModeId = 1;
    std::vector<Ref<UIDebugItem>> items;
};

void buildGameDebug(UIGameDebug& dialog);
void buildDebugItem(UIDebugItem& item);

} // namespace tavorin
