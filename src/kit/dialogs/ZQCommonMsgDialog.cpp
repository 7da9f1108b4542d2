/*
 * Opens a message pop-up with one button for each row of data. The short forms of Show turn their
 * callbacks into rows and pass them to the form that takes rows, which creates the dialog, fills
 * it through Set and then shows it. Set and AddBtns use the texts, the group and btnItem that
 * buildCommonMsgDialog provides, so the layout must be in place before them.
 */
#include "kit/dialogs/ZQCommonMsgDialog.h"

#include "core/kit/UIUtils.h"
#include "core/kit/ZQLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace tavorin::ZQ {
namespace {

constexpr std::string_view kOkColor = "#51C5C1";
constexpr std::string_view kCancelColor = "#A9A9A9";
constexpr std::size_t kCrowdedRow = 3;
constexpr float kWideSpacing = 50;
constexpr float kCrowdedSpacing = 10;

MsgBtnData rowOf(int id, std::string text, std::string_view color, Callback callback) {
    return {.id = id,
            .text = std::move(text),
            .bgColor = UIUtils::ColorWithHtmlStr(color),
            .callback = std::move(callback)};
}

} // namespace

void ZQCommonMsgDialog::Show(const std::string& title, const std::string& content, Callback confirm,
                             Callback cancel, Node& parent) {
    Show(title, content,
         Rows{rowOf(1, "Cancel", kCancelColor, std::move(cancel)),
              rowOf(2, "Ok", kOkColor, std::move(confirm))},
         parent);
}

void ZQCommonMsgDialog::Show(const std::string& title, const std::string& content, Callback confirm,
                             Node& parent) {
    Show(title, content, Rows{rowOf(1, "Ok", kOkColor, std::move(confirm))}, parent);
}

void ZQCommonMsgDialog::Show(const std::string& title, const std::string& content, const Rows& btnDatas,
                             Node& parent) {
    if (btnDatas.empty()) {
        ZQLog::Warning("Msg dialog btnDatas is null");
        return;
    }
    auto& dialog = Create<ZQCommonMsgDialog>(parent, "ZQCommonMsgDialog");
    dialog.Set(title, content, btnDatas);
    dialog.Show(true);
}

void ZQCommonMsgDialog::Set(const std::string& title, const std::string& content, const Rows& btnDatas) {
    btnDataList = btnDatas;
    // The buttons of an earlier call go first, so that a second Set replaces the row instead of
    // adding to it.
    for (const Ref<Button>& button : std::exchange(buttons, {}))
        button->node().destroy();
    uiTitle->setText(title);
    uiContent->setText(content);
    AddBtns(btnDatas);
}

void ZQCommonMsgDialog::AddBtns(const Rows& btnDatas) {
    // Comes before the loop because btnItem works out each width from this spacing. Two rows get
    // 50, three get 10.
    btnLayoutGroup->spacing.x = btnDatas.size() < kCrowdedRow ? kWideSpacing : kCrowdedSpacing;
    for (const MsgBtnData& row : btnDatas) {
        Button& button = btnItem(row, btnDatas.size());
        button.node().setName(std::to_string(row.id));
        // The row is captured by value, since the caller's list may be gone by the time of the
        // click.
        button.onClick = guarded(*this, [this, row] { OnBtnClickCallback(row); });
        buttons.emplace_back(button);
    }
}

void ZQCommonMsgDialog::OnBtnClickCallback(const MsgBtnData& row) {
    row.SefeCallback();
    Close(true);
}

} // namespace tavorin::ZQ
