/*
 * Lays out the debug card and its counter row from theme parts, and stores each control in the
 * member that the dialog's code uses. The buttons are made with a null handler, since the onStart
 * methods attach the real ones. The scroll column starts empty and gets its rows from
 * UIGameDebug::onStart.
 */
#include "core/theme/Frames.h"
#include "engine/ui/InputField.h"
#include "screens/debug/UIGameDebug.h"

namespace tavorin {
namespace {

constexpr float kRowHeight = 84;
constexpr Place kRowPlace = at::size(theme::kContentWidth, kRowHeight);
constexpr float kCaptionWidth = 160;

Text& caption(Node& line, std::string_view text) {
    return theme::label(line, text, theme::kValue.sized(30).colored(theme::kMuted).aligned(Align::Left),
                        at::left(kCaptionWidth / 2, 0, {kCaptionWidth, kRowHeight}));
}

InputField& numberRow(Node& card, std::string_view name, int most) {
    Node& line = card.addChild("Line", kRowPlace);
    caption(line, name);
    // The text names the allowed range, for example "1 to 20" when most is 20.
    return theme::inputField(line, "1 to " + std::to_string(most), at::fill(kCaptionWidth, 0, 0, 0));
}

} // namespace

void buildGameDebug(UIGameDebug& dialog) {
    Node& card = theme::dialogCard(dialog, "Debug");
    dialog.uiCloseBtn = theme::cornerCross(card, nullptr);
    dialog.uiChapterInputField = numberRow(card, "Pack", kPackCount);
    dialog.uiLeveLInputField = numberRow(card, "Level", kLevelCount);
    dialog.uiOpenLevelBtn = theme::primaryButton(card, "Open level", nullptr);
    // This panel, only 2 high, draws a line between the level controls and the counters.
    theme::panel(card, theme::kRaised, 0, at::size(theme::kContentWidth, 2));
    dialog.uiScrollContent = theme::column(card, 16, kRowPlace);
}

void buildDebugItem(UIDebugItem& item) {
    constexpr float kButtonWidth = 116;
    Node& line = item.node();
    line.setPlace(kRowPlace);
    item.uiTitleText = caption(line, "");
    // The field leaves 160 on the left for the caption and 130 on the right, which is the button's
    // 116 and a gap of 14.
    item.uiInputField = theme::inputField(line, "0", at::fill(kCaptionWidth, 0, kButtonWidth + 14, 0));
    item.uiBtn = theme::button(line, "Set", nullptr,
                               {.place = at::right(kButtonWidth / 2, 3, {kButtonWidth, 80}), .textSize = 30});
}

} // namespace tavorin
