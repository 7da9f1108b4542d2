// A button that plays its click sound before it acts.
#pragma once

#include "engine/ui/Button.h"

#include <string>

namespace tavorin {

class UIButton final : public Button {
public:
    static constexpr const char* kDefaultSound = "btn_click.mp3";

    /// The hook through which clicks reach the sound player, which lives in a higher layer.
    static Signal<const std::string&>& playSound();

    void onTap() override;

    std::string mAudioName;

private:
    void onWake() override;
};

} // namespace tavorin
