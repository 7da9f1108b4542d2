// The request for permission to track, on the platforms that have one.
#pragma once

#include "engine/scene/Callback.h"

namespace tavorin {

struct ZQTrackingAuthorizationBrigde {
    using OnReqIDFACallback = Signal<int>;

    /// This platform has none, so the callback is never called.
    static void ReqIDFA(const OnReqIDFACallback& /*callback*/) {}
};

} // namespace tavorin
