// A campaign's icon on one of the game's views. A tap opens the campaign full-screen.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class Button;
class Image;

namespace ZQ {

class SelfAdCampaign;

/// It can be neither seen nor touched until ShowAdIcon finds a campaign that is ready.
class UIGiftIcon final : public Component {
public:
    /// Moves on to the next campaign.
    void ShowAdIcon();
    void HideIcon() { uiGiftGo->setActive(false); }
    void OnAdIconClick();

    Ref<Node> uiGiftGo;
    Ref<Image> uiGift;
    Ref<Button> uiGiftBtn;
    /// Hides after one tap.
    bool oneTime = false;

private:
    void onWake() override;

    Ref<SelfAdCampaign> currentCampaign;
};

/// For layouts: an icon at a place, or pinned to the top left corner of a dialog's card for one tap.
UIGiftIcon& giftIcon(Node& parent, const Place& place);
UIGiftIcon& cornerGiftIcon(Node& card);

} // namespace ZQ
} // namespace tavorin
