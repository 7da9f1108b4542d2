/*
 * Lays out the consent card: a scrolling well with the privacy sections, and below it a row with
 * the two answers. buildConsentCard fills the widget references that ConsentDialog holds but sets
 * no click handlers; the dialog attaches them in onWake. That method uses all three references
 * unchecked, so the card has to be built before the dialog wakes. The builder takes the widgets
 * and a ready card, so it does not depend on the dialog's base class.
 */
#include "core/theme/Frames.h"
#include "engine/ui/ScrollView.h"
#include "kit/consent/ConsentDialog.h"

namespace tavorin {
namespace {

struct Section {
    std::string_view heading;
    std::string_view text;
};

constexpr Section kSections[] = {
    {"Why we ask", "Tavorin is free, and advertisements pay for it. With your consent, they can be chosen to "
                   "suit your interests."},
    {"What is used", "Advertising and analytics partners may process your device's identifier, your country "
                     "and how you play, such as the stages that you finish."},
    {"What stays here", "Your progress, coins and settings are saved on this device."},
    {"If you disagree", "The whole game stays open to you. You may still see advertisements."},
};

} // namespace

void buildConsentCard(ConsentWidgets& dialog, Node& card) {
    Node& well =
        theme::panel(card, theme::kNight, theme::kButtonCorner, at::size(theme::kContentWidth, 520)).node();
    dialog.mScrollRect = theme::scrollView(well, at::fill(0, 12, 0, 12));

    Node& content = *dialog.mScrollRect->content;
    // Headings and paragraphs share this width, 56 less than the well's, so that they line up.
    constexpr float kTextWidth = theme::kContentWidth - 56;
    for (const Section& section : kSections) {
        Node& block = theme::column(content, 8, at::size(kTextWidth, 0));
        theme::label(block, section.heading, theme::kValue.sized(28).aligned(Align::Left),
                     at::size(kTextWidth, 40));
        theme::paragraph(block, section.text,
                         theme::kBody.sized(25).colored(theme::kMuted).aligned(Align::Left), kTextWidth);
    }
    content.add<LayoutGroup>(1, Vec2{0, 26}, Padding{.top = 14, .bottom = 14});

    Node& answers = theme::row(card, 20, at::size(theme::kContentWidth, theme::kButtonHeight));
    // Two halves and the gap fill the row exactly: a content width of 620 would give 300 + 20 +
    // 300. The 20 must match the row's spacing above.
    const Place half = at::size((theme::kContentWidth - 20) / 2, theme::kButtonHeight);
    dialog.mDisagreeBtn = theme::button(answers, "Disagree", nullptr, {.place = half, .textSize = 36});
    dialog.mAgreeBtn =
        theme::button(answers, "Agree", nullptr, {.color = theme::kGo, .place = half, .textSize = 36});
}

void ZQ::buildKitConsent(UIGDPRConfirmDialog& dialog) {
    buildConsentCard(dialog, theme::card(dialog.node(), ConsentWidgets::kTitle));
}

} // namespace tavorin
