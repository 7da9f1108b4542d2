// The two pop-ups that explain props: one that has just opened, or all four.
#pragma once

#include "core/views/UIFloatDialog.h"

namespace tavorin {

class UITipProp final : public UIFloatDialog {
public:
    /// Shows the prop that opens at this level number, if any does.
    void SetData(int level);

    Ref<Node> mCutValue;
    Ref<Node> mCutRow;
    Ref<Node> mAddBall;
    Ref<Node> mDoubleLife;
};

class UITipPropsGuide final : public UIFloatDialog {};

void buildTipProp(UITipProp& dialog);
void buildPropsGuide(UITipPropsGuide& dialog);

} // namespace tavorin
