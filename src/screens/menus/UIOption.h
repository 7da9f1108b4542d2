// The options: sound, the guides, and the ways to reach the game's maker.
#pragma once

#include "screens/menus/MenuDialog.h"

namespace tavorin {

/// The asset "Text/contact".
struct ContactSettings {
    std::string supportMail;
    std::string socialPage;

    template <class Fields>
    void describe(Fields& field) {
        field("supportMail", supportMail);
        field("socialPage", socialPage);
    }
};

class UIOption final : public MenuDialog {
public:
    /// These two and Contact() feed the lock of the debug mode.
    void AfterShow() override;
    void ClickToggleSound(bool isOn) override;

    void ShowGDPR();
    /// Opens a mail to support.
    void Contact();
    void FbLikeUs();

    /// Percent-encodes a value for a query, with "%20" for a blank.
    static std::string MyEscapeURL(std::string_view url);

    /// Each of these two is hidden while its address is empty.
    Ref<Node> mContactBtn;
    Ref<Node> mSocialBtn;
    /// Empty while there is no consent to change.
    Ref<Node> mGDPRBtn;

private:
    void onWake() override;

    ContactSettings mAddresses;
};

void buildOption(UIOption& dialog);

} // namespace tavorin
