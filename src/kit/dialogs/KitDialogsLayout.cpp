/*
 * Builds the contents of three kit pop-ups: the message box, the quit prompt and the ad break
 * notice. The quit prompt's buttons are wired here, while the message box gets a btnItem factory
 * that AddBtns calls later, once for each row. The ad break card has no button.
 */
#include "core/theme/Frames.h"
#include "kit/dialogs/ZQAdBreak.h"
#include "kit/dialogs/ZQCommonMsgDialog.h"
#include "kit/dialogs/ZQQuitWindow.h"

namespace tavorin::ZQ {
namespace {

constexpr Place kButtonRow = at::size(theme::kContentWidth, theme::kButtonHeight);

} // namespace

void buildCommonMsgDialog(ZQCommonMsgDialog& dialog) {
    Node& card = theme::card(dialog.node(), "Message");
    dialog.uiTitle = theme::titleOf(card);
    dialog.uiContent = theme::paragraph(card, "");
    LayoutGroup& group = *theme::row(card, 0, kButtonRow).get<LayoutGroup>();
    dialog.btnLayoutGroup = group;
    dialog.btnItem = [&group](const MsgBtnData& row, std::size_t count) -> Button& {
        // Solves count * width + (count - 1) * spacing = content width. With a content width of
        // 600, three buttons at a spacing of 10 get 193.3 each, and two at 50 get 275. The spacing
        // is read when a button is made, so AddBtns must set it first.
        const float width =
            (theme::kContentWidth + group.spacing.x) / static_cast<float>(count) - group.spacing.x;
        UIButton& key =
            theme::blankButton(group.node(), row.bgColor, at::size(width, theme::kButtonHeight), nullptr);
        theme::label(theme::faceOf(key), row.text, {static_cast<float>(row.textSize), row.textColor},
                     at::fill(12));
        return key;
    };
}

void buildQuitWindow(ZQQuitWindow& window) {
    constexpr float kGap = 24;
    constexpr Place kHalf = at::size((theme::kContentWidth - kGap) / 2, theme::kButtonHeight);
    Node& card = theme::card(window.node(), "Leave the game?");
    theme::icon(theme::spotlight(card, theme::kGo), "home", at::size(104, 104));
    // A first text only; onActivate replaces it with words for the actual state of the save.
    window.uiSaving = theme::paragraph(card, "Your progress is saved.");
    Node& row = theme::row(card, kGap, kButtonRow);
    theme::button(row, "Leave", handler(window, &ZQQuitWindow::Exit), {.place = kHalf});
    theme::button(row, "Stay", handler(window, &ZQQuitWindow::Cancel), {.color = theme::kGo, .place = kHalf});
}

void buildAdBreak(ZQAdBreak& overlay) {
    Node& card = theme::card(overlay.node(), "Ad break");
    theme::icon(theme::spotlight(card, theme::kVideo), "video", at::size(104, 104));
    theme::paragraph(card, "The game goes on after a short ad.");
}

} // namespace tavorin::ZQ
