// The base of list cells, which a list controller tells whether they are in view.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class UIItem : public Component {
public:
    virtual void UpdateState(bool /*show*/) {}

    Ref<Node> mContent;
};

} // namespace tavorin
