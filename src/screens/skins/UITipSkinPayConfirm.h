// Shows what a locked skin costs, and asks before it is unlocked.
#pragma once

#include "core/stores/DataTheme.h"
#include "screens/prompts/PaymentDialog.h"
#include "screens/skins/SkinUnlock.h"

namespace tavorin {

class Image;
class Text;

class UITipSkinPayConfirm final : public PaymentDialog {
public:
    /// The callback runs after the dialog has closed, and is what takes the coins or plays the video.
    void SetData(int id, const SkinPrice& namePrice, SkinUnlock unlockKind, Callback confirmCallback);

    Ref<Image> mBallImage;
    Ref<Text> Title;
    Ref<Node> mBuyBtn;
    Ref<Node> mWatchVideoBtn;
    Ref<Node> mLevelBtn;
    Ref<Text> mPriceText;
    Ref<Text> mLevelText;
    /// The skin offered.
    int mId = 0;
};

void buildSkinPayConfirm(UITipSkinPayConfirm& dialog);

} // namespace tavorin
