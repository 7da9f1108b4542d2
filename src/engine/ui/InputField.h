// A line of text that the keyboard edits after a tap.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Component.h"

#include <string>

namespace tavorin {

class Text;

class InputField final : public Behaviour, public TypingHandler {
public:
    /// Left-aligned; the caret is a child of its node, anchored at the left edge.
    Ref<Text> label;
    Ref<Node> caret;
    Ref<Node> placeholder;
    std::size_t mostBytes = 32;
    Signal<const std::string&> onValueChanged;

    const std::string& text() const;
    /// Reports the text when it differs.
    void setText(const std::string& text);

    void onType(std::string_view typed) override;
    void onErase() override;

private:
    void onWake() override;
    void onLateUpdate() override;
};

} // namespace tavorin
