// A score that rises from where it was earned and vanishes.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class Text;

class UIFlyText final : public Component {
public:
    static constexpr float kLifetime = 0.8F;

    static UIFlyText& Create(Node& parent);
    void ShowFlyText(Vec2 position, const std::string& text);

    Ref<Text> mText;
};

void buildFlyText(UIFlyText& flyText);

} // namespace tavorin
