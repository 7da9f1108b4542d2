/*
 * Lays out the one card that both modes use, with the dial on top and the video offer below. The
 * ring and the number are stored in the dialog, whose countdown drives them.
 */
#include "core/theme/Animations.h"
#include "core/theme/Frames.h"
#include "screens/results/ContinueDialog.h"

namespace tavorin {
namespace {

void buildContinue(ContinueDialog& dialog) {
    Node& card = theme::dialogCard(dialog, "Keep going?");

    Node& dial = card.addChild("Dial", at::size(260, 260));
    theme::picture(dial, "Shapes/ring", at::fill(), theme::kField);
    // Drawn over the same ring in the field colour, which comes into view as fillAmount falls from
    // 1 to 0.
    dialog.mRingImage = theme::picture(dial, "Shapes/ring", at::fill(), theme::kDanger);
    dialog.mRingImage->mode = Image::Mode::Radial;
    dialog.mCountDownTime = theme::label(dial, "", theme::kTitle.sized(120), at::fill());

    theme::paragraph(card, "Watch a video to clear the three lowest rows and play on.");
    Node& offer = theme::videoButton(card, "Continue", handler(dialog, &ContinueDialog::WatchVideo)).node();
    theme::sway(offer, Property::Scale, 1, 1.03F, 1);
}

} // namespace

void buildLevelContinue(UILevelContinue& dialog) {
    buildContinue(dialog);
}

void buildEndlessContinue(UIEndlessContinue& dialog) {
    buildContinue(dialog);
}

} // namespace tavorin
