// The screen shapes that the layout tests try: the canvas's own, and those of the phones and tablets that
// players hold.
#pragma once

#include "support/TestEngine.h"

#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavorin::test {

struct ScreenShape {
    const char* name;
    Vec2 pixels;
    platform::Insets unsafeEdges;
};

/// For the test's name in the report.
inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.name;
}

/// The canvas's own shape comes first.
inline constexpr std::array kScreenShapes{
    ScreenShape{"720x1280", {720, 1280}, {}},
    ScreenShape{"1080x2400 with a notch and a gesture bar", {1080, 2400}, {.top = 130, .bottom = 60}},
    ScreenShape{"1170x2532", {1170, 2532}, {}},
    ScreenShape{"1536x2048", {1536, 2048}, {}},
    ScreenShape{"600x800", {600, 800}, {}},
};

/// The first node of that name in the tree.
inline const Node& named(const Node& root, std::string_view name) {
    const Node* found = nullptr;
    root.visit([&](const Node& node) {
        if (!found && node.name() == name)
            found = &node;
    });
    if (!found)
        throw std::runtime_error("no node called " + std::string(name));
    return *found;
}

/// The scenario on a screen of the shape.
inline Scenario on(const ScreenShape& shape, Scenario scenario) {
    scenario.screen = shape.pixels;
    scenario.device.unsafeEdges = shape.unsafeEdges;
    return scenario;
}

} // namespace tavorin::test
