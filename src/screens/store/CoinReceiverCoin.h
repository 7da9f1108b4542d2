// One coin of the store's shower: it bursts from the centre to its place, then flies into the counter.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class CoinReceiverCoin final : public Component {
public:
    void Reset();
    void Show();
    /// Calls back on arrival.
    void Fly(Callback cb);

    Vec2 counterPosition;

private:
    void onWake() override;

    Vec2 originPosition;
};

} // namespace tavorin
