// The aim line. It casts a ball's circle as the physics will, so the ball bounces where the line says.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class UILine final : public Component {
public:
    void Init();
    /// Degrees from the right. A golden line shows two bounces instead of one.
    void Aim(float angle, bool gloden);
    void Close();
    bool GetActiveSelf() const { return mLineLists.front()->active(); }
    static Vec2 GetOffsetVector2(Vec2 normal, float circle) { return normal * circle; }

    /// Each segment points along its own y axis, carries a DottedLine, and is the parent of the next.
    std::vector<Ref<Node>> mLineLists;
    /// World units.
    float mCircleRadius = 0.03905F;
};

} // namespace tavorin
