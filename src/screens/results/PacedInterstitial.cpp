/*
 * Hands the number of games played to ZQ::AdSdk with each request for an interstitial.
 */
#include "screens/results/PacedInterstitial.h"

#include "core/stores/DataStatistics.h"
#include "kit/ads/AdSdk.h"

namespace tavorin {

void requestPacedInterstitial() {
    ZQ::AdSdk::Instance().ShowSmartInterstitial(DataStatistics::Instance().playTimes());
}

} // namespace tavorin
