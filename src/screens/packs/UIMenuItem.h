// One pack in the pack menu.
#pragma once

#include "core/stores/DataProgress.h"
#include "core/views/UIItem.h"

namespace tavorin {

class Image;
class Text;

class UIMenuItem final : public UIItem {
public:
    static UIMenuItem& Create(Node& parent);

    /// The bar shows the levels finished in all packs against those up to this pack's end.
    void UpdateData(const DataGameMode& dataGameMode, int star, int finishLevel);
    void UpdateState(bool show) override;
    void SetClickCallback(Callback onClickCallback) { mOnClickCallback = std::move(onClickCallback); }
    void OnClick() { mOnClickCallback(); }
    void UnlockGameMode() {}

    Ref<Node> mOpen;
    Ref<Node> mCompetele;
    Ref<Node> mLock;
    Ref<Node> mProgress;
    Ref<Text> mTitleText;
    Ref<Text> mStarProgressText;
    Ref<Image> mUnlockProgress;

private:
    DataGameMode mDataGameMode;
    Callback mOnClickCallback;
    int mFinishLevel = 0;
};

void buildMenuItem(UIMenuItem& item);

} // namespace tavorin
