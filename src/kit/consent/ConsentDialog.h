// What the kit's consent pop-up and the game's share: a text to read, then agree or disagree.
#pragma once

#include "core/stores/DataGDPRConfirm.h"
#include "core/views/ZQFloatDialog.h"
#include "engine/ui/ScrollView.h"

namespace tavorin {

struct ConsentWidgets {
    static constexpr std::string_view kTitle = "Your privacy";

    Ref<ScrollView> mScrollRect;
    Ref<Button> mDisagreeBtn;
    Ref<Button> mAgreeBtn;
};

void buildConsentCard(ConsentWidgets& dialog, Node& card);

/// It ignores the back key.
template <class Base>
class ConsentDialog : public Base, public ConsentWidgets {
public:
    void AfterShow() override {
        DataGDPRConfirm::Instance().SetGDPRFirstShow(false);
        mScrollRect->setEnabled(true);
    }
    void ClickDisagree() { Answer(false); }
    void ClickAgree() { Answer(true); }

private:
    void onWake() override {
        Base::onWake();
        mScrollRect->setEnabled(false);
        Base::SetBtnOnClick(mDisagreeBtn, handler(*this, &ConsentDialog::ClickDisagree));
        Base::SetBtnOnClick(mAgreeBtn, handler(*this, &ConsentDialog::ClickAgree));
    }
    void onUpdate() override {}

    void Answer(bool agree) {
        DataGDPRConfirm::Instance().SetGDPRAgreeState(agree);
        this->Close(true);
    }
};

namespace ZQ {

/// The kit and the game keep one record under one key. Two stores would overwrite each other's changes.
using tavorin::DataGDPRConfirm;
using tavorin::GDPRConfirm;

class UIGDPRConfirmDialog final : public ConsentDialog<ZQFloatDialog> {};

void buildKitConsent(UIGDPRConfirmDialog& dialog);

} // namespace ZQ
} // namespace tavorin
