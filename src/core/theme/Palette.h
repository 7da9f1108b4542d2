// The game's colours and text styles.
#pragma once

#include "engine/ui/Text.h"

#include <array>

namespace tavorin::theme {

// A packed 0xRRGGBB value gives each colour, and where a part must be see-through, withAlpha()
// says so at the place of use.
constexpr Color kNight = Color::rgb(0x141833);
constexpr Color kDusk = Color::rgb(0x1E2452);
constexpr Color kField = Color::rgb(0x0C0F24);
constexpr Color kCard = Color::rgb(0x232A55);
constexpr Color kRaised = Color::rgb(0x323B73);
constexpr Color kInk = Color::rgb(0xF4F6FF);
constexpr Color kMuted = Color::rgb(0x9AA3D4);
constexpr Color kGo = Color::rgb(0x2FD6A3);
constexpr Color kGold = Color::rgb(0xFFD557);
constexpr Color kVideo = Color::rgb(0x8E6BFF);
constexpr Color kDanger = Color::rgb(0xFF5D73);
// At alpha 0.8 a fifth of what lies behind still shows through.
constexpr Color kBackdrop = Color::rgb(0x05061A).withAlpha(0.8F);

/// In the order in which bricks take them by number.
inline constexpr std::array<Color, 14> kBrickColors{
    Color::rgb(0xFFD54A), Color::rgb(0xFF9F43), Color::rgb(0xFF6161), Color::rgb(0xD9826B),
    Color::rgb(0xB18AFF), Color::rgb(0x5AA2FF), Color::rgb(0x6BD0FF), Color::rgb(0x45E3E3),
    Color::rgb(0xFF85C6), Color::rgb(0xBFC8EA), Color::rgb(0x33C9AB), Color::rgb(0x52C46E),
    Color::rgb(0xA9E650), Color::rgb(0xFFC7A0),
};

/// Dark or light, whichever reads on the background.
constexpr Color inkOn(Color background) {
    // The comparison is strict, so a brightness of exactly 0.545 still gets the light kInk.
    return background.brightness() > 0.545F ? kField : kInk;
}

// Size comes first, then colour. Widgets derive variants with sized(), aligned() or colored(),
// which leave these constants as they are.
constexpr TextStyle kTitle{46, kInk};
constexpr TextStyle kHero{96, kGold};
constexpr TextStyle kValue{34, kInk};
// The one style here that names a weight; the others keep the default of TextStyle.
constexpr TextStyle kBody{28, kInk, Weight::Regular};
constexpr TextStyle kCaption{24, kMuted};

} // namespace tavorin::theme
