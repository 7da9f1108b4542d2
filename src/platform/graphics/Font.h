// One face of the game's typeface: its measures and its glyphs.
#pragma once

#include "platform/graphics/Bitmap.h"

#include <memory>

namespace tavorin::platform {

/// White, with the coverage in alpha.
struct GlyphPicture {
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's top left corner, in pixels, y up.
    int left = 0;
    int top = 0;
};

/// Measures are fractions of the font size, so that text lays out alike at every scale.
class Font {
public:
    /// From the content of a font file. Throws std::runtime_error when it is no font.
    explicit Font(std::string encoded);
    ~Font();

    float capHeight() const;
    float advance(char32_t character) const;
    float kerning(char32_t left, char32_t right) const;

    GlyphPicture render(char32_t character, int pixelSize);

private:
    struct Faces;
    std::unique_ptr<Faces> mFaces;
};

} // namespace tavorin::platform
