// The names of the kit's own analytics events.
#pragma once

#include "kit/ads/AdEvents.h"

#include <string>

namespace tavorin::ZQ {

// The texts are compile-time pointers, so constexpr tables such as kAdReports and kCompletedGames
// can hold them. Those for the first start, completed games and return days double as the
// preference keys that mark an event as sent: altering one makes installations that had already
// sent the event send it again.
struct EventDefine {
    // The form comes first in an ad event: GaAnalytics builds "ADBanner:Request:" followed by the
    // ad's own text.
    static constexpr const char* ADBanner = "ADBanner";
    static constexpr const char* ADInterstitial = "ADInterstitial";
    static constexpr const char* ADRewardVideo = "ADRewardVideo";

    // The three forms share these actions, though only a rewarded video has a row for Finished.
    static constexpr const char* AdActionRequest = "Request";
    static constexpr const char* AdActionLoaded = "Loaded";
    static constexpr const char* AdActionOpen = "Open";
    static constexpr const char* AdActionFail = "Fail";
    static constexpr const char* AdActionFinished = "Finished";
    static constexpr const char* AdActionClick = "Click";

    static constexpr const char* AD_RECOMMEND_QUIT = "AD_RECOMMEND_QUIT";
    static constexpr const char* AD_RECOMMEND_ICON = "AD_RECOMMEND_ICON";
    static constexpr const char* AD_RECOMMEND_INTERSTITIAL = "AD_RECOMMEND_INTERSTITIAL";

    // Day 1 has no event here, being the day of the first start. A new day also needs a row in
    // kReturnDays, placed by descending count.
    static constexpr const char* Game_Day_2 = "day2_login";
    static constexpr const char* Game_Day_3 = "day3_login";
    static constexpr const char* Game_Day_4 = "day4_login";
    static constexpr const char* Game_Day_5 = "day5_login";
    static constexpr const char* Game_Day_6 = "day6_login";
    static constexpr const char* Game_Day_7 = "day7_login";
    static constexpr const char* Game_Day_14 = "day14_login";
    static constexpr const char* Game_Day_30 = "day30_login";
    static constexpr const char* Game_Day_60 = "day60_login";
    static constexpr const char* Game_Day_90 = "day90_login";

    // Init reads this key back to learn whether completed games may be counted.
    static constexpr const char* First_Game_Start = "First_Game_Start";
    static constexpr const char* First_Game_Complete = "First_Game_Complete";
    static constexpr const char* Game_Complete_2 = "Game_Complete_2";
    static constexpr const char* Game_Complete_3 = "Game_Complete_3";
    static constexpr const char* Game_Complete_5 = "Game_Complete_5";
    // From here on, the text also serves as a value of the player's first dimension.
    static constexpr const char* Game_Complete_10 = "Game_Complete_10";
    static constexpr const char* Game_Complete_15 = "Game_Complete_15";
    static constexpr const char* Game_Complete_20 = "Game_Complete_20";
    static constexpr const char* Game_Complete_30 = "Game_Complete_30";

    static constexpr const char* RVEvent_Click = "Click";
    static constexpr const char* RVEvent_Show = "Show";
    static constexpr const char* RVEvent_Close = "Close";
    static constexpr const char* RVEvent_Watch = "Watch";
    static constexpr const char* RVEvent_Finished = "Finished";

    // Kept without the "SdkError:" prefix, which SdkErrorEventKey puts in front.
    static constexpr const char* SdkError_Remoteconfig_Fetch = "Remoteconfig_Fetch";
    static constexpr const char* SdkError_ShowInti_Nofill = "ShowInti_Nofill";
    static constexpr const char* SdkError_ShowRewardVideo_Nofill = "ShowRewardVideo_Nofill";

    /// Empty for an error that is not reported.
    static std::string SdkErrorEventKey(AdSdkError error);
};

} // namespace tavorin::ZQ
