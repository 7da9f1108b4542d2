/*
 * Shows the ball of a given skin and, on acceptance, stores it as selected; without SetData, Yes
 * would select skin 0.
 */
#include "screens/skins/UITipNewSkin.h"

#include "core/stores/DataTheme.h"
#include "engine/ui/Image.h"
#include "gameplay/control/UIControl.h"

namespace tavorin {

void UITipNewSkin::SetData(int themeid) {
    mThemeId = themeid;
    mBallImage->sprite = UIControl::gUIControl->mSkins.at(static_cast<std::size_t>(themeid));
}

void UITipNewSkin::Yes() {
    DataTheme::Instance().SetDataTheme(mThemeId, DataTheme::kSelected);
    Close(true);
}

} // namespace tavorin
