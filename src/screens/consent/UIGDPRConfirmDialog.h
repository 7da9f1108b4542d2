// The game's own consent pop-up: a text to read, then agree or disagree. Nothing opens it yet.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class ScrollView;

class UIGDPRConfirmDialog final : public UIFloatDialog {
public:
    void AfterShow() override;
    void ClickDisagree() { Answer(false); }
    void ClickAgree() { Answer(true); }

    Ref<ScrollView> mScrollRect;
    Ref<Button> mDisagreeBtn;
    Ref<Button> mAgreeBtn;

private:
    void onWake() override;
    void onUpdate() override {}
    void Answer(bool agree);
};

void buildGameConsent(UIGDPRConfirmDialog& dialog);

} // namespace tavorin
