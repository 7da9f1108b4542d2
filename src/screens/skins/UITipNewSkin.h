// Announces a skin that a milestone has unlocked, and offers to wear it.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class Image;

class UITipNewSkin final : public UIFloatDialog {
public:
    void SetData(int themeid);
    void Yes();

    Ref<Image> mBallImage;

private:
    int mThemeId = 0;
};

void buildNewSkin(UITipNewSkin& dialog);

} // namespace tavorin
