// One cell of the skin screen: locked with its price, owned, or selected.
#pragma once

#include "core/stores/DataTheme.h"
#include "core/views/UIItem.h"
#include "engine/draw/Sprite.h"
#include "screens/skins/SkinUnlock.h"

namespace tavorin {

class Image;
class Text;

class UISkinItem final : public UIItem {
public:
    static UISkinItem& Create(Node& parent);

    void SetData(int id);
    /// Takes a state of DataTheme, which shows when the cell is next in view.
    void UpdateData(int state);
    void UpdateState(bool show) override;

    void UnlockSkin();
    void Select();
    void Unselect();

    /// The three looks, and the picture in each.
    Ref<Node> mOpen;
    Ref<Node> mSelected;
    Ref<Node> mLock;
    Ref<Image> mOpenImgs;
    Ref<Image> mSelectedImgs;
    Ref<Image> mLockedImgs;
    /// The badges of the locked look.
    Ref<Node> mPriceItem;
    Ref<Node> mVideoItem;
    Ref<Node> mLevelItem;
    Ref<Text> mPriceText;
    Ref<Text> mlevelText;

private:
    void onWake() override;
    void SetSuit();
    void Pay();
    void FinishUnlock();

    int mId = 0;
    int mPrice = 0;
    int mState = DataTheme::kLocked;
    bool mCanUpdate = false;
    SkinUnlock mUnlockIndex = SkinUnlock::Video;
    std::span<const SkinPrice> mPrices;
    std::vector<Sprite> mSuits;
};

void buildSkinItem(UISkinItem& item);

} // namespace tavorin
