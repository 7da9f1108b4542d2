/*
 * Asks for the player's age and keeps it in the preferences, where 0 means not yet asked.
 * ShowAgeGate runs the callback at once if the age is known, or else sets up a gate and shows it.
 * Slider changes go to OnAgedChanged, which keeps the age, its text and the confirm button in
 * step; confirming saves the age and closes the gate.
 */
#include "kit/consent/AgeGate.h"

#include "core/records/ZQPlayerPrefs.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/config/AdConfig.h"
#include "platform/Host.h"
#include "platform/system/System.h"

#include <fmt/core.h>

namespace tavorin::ZQ {
namespace {

constexpr float kOldest = 100;

} // namespace

int AgeGateController::GetUserAge() const {
    return ZQPlayerPrefs::GetInt(Prefs_AgeGate_Age, 0);
}

void AgeGateController::SetUserAge(int age) {
    ZQPlayerPrefs::SaveInt(Prefs_AgeGate_Age, age);
}

bool AgeGateController::IsADForChild() const {
    // An unknown age is 0 and would pass as below the limit, so it is ruled out first. With a
    // limit of 18, 12 gives true and 18 false. Before AdConfig has parsed its fields the limit is
    // 0 and the answer is false.
    return !AgeGateOn() && GetUserAge() < AdConfig::Instance().forChildAge;
}

void ZQAgeGate::ShowAgeGate(Node& parentTrans, std::string priacyUrl, Callback confirmCallback) {
    if (!AgeGateController::Instance().AgeGateOn())
        return confirmCallback();
    auto& gate = Create<ZQAgeGate>(parentTrans, "ZQAgeGate");
    gate.afterCloseCallback = std::move(confirmCallback);
    // The address has to be tested before the next line moves it away.
    gate.uiPriacyBtn->setActive(!priacyUrl.empty());
    gate.priacyUrl = std::move(priacyUrl);
    gate.Show(true);
}

void ZQAgeGate::onStart() {
    uiSlider->onValueChanged += handler(*this, &ZQAgeGate::OnAgedChanged);
    SetBtnOnClick(uiPriacyBtn, handler(*this, &ZQAgeGate::OnPriacyBtnClick));
    SetBtnOnClick(uiConfirmBtn, handler(*this, &ZQAgeGate::OnConfirmBtnClick));
}

void ZQAgeGate::BeforeShow() {
    OnAgedChanged(0);
}

void ZQAgeGate::OnAgedChanged(float value) {
    // Cuts off the fraction: 0.129 gives 12. Anything below 0.01 gives 0, which locks the confirm
    // button.
    age = static_cast<int>(value * kOldest);
    uiAgeText->setNumber(age);
    uiConfirmBtn->interactable = age != 0;
    if (age != 0)
        uiConfirmLight->playForward();
    else
        uiConfirmLight->playBackwards();
}

void ZQAgeGate::OnPriacyBtnClick() {
    if (!priacyUrl.empty())
        host().system.openUrl(priacyUrl);
}

void ZQAgeGate::OnBGClick(const Touch& touch) {
    const Vec2 pixel = scene().scaler().toPixel(touch.position);
    const Vec2 local = node().toLocal(touch.position);
    Log::info(fmt::format("OnPointerClick evenData.position: ({}, {}), localPosition: ({}, {})", pixel.x,
                          pixel.y, local.x, local.y));
    // Local x is 0 at the middle of the track, hence the added half: -250 gives 0 and 125 gives
    // 0.75.
    uiSlider->setValue(local.x / kTrackWidth + 0.5F);
}

void ZQAgeGate::OnConfirmBtnClick() {
    if (age != 0) {
        // Saved before closing, so that the callback that runs after the close finds the age.
        AgeGateController::Instance().SetUserAge(age);
        Close(true);
    } else if (!uiShakeAni->playing()) {
        uiShakeAni->restart();
    }
}

} // namespace tavorin::ZQ
