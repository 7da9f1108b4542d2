/*
 * Passes the taps of the home screen on to UIControl and shows the coin balance, which it reads
 * anew from DataUser at each update.
 */
#include "screens/home/UIHome.h"

#include "core/stores/DataUser.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"
#include "kit/startup/AdLogicManager.h"
#include "platform/Host.h"
#include "screens/levels/UILevel.h"

namespace tavorin {

void UIHome::BackKey() {
    // While a dialog floats above the screen, the back key does not bring up the question about
    // quitting.
    if (floatSonDialog.empty())
        ZQ::AdLogicManager::Instance().ShowQuit();
}

void UIHome::UpdateCoinsNum() {
    mCoin->setNumber(DataUser::Instance().GetUserData().coins);
}

void UIHome::ShowLevel() {
    SetSonDialog(*UIControl::gUIControl->uiLevel);
    Close(true);
}

void UIHome::ShowOption() {
    UIControl::gUIControl->ShowOption();
}

void UIHome::AddStars() {
    UIControl::gUIControl->ShowVideoAddStars();
}

void UIHome::WatchAds() {
    // On other platforms than Android the tap does nothing.
    if (host().device.isAndroid())
        UIControl::gUIControl->ShowVideoOpen(true);
}

} // namespace tavorin
