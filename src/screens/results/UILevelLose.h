// Ends a lost level: its number, the score and the stars reached.
#pragma once

#include "kit/promotion/UIGiftIcon.h"
#include "screens/results/LoseDialog.h"

namespace tavorin {

class Text;

class UILevelLose final : public LoseDialog {
public:
    void BeforeShow() override;
    void AfterShow() override;
    int ContinuePrice() const override { return 100; }

    Ref<Text> mLevelIdText;
    Ref<Text> mCurrentScore;
    std::vector<Ref<Node>> stars;
    Ref<ZQ::UIGiftIcon> uiGiftIcon;

private:
    GameScreen& Game() const override;
    ZQ::ZQView& Home() const override;
    void RestartGame() override;
    void LeaveGame() override;
};

void buildLevelLose(UILevelLose& dialog);

} // namespace tavorin
