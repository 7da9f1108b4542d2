// The five seconds at the dead line in which a video can save the game, in either mode.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class Image;
class Text;

class ContinueDialog : public UIFloatDialog {
public:
    /// What differs between the modes.
    struct Mode;

    void BeforeShow() override;
    void AfterShow() override;
    void SignInFloatSonDialog(ZQ::ZQView& floatson) override;
    void SignOutFloatSonDialog(ZQ::ZQView& floatson) override;

    void WatchVideo();

    Ref<Text> mCountDownTime;
    Ref<Image> mRingImage;

protected:
    explicit ContinueDialog(const Mode& mode) : mMode(mode) {}

private:
    void onUpdate() override {}

    Routine BeginCountDownTime();
    static void OnVideoFinished(const Mode& mode, const Ref<ContinueDialog>& dialog);

    const Mode& mMode;
    int mSeconds = 0;
    RoutineHandle mCountDownTimeCoroutine;
    bool mPauseCountDownTime = false;
};

class UILevelContinue final : public ContinueDialog {
public:
    UILevelContinue();
};

class UIEndlessContinue final : public ContinueDialog {
public:
    UIEndlessContinue();
};

void buildLevelContinue(UILevelContinue& dialog);
void buildEndlessContinue(UIEndlessContinue& dialog);

} // namespace tavorin
