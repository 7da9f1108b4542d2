// The notice of a gift of coins. Whoever opens it pays them.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class Text;

class UITipGetGift final : public UIFloatDialog {
public:
    /// With 0 it says that there is nothing more today.
    void SetGiftText(int giftnum);
    void SetClickCallback(Callback cb) { onClickCallback = std::move(cb); }
    void OKBtn() { Close(true); }

    Ref<Node> mGiftBulb;
    Ref<Text> mTipsNum;
    Ref<Text> mTipsDesc;
    int tipsNum = 0;

private:
    void onUpdate() override {}

    Callback onClickCallback;
};

void buildGetGift(UITipGetGift& dialog);

} // namespace tavorin
