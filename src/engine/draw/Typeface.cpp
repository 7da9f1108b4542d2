#include "engine/draw/Typeface.h"

#include "engine/Engine.h"

namespace tavorin {
namespace {

struct Typefaces {
    Typeface regular{"Sora-SemiBold.otf"};
    Typeface bold{"Sora-ExtraBold.otf"};
};

} // namespace

float Typeface::advance(char32_t character, char32_t next) {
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
