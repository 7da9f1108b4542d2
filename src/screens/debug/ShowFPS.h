// An overlay that shows the measured frame rate. The shipped scene does not carry it.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class Text;

class ShowFPS final : public Behaviour {
public:
    Ref<Text> mLabel;
    /// Real seconds between two measurements.
    float f_UpdateInterval = 0.5F;

private:
    void onStart() override;
    void onUpdate() override;

    double f_LastInterval = 0;
    int i_Frames = 0;
    double f_Fps = 0;
};

void buildShowFPS(ShowFPS& overlay);

} // namespace tavorin
