// The three ways to unlock a skin, which the sign of its price tells apart.
#pragma once

namespace tavorin {

enum class SkinUnlock { Video, Coins, Levels };

constexpr SkinUnlock unlockOf(int price) {
    return price == 0 ? SkinUnlock::Video : price > 0 ? SkinUnlock::Coins : SkinUnlock::Levels;
}

} // namespace tavorin
