// The kit's ready-made pop-up: a title, a message and a row of buttons.
#pragma once

#include "core/views/ZQFloatDialog.h"
#include "engine/math/Color.h"

namespace tavorin {
class Image;
class LayoutGroup;
class Text;
} // namespace tavorin

namespace tavorin::ZQ {

struct MsgBtnData {
    /// Also the button's name.
    int id = 0;
    std::string text;
    Color textColor = kWhite;
    Color bgColor = Color::rgb(0x000000);
    int textSize = 35;
    Callback callback;

    void SefeCallback() const { callback(); }
};

class ZQCommonMsgDialog final : public ZQFloatDialog {
public:
    using Rows = std::vector<MsgBtnData>;
    using ZQFloatDialog::Show;

    /// "Cancel" and "Ok".
    static void Show(const std::string& title, const std::string& content, Callback confirm, Callback cancel,
                     Node& parent);
    /// "Ok" alone.
    static void Show(const std::string& title, const std::string& content, Callback confirm, Node& parent);
    /// Opens nothing without a row.
    static void Show(const std::string& title, const std::string& content, const Rows& btnDatas,
                     Node& parent);

    void Set(const std::string& title, const std::string& content, const Rows& btnDatas);
    void AddBtns(const Rows& btnDatas);
    /// The row's callback runs before the dialog closes.
    void OnBtnClickCallback(const MsgBtnData& row);

    Ref<Text> uiTitle;
    Ref<Text> uiContent;
    Ref<LayoutGroup> btnLayoutGroup;
    /// Adds the button for a row to the group, as one of so many that share its width.
    std::function<Button&(const MsgBtnData& row, std::size_t count)> btnItem;

    std::vector<Ref<Button>> buttons;
    Rows btnDataList;
};

void buildCommonMsgDialog(ZQCommonMsgDialog& dialog);

} // namespace tavorin::ZQ
