// The base of the service kit's pop-ups, which open and close without animation.
#pragma once

#include "core/views/PopUp.h"

namespace tavorin::ZQ {

class ZQFloatDialog : public PopUp<ZQView> {
public:
    void Show(bool playAnim) override {
        node().moveToFront();
        PopUp::Show(playAnim);
    }
};

} // namespace tavorin::ZQ
