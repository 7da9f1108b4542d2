/*
 * Turns the first answer into one Rate call and closes the dialog. A mark of any height also adds
 * five coins and queues a refresh of the counter for after the close; a refusal sends 0.
 */
#include "screens/tips/UITipRate.h"

#include "core/stores/DataUser.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "gameplay/control/UIControl.h"
#include "kit/rating/RateController.h"

namespace tavorin {
namespace {

constexpr int kRatingCoins = 5;
constexpr int kDeclined = 0;

} // namespace

void UITipRate::Init() {
    constexpr std::array kHandlers{&UITipRate::StarOne, &UITipRate::StarTow, &UITipRate::StarThree,
                                   &UITipRate::StarFour, &UITipRate::StarFive};
    // With another count init stays false, so every BeforeShow tries again.
    if (mStars.size() != kStarCount)
        return;
    for (std::size_t star = 0; star < kStarCount; ++star)
        mStars[star]->onValueChanged += handler(*this, kHandlers[star]);
    init = true;
}

void UITipRate::Star() {
    init = false;
    Init();
}

void UITipRate::BeforeShow() {
    if (!init)
        Init();
    // Switching a star off rates nothing, since OnStarSwitched ignores a false value.
    for (const Ref<Toggle>& star : mStars)
        star->setOn(false);
}

void UITipRate::OnStarSwitched(int num, bool ison) {
    if (ison)
        StarMark(num);
}

void UITipRate::StarMark(int num) {
    // Without this, a second tap during the close would add the coins again.
    if (IsClosing())
        return;
    Log::info("Starnum: " + std::to_string(num));
    ZQ::RateController::Instance().Rate(num, "");
    DataUser::Instance().AddUserCoins(kRatingCoins);
    afterCloseCallback += handler(*UIControl::gUIControl, &UIControl::UpdateCionsCount);
    Close(true);
}

void UITipRate::IgnoreRate() {
    if (IsClosing())
        return;
    ZQ::RateController::Instance().Rate(kDeclined, "");
    Close(true);
}

void UITipRate::BackKey() {
    // Back counts as a refusal, but not while a child dialog is open.
    if (floatSonDialog.empty())
        IgnoreRate();
}

} // namespace tavorin
