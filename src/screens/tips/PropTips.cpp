/*
 * Shows each tip whose opening level in DataProps equals the given one and hides the others, so an
 * unmatched level hides all four.
 */
#include "screens/tips/PropTips.h"

#include "core/stores/DataProps.h"

namespace tavorin {

void UITipProp::SetData(int level) {
    mCutValue->setActive(level == DataProps::cutvalueLevelOpen);
    mCutRow->setActive(level == DataProps::cutrowLevelOpen);
    mAddBall->setActive(level == DataProps::addballLevelOpen);
    mDoubleLife->setActive(level == DataProps::doublelifeLevelOpen);
}

} // namespace tavorin
