// The curves that motion follows.
#pragma once

namespace tavorin {

enum class Ease { Linear, InQuad, OutQuad, InSine, InOutSine, OutCubic, OutExpo, OutBack, OutBounce };

/// Maps 0 to 0 and 1 to 1; OutBack overshoots by a tenth on the way.
float eased(Ease ease, float progress);

} // namespace tavorin
