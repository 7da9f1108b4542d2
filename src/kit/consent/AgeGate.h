// Asks the player's age once, to know whether ads must be fit for children.
#pragma once

#include "core/views/ZQFloatDialog.h"
#include "engine/scene/Singleton.h"

namespace tavorin {

class Slider;
class Text;
class TweenAnimation;
struct Touch;

namespace ZQ {

class AgeGateController final : public Singleton<AgeGateController> {
public:
    static constexpr std::string_view Prefs_AgeGate_Age = "Prefs_AgeGate_Age";

    /// 0 until the player has been asked.
    int GetUserAge() const;
    void SetUserAge(int age);
    bool AgeGateOn() const { return GetUserAge() == 0; }
    bool IsADForChild() const;
};

class ZQAgeGate final : public ZQFloatDialog {
public:
    /// The slider's track, which is centred in the gate.
    static constexpr float kTrackWidth = 500;

    /// The callback runs when the gate has closed, or at once when the age is known.
    static void ShowAgeGate(Node& parentTrans, std::string priacyUrl, Callback confirmCallback);

    void BeforeShow() override;
    void OnAgedChanged(float value);
    void OnPriacyBtnClick();
    /// Moves the slider to above or below the touch.
    void OnBGClick(const Touch& touch);
    void OnConfirmBtnClick();

    Ref<Slider> uiSlider;
    Ref<Button> uiConfirmBtn;
    /// Stands at its end while there is an age to confirm.
    Ref<TweenAnimation> uiConfirmLight;
    Ref<Button> uiPriacyBtn;
    Ref<Text> uiAgeText;
    Ref<TweenAnimation> uiShakeAni;

private:
    void onStart() override;

    std::string priacyUrl;
    int age = 0;
};

void buildAgeGate(ZQAgeGate& gate);

} // namespace ZQ
} // namespace tavorin
