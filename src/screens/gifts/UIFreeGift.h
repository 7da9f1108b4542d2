// The free gift: a box to open, a video that doubles what is in it, and the coins when the dialog closes.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class TextScore;

class UIFreeGift final : public UIFloatDialog {
public:
    /// Draws the gift, which is paid on closing whether or not the box was opened.
    void BeforeShow() override;
    void Open();
    /// A finished video pays the gift a second time, once, even when the dialog has gone by then.
    void WatchVideo();
    /// Closes without paying: the saves, opened late, show the gift taken already.
    void Withdraw();

    Ref<TextScore> mTextScore;
    /// The closed gift, until the amount has stopped rolling.
    Ref<Node> mStart;
    Ref<Node> mWatchAds;
    /// Covers the video offer once it has been used.
    Ref<Node> mLockWatchAds;
    Ref<Node> mOk;
    Ref<Node> mOpen;
    Ref<Node> mClose;
    int coinNum = 0;

private:
    void onUpdate() override {}
    void ShowOffer(bool show);
    void ShowDoubled();

    bool mDialogButtonClickReady = false;
    /// Shared with the handlers of videos, which may outlive the dialog.
    std::shared_ptr<int> mUnpaidBonus = std::make_shared<int>(0);
    std::shared_ptr<bool> mWithdrawn = std::make_shared<bool>(false);
};

void buildFreeGiftDialog(UIFreeGift& dialog);

} // namespace tavorin
