/*
 * Loads the two font weights as engine state and remembers each advance once it has been measured,
 * so repeated text layout asks the font only for new pairs.
 */
#include "engine/draw/Typeface.h"

#include "engine/Engine.h"
#include "engine/services/Resources.h"

#include <stdexcept>

namespace tavorin {
namespace {

constexpr std::string_view kFontFolder = "Fonts/";

std::string fontFile(std::string_view fileName) {
    const std::string path = std::string(kFontFolder).append(fileName);
    auto encoded = resources().read(path);
    if (!encoded)
        throw std::runtime_error("cannot find the font " + path);
    return std::move(*encoded);
}

// Both are read together, so one missing file throws whichever weight was asked for.
struct Typefaces {
    Typeface regular{"Sora-SemiBold.otf"};
    Typeface bold{"Sora-ExtraBold.otf"};
};

} // namespace

Typeface::Typeface(std::string_view fileName) : mFont(fontFile(fileName)), mCapHeight(mFont.capHeight()) {}

float Typeface::advance(char32_t character, char32_t next) {
    // The character fills the upper 32 bits and its successor the lower, so AV and VA stay apart.
    const auto [entry, isNew] = mAdvances.try_emplace(std::uint64_t{character} << 32U | next);
    if (isNew)
        entry->second = mFont.advance(character) + (next ? mFont.kerning(character, next) : 0);
    return entry->second;
}

Typeface& typeface(Weight weight) {
    auto& faces = engineState<Typefaces>();
    return weight == Weight::Bold ? faces.bold : faces.regular;
}

} // namespace tavorin
