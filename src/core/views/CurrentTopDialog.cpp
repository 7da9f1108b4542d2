/*
 * Logs the top view's name when it differs from the last one logged; an empty top is skipped and
 * leaves that memory unchanged.
 */
#include "core/views/CurrentTopDialog.h"

#include "engine/services/Log.h"

namespace tavorin {

void CurrentTopDialog::onLateUpdate() {
    if (!mCurrentTopDialog || mCurrentTopDialog == mLogged)
        return;
    mLogged = mCurrentTopDialog;
    Log::info("On top: " + mLogged->node().name());
}

} // namespace tavorin
