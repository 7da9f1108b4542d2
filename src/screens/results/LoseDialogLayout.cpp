/*
 * Builds the cards of the two lose dialogs, which differ at the top and share the ways out at the
 * bottom. The parts that change from game to game are stored in the dialog and filled when it is
 * shown; prices and rewards are written here once, from the same sources that the paying code
 * uses.
 */
#include "core/theme/Celebration.h"
#include "core/theme/Frames.h"
#include "gameplay/control/UIControl.h"
#include "screens/results/UIEndlessLose.h"
#include "screens/results/UILevelLose.h"

namespace tavorin {
namespace {

constexpr Place kScore = at::size(theme::kContentWidth, 110);

void coinAmount(Node& line, const std::string& amount, Color color) {
    theme::coin(line, at::size(44, 44));
    theme::word(line, amount, theme::kValue.colored(color));
}

void buildWaysOut(LoseDialog& dialog, Node& card) {
    UIButton& paid = theme::button(card, "Continue", handler(dialog, &LoseDialog::GameContinue));
    // The price is read while the dialog is built, so ContinuePrice must be able to answer by
    // then.
    coinAmount(theme::contentOf(paid), std::to_string(dialog.ContinuePrice()), theme::kGold);

    // The two buttons and the gap take 140 + 22 + 342 = 504 of the width.
    Node& pair = theme::row(card, 22, theme::ButtonStyle().place);
    theme::iconButton(pair, "home", handler(dialog, &LoseDialog::BackHome),
                      at::size(140, theme::kButtonHeight));
    theme::button(
        pair, "Retry", handler(dialog, &LoseDialog::Retry),
        {.color = theme::kGo, .icon = "retry", .place = at::size(342, theme::kButtonHeight), .textSize = 42});
}

} // namespace

void buildLevelLose(UILevelLose& dialog) {
    Node& card = theme::dialogCard(dialog, "Stage");
    // "Stage" only stands in the title until the dialog writes to mLevelIdText.
    dialog.mLevelIdText = theme::titleOf(card);
    dialog.stars = theme::starCrest(card, at::size(theme::kContentWidth, 120), 96);
    dialog.mCurrentScore = theme::label(card, "", theme::kHero.colored(theme::kInk), kScore);
    buildWaysOut(dialog, card);
    dialog.uiGiftIcon = ZQ::cornerGiftIcon(card);
}

void buildEndlessLose(UIEndlessLose& dialog) {
    Node& card = theme::dialogCard(dialog, "Run over");
    dialog.mFireParticle = theme::confetti(dialog.node(), at::center(0, 280, {520, 40}));
    // The confetti was added to the dialog after the card and would be drawn over it without this.
    card.moveToFront();
    dialog.mEndlessScoreText = theme::label(card, "", theme::kHero.sized(128), kScore);

    Node& verdict =
        theme::panel(card, theme::kNight, theme::kRound, at::size(theme::kContentWidth, 76)).node();
    Node& record = theme::row(verdict, 14, at::fill());
    theme::icon(record, "trophy", at::size(40, 40), theme::kGold);
    theme::word(record, "New record!", theme::kValue);
    coinAmount(record, "+" + std::to_string(UIEndlessLose::kRecordReward), theme::kGold);
    Node& noRecord = theme::label(verdict, "Beat your best to earn coins",
                                  theme::kBody.colored(theme::kMuted), at::fill(24))
                         .node();
    // The order counts: BeforeShow turns on index 0 for a record and index 1 otherwise. Both fill
    // the same panel, so they must not show together.
    dialog.mNewRecordRewards = {record, noRecord};

    UIButton& offer = theme::videoButton(card, "+" + std::to_string(UIControl::kVideoGiftCoins),
                                         handler(dialog, &UIEndlessLose::WatchAds));
    theme::coin(theme::contentOf(offer), at::size(44, 44));
    buildWaysOut(dialog, card);
}

} // namespace tavorin
