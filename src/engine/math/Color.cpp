/*
 * Parses colours written as a hash sign and 3, 4, 6 or 8 hex digits, and gives nothing for other
 * text.
 */
#include "engine/math/Color.h"

#include <array>
#include <charconv>

namespace tavorin {

std::optional<Color> Color::fromHtml(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t digits = text.size() > 4 ? 2 : 1;
    // Alpha stays 1 when the text leaves it out.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t index = 0; index * digits < text.size(); ++index) {
        const char* begin = text.data() + index * digits;
        unsigned value = 0;
        // Stopping short means a character was not a hex digit, as in "1g".
        if (std::from_chars(begin, begin + digits, value, 16).ptr != begin + digits)
            return std::nullopt;
        // One digit spans 0 to 15, so "#f80" gives 1, 0.533 and 0.
        channels[index] = static_cast<float>(value) / (digits == 2 ? 255.0F : 15.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace tavorin
