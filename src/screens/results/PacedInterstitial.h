// The ad break that may come between two games.
#pragma once

namespace tavorin {

/// Shows an interstitial if the pacing allows one at the number of games played. The caller goes on at once.
void requestPacedInterstitial();

} // namespace tavorin
