// The game's two font weights, with their measures cached.
#pragma once

#include "engine/draw/Graphic.h"
#include "platform/graphics/Font.h"

#include <unordered_map>

namespace tavorin {

class Typeface {
public:
    /// Reads the font file from the assets' "Fonts" folder. Throws std::runtime_error when it is missing.
    explicit Typeface(std::string_view fileName);

    /// Fractions of the font size. The advance includes the kerning towards the next character, if any.
    float capHeight() const { return mCapHeight; }
    float advance(char32_t character, char32_t next);

    platform::GlyphPicture render(char32_t character, int pixelSize) {
        return mFont.render(character, pixelSize);
    }

private:
    platform::Font mFont;
    float mCapHeight;
    std::unordered_map<std::uint64_t, float> mAdvances;
};

Typeface& typeface(Weight weight);

} // namespace tavorin
