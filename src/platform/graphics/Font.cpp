/*
 * Measures and renders the glyphs of one font with SDL_ttf. Two faces are open on the same bytes:
 * one stays at a fixed size and serves the measures, the other changes size as render demands.
 * Rendering therefore leaves cap height, advance and kerning undisturbed.
 */
#include "platform/graphics/Font.h"

#include "platform/graphics/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tavorin::platform {
namespace {

/// Large enough that whole pixels measure finely.
constexpr int kMeasuringSize = 200;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// The face reads the bytes as it goes, so they must outlive it.
Face openFace(const std::string& encoded) {
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1,
                             kMeasuringSize),
              TTF_CloseFont);
    if (!face)
        throw std::runtime_error(std::string("cannot read the font: ") + TTF_GetError());
    // Hinting would fit outlines to the pixel grid, and measures taken at one size would no longer
    // scale evenly to others.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// SDL_ttf counts its initialisations, so each font can hold one of these. A copy would quit
// without an init of its own.
struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

struct Metrics {
    int minX = 0;
    int maxY = 0;
    int advance = 0;
};

// If the glyph cannot be measured, the fields keep their zeros.
Metrics metricsOf(const Face& face, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(face.get(), character, &metrics.minX, nullptr, nullptr, &metrics.maxY,
                       &metrics.advance);
    return metrics;
}

/// SDL_ttf renders a glyph as a whole line of text; this keeps only the inked part.
GlyphPicture trimmed(const Bitmap& line, int penX, int baselineY) {
    // The box starts inside out, so the first inked pixel sets all four sides. With no ink, as for
    // a space, right stays 0 and the result is an empty picture.
    int left = line.width, top = line.height, right = 0, bottom = 0;
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            if (line.at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left)
        return {};
    // With the pen at column 2, the baseline at row 20 and ink starting at column 3 and row 8,
    // left is 1 and top is 12.
    GlyphPicture glyph{Bitmap(right - left, bottom - top), left - penX, baselineY - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            glyph.bitmap.at(x - left, y - top) = {255, 255, 255, line.at(x, y).a};
    }
    return glyph;
}

} // namespace

// The order of the members matters: the library must be up before a face opens, and the bytes must
// be in place before the faces read them. Destruction runs in reverse, so the faces close first.
struct Font::Faces {
    explicit Faces(std::string file)
        : encoded(std::move(file)), measuring(openFace(encoded)), rendering(openFace(encoded)) {}

    Library library;
    std::string encoded;
    Face measuring;
    Face rendering;
    int renderingSize = kMeasuringSize;
};

Font::Font(std::string encoded) : mFaces(std::make_unique<Faces>(std::move(encoded))) {}

// Defined here because the unique_ptr needs the complete Faces to delete it.
Font::~Font() = default;

float Font::capHeight() const {
    return static_cast<float>(metricsOf(mFaces->measuring, U'H').maxY) / kMeasuringSize;
}

float Font::advance(char32_t character) const {
    return static_cast<float>(metricsOf(mFaces->measuring, character).advance) / kMeasuringSize;
}

float Font::kerning(char32_t left, char32_t right) const {
    // The face keeps its kerning where only the shaper looks, so measure the pair with and without it.
    const std::array<Uint16, 4> pair{static_cast<Uint16>(left), static_cast<Uint16>(right), u'|', 0};
    const auto width = [&](int kerned) {
        int pixels = 0;
        TTF_SetFontKerning(mFaces->measuring.get(), kerned);
        TTF_SizeUNICODE(mFaces->measuring.get(), pair.data(), &pixels, nullptr);
        return pixels;
    };
    // Each call sets the kerning it needs, so the order in which the two run does not matter. If
    // the pair measures 236 pixels with kerning and 240 without, the result is -4 / 200 = -0.02.
    return static_cast<float>(width(1) - width(0)) / kMeasuringSize;
}

GlyphPicture Font::render(char32_t character, int pixelSize) {
    TTF_Font* face = mFaces->rendering.get();
    // Changing the size discards the face's cached glyphs, so it is done only when the size
    // differs.
    if (pixelSize != mFaces->renderingSize)
        TTF_SetFontSize(face, pixelSize);
    mFaces->renderingSize = pixelSize;

    const auto line = toBitmap(Surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255})));
    const Metrics metrics = metricsOf(mFaces->rendering, character);
    // SDL_ttf shifts the line when a glyph reaches left of the pen or above the ascent. A minX of
    // -3 puts the pen at column 3, and a maxY of 34 over an ascent of 30 puts the baseline at row
    // 34.
    return line ? trimmed(*line, std::max(0, -metrics.minX), std::max(TTF_FontAscent(face), metrics.maxY))
                : GlyphPicture{};
}

} // namespace tavorin::platform
