/*
 * Builds the consent card on the theme's dialog card, under the shared title.
 */
#include "core/theme/Frames.h"
#include "screens/consent/UIGDPRConfirmDialog.h"

namespace tavorin {

void buildGameConsent(UIGDPRConfirmDialog& dialog) {
    buildConsentCard(dialog, theme::dialogCard(dialog, ConsentWidgets::kTitle));
}

} // namespace tavorin
