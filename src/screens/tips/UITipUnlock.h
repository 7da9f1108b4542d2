// Tells how many stars it takes to open a stage.
#pragma once

#include "core/views/UIFloatDialog.h"
#include "engine/ui/Text.h"

namespace tavorin {

class UITipUnlock final : public UIFloatDialog {
public:
    void SetData(int star) { mStarText->setNumber(star); }
    void OK() { Close(true); }

    Ref<Text> mStarText;
};

void buildUnlock(UITipUnlock& dialog);

} // namespace tavorin
