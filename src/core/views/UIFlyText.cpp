/*
 * Puts a plus sign before the text, so that 50 reads +50, and destroys the node once kLifetime is
 * over.
 */
#include "core/views/UIFlyText.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"

namespace tavorin {

UIFlyText& UIFlyText::Create(Node& parent) {
    return instantiate<UIFlyText>(parent);
}

void UIFlyText::ShowFlyText(Vec2 position, const std::string& text) {
    node().setWorldPosition(position);
    mText->setText("+" + text);
    run(DoWaitFor(kLifetime, [this] { node().destroy(); }));
}

} // namespace tavorin
