// Colours, with channels from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavorin {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color rgb(std::uint32_t hex) {
        // Shifts before it masks, so bits above the lowest 24 are ignored: 0xFF8000 gives r 1, g
        // 128 / 255 and b 0.
        const auto channel = [hex](unsigned shift) { return static_cast<float>(hex >> shift & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> fromHtml(std::string_view text);

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is mixed too. The amount is not clamped, so values outside 0 to 1 run past either
    // colour.
    constexpr Color mixedWith(Color other, float amount) const {
        return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
                a + (other.a - a) * amount};
    }
    // Passing its own a as the target leaves alpha as it was.
    constexpr Color lighter(float amount) const { return mixedWith({1, 1, 1, a}, amount); }
    constexpr Color darker(float amount) const { return mixedWith({0, 0, 0, a}, amount); }
    // The weights add up to 1, so white gives 1; alpha plays no part.
    constexpr float brightness() const { return 0.299F * r + 0.587F * g + 0.114F * b; }
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

} // namespace tavorin
