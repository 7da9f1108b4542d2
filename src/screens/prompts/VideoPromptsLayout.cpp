/*
 * Two shared builders make the cards: one for offers, with a button that starts a video, and one
 * for notices, with a button that only dismisses. The public functions add just the wording and,
 * for notices, the picture.
 */
#include "core/theme/Frames.h"
#include "core/theme/Rewards.h"
#include "gameplay/control/UIControl.h"
#include "screens/prompts/UITipNoStars.h"
#include "screens/prompts/VideoPrompts.h"

namespace tavorin {
namespace {

// Takes a VideoOffer because the button is bound to WatchVideo(), which the plain dialogs do not
// have.
void buildOffer(VideoOffer& dialog, std::string_view title, std::string_view pitch) {
    Node& card = theme::dialogCard(dialog, title);
    theme::closeButton(dialog, card);

    Node& stage = card.addChild("Stage", at::size(380, 210));
    theme::sunburst(stage, theme::kGold, at::size(340, 340));
    theme::picture(stage, "Gifts/coins-4", at::center(0, 4, {272, 187}));
    theme::paragraph(card, pitch);

    // The amount comes from the constant, so the label follows when that changes.
    const std::string text = "Watch  +" + std::to_string(UIControl::kVideoGiftCoins);
    UIButton& watch = theme::videoButton(card, text, handler(dialog, &VideoOffer::WatchVideo));
    // Goes into the button's own content, next to the amount, and not onto the card.
    theme::coin(theme::contentOf(watch), at::size(48, 48));
}

void buildNotice(UIFloatDialog& dialog, std::string_view title, std::string_view art, std::string_view text) {
    Node& card = theme::dialogCard(dialog, title);
    theme::closeButton(dialog, card);
    theme::picture(theme::spotlight(card, theme::kVideo, 220), art, at::center(0, -4, {150, 150}));
    theme::paragraph(card, text);
    // The button has no callback of its own. It joins the dialog's list of close buttons instead.
    dialog.mCloseBtn.emplace_back(theme::primaryButton(card, "OK", nullptr));
}

} // namespace

void buildNoStars(UITipNoStars& dialog) {
    buildOffer(dialog, "Not enough coins", "A short video tops you up.");
}

void buildVideoAddHints(UITipVideoAddHints& dialog) {
    buildOffer(dialog, "Free coins", "Watch a short video to the end and the coins are yours.");
}

void buildVideoUnavailable(UITipVideoUnavailable& dialog) {
    buildNotice(dialog, "No video yet", "Gifts/video-asleep",
                "There is no video to show right now. Try again in a moment.");
}

// Has no button that starts a video, since it only tells of one to come.
void buildVideoOpen(UITipVideoOpen& dialog) {
    buildNotice(dialog, "Video ahead", "Gifts/video", "Watch it to the end to earn your reward.");
}

} // namespace tavorin
