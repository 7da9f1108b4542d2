/*
 * Turns typed text into changes of the progress and user stores. Opening the dialog copies the
 * current pack and level into two fields, whose change handlers keep modeId and levelId in step
 * with what is typed. The open button rewrites the state of the levels from those numbers. The
 * counter rows pass their value through a callback to SetCountFromType, which stores it and then
 * refreshes the rows from the store.
 */
#include "screens/debug/UIGameDebug.h"

#include "core/kit/ZQLog.h"
#include "core/levels/GridText.h"
#include "core/stores/DataProgress.h"
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataUser.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "gameplay/control/UIControl.h"

#include <fmt/format.h>

namespace tavorin {
namespace {

constexpr int kAllStars = 3;

/// Brings a number typed into the field within 1 and most. Other text stays as it is and reads as 0.
int bound(InputField& field, const std::string& typed, int most) {
    const std::optional<int> number = tryParseInt(typed);
    if (!number)
        return 0;
    // With most at 20, a typed 35 becomes 20 and a typed 0 becomes 1. The limit must be at least
    // 1, as clamp needs ordered bounds.
    const int bounded = std::clamp(*number, 1, most);
    // The field is rewritten only if the number changed. Should that raise onValueChanged again,
    // the second pass finds a number in range and writes nothing.
    if (bounded != *number)
        field.setText(std::to_string(bounded));
    return bounded;
}

void showCount(UIDebugItem& item, int type) {
    item.Set(type, UIGameDebug::GetTitleFromType(type), UIGameDebug::GetCountFromType(type));
}

} // namespace

UIDebugItem& UIDebugItem::Create(Node& parent) {
    return instantiate<UIDebugItem>(std::string(kTemplateFolder) + kTemplateName, parent);
}

void UIDebugItem::onStart() {
    uiBtn->onClick += handler(*this, &UIDebugItem::OnBtnClick);
}

void UIDebugItem::Set(int type, std::string_view title, int count) {
    itemType = type;
    uiTitleText->setText(title);
    uiInputField->setText(std::to_string(count));
}

void UIDebugItem::OnBtnClick() {
    callback(itemType, tryParseInt(uiInputField->text()).value_or(0));
}

void UIGameDebug::onStart() {
    SetBtnOnClick(uiOpenLevelBtn, handler(*this, &UIGameDebug::OnOpenLevelBtnClick));
    SetBtnOnClick(uiCloseBtn, handler(*this, &UIGameDebug::OnCloseBtnClick));
    uiChapterInputField->onValueChanged += handler(*this, &UIGameDebug::OnChapterInputFieldChanged);
    uiLeveLInputField->onValueChanged += handler(*this, &UIGameDebug::OnLeveLInputFieldChanged);
    for (const int type : itemTypes) {
        UIDebugItem& item = UIDebugItem::Create(*uiScrollContent);
        showCount(item, type);
        item.SetItemCallback(handler(*this, &UIGameDebug::SetCountFromType));
        // The rows are kept so that SetCountFromType can refresh them later.
        items.emplace_back(item);
    }
}

void UIGameDebug::BeforeShow() {
    // The limit comes before the texts below, because a change handler that they set off would
    // clamp against it.
    maxModeId = static_cast<int>(DataProgress::Instance().GetDataGameModes().size());
    // The control counts packs and levels from 0, the dialog from 1.
    modeId = UIControl::gUIControl->mGameModeId + 1;
    levelId = UIControl::gUIControl->mGameLevelId + 1;
    uiChapterInputField->setText(std::to_string(modeId));
    uiLeveLInputField->setText(std::to_string(levelId));
}

void UIGameDebug::OnChapterInputFieldChanged(const std::string& value) {
    modeId = bound(*uiChapterInputField, value, maxModeId);
}

void UIGameDebug::OnLeveLInputFieldChanged(const std::string& value) {
    levelId = bound(*uiLeveLInputField, value, maxLevelId);
}

void UIGameDebug::OnOpenLevelBtnClick() {
    // A 0 marks a field that holds no number, and then nothing is opened.
    if (modeId != 0 && levelId != 0)
        TestOpenLevel(modeId, levelId);
}

void UIGameDebug::TestOpenLevel(int modeId, int levelId) {
    ZQ::ZQLog::Debug(fmt::format("TestOpenLevel modeId : {} levelId : {}", modeId, levelId));
    for (DataGameLevel& level : DataProgressLevel::Instance().GetDataGameLevels()) {
        // Level ids count from 0. For levelId 5, ids 0 to 3 become finished with three stars, id 4
        // becomes unlocked, and those above it are locked. Stars earned earlier on id 4 and above
        // are reset to 0.
        const bool before = level.level_id < levelId - 1;
        level.level_state = before                          ? Define::isFinish
                            : level.level_id == levelId - 1 ? Define::unLock
                                                            : Define::isLock;
        level.level_star = before ? kAllStars : 0;
    }
}

std::string_view UIGameDebug::GetTitleFromType(int type) {
    return type == kCoinsItem ? "Diamond" : "Null";
}

int UIGameDebug::GetCountFromType(int type) {
    return type == kCoinsItem ? DataUser::Instance().GetUserData().coins : 0;
}

void UIGameDebug::SetCountFromType(int type, int count) {
    if (type == kCoinsItem)
        DataUser::Instance().GetUserData().coins = std::max(count, 0);
    // Showing the stored value again corrects the field: a typed -5 is stored as 0 and then reads
    // 0.
    for (const Ref<UIDebugItem>& item : items)
        showCount(*item, item->GetItemType());
}

} // namespace tavorin
