/*
 * Edits the label's string in place, with typing and erasing both going through setText so that
 * real changes alone are reported, and matches placeholder and caret to it each late update.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/motion/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace tavorin {

void InputField::onWake() {
    node().touchable = true;
}

const std::string& InputField::text() const {
    return label->text();
}

void InputField::setText(const std::string& text) {
    if (text == label->text())
        return;
    label->setText(text);
    onValueChanged(text);
}

void InputField::onType(std::string_view typed) {
    // Input that would pass the byte limit is refused whole, so a character is never cut in half.
    if (text().size() + typed.size() <= mostBytes)
        setText(text() + std::string(typed));
}

void InputField::onErase() {
    const auto startsCharacter = [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    };
    // Steps back over UTF-8 continuation bytes (10xxxxxx), so a two-byte letter goes in one erase.
    const auto last = std::find_if(text().rbegin(), text().rend(), startsCharacter);
    if (last != text().rend())
        setText(std::string(text().begin(), last.base() - 1));
}

void InputField::onLateUpdate() {
    const bool focused = input().focus() == &node();
    placeholder->setActive(text().empty() && !focused);
    caret->setActive(focused && std::fmod(gameTime().realNow(), 1.0) < 0.6);
    if (focused)
        caret->setX(std::min(label->preferredSize().x, label->node().size().x) + caret->size().x);
}

} // namespace tavorin
