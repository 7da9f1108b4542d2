/*
 * Lets grid cells take over the editor's chosen piece and palette buttons report theirs. A clicked
 * cell asks the editor for tool, value and sprite, changes itself, then has the editor recount; a
 * button only passes on its code and lights up when the editor names that code.
 */
#include "tools/editor/UIEditItems.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/editor/UIEdit.h"

namespace tavorin {

UIEditBrickElementItem& UIEditBrickElementItem::Create(Node& parent, UIEdit& edit) {
    auto& item = instantiate<UIEditBrickElementItem>(parent);
    // Must come before HideEmptyBrick, which gets its sprite from the editor.
    item.mEdit = edit;
    item.HideEmptyBrick();
    return item;
}

void UIEditBrickElementItem::OnClick() {
    if (!mEdit || mEdit->GetCurrentElementType() == UIEdit::kNoTool)
        return;
    // Read before the cell changes, so a bad value leaves the old piece in place.
    const auto rank = mEdit->GetCurrentBrickRank();
    if (!rank)
        return;
    mType = mEdit->GetCurrentElementType();
    mValue = *rank;
    show(mEdit->GetCurrentSprite(), mValue);
    mEdit->UpdateCurrentHighestScore(*this);
}

void UIEditBrickElementItem::ShowEmptyBrick() {
    if (mType == cell::kEmpty)
        show(mEdit->GetDefaultSprite(), 0);
}

void UIEditBrickElementItem::HideEmptyBrick() {
    if (mType == cell::kEmpty)
        show(mEdit->GetEmptySprite(), 0);
}

void UIEditBrickElementItem::show(const Sprite& sprite, int number) {
    mImage->sprite = sprite;
    // Zero and negative values are kept in mValue but show no text.
    mText->setText(number > 0 ? std::to_string(number) : "");
    dressItem(*this);
}

UIEditToolElementItem& UIEditToolElementItem::Create(Node& parent, Signal<int> clickCallback) {
    auto& item = instantiate<UIEditToolElementItem>(parent);
    item.mClickCallback = std::move(clickCallback);
    return item;
}

void UIEditToolElementItem::SetData(int type, const Sprite& sprite) {
    mType = type;
    mImage->sprite = sprite;
    dressItem(*this);
}

void UIEditToolElementItem::UpdateState(int type) {
    mBg->setActive(type == mType);
}

} // namespace tavorin
