/*
 * Translates the kit's calls into the client's three kinds of event. Levels become progressions
 * and purchases become business events, while ads, recommendations and events with several values
 * are folded into one colon-joined id and sent as design events through the one-argument OnEvent.
 * Apart from the ready flag, no state changes here.
 */
#include "kit/analytics/GaAnalytics.h"

#include "core/kit/ZQLog.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tavorin::ZQ {
namespace {

constexpr int kMostValuesInId = 4;

// Rounds instead of truncating, because 4.99 as a float is slightly less: about 498.99998 becomes
// 499, not 498. The clamp precedes the narrowing cast, so a price of 30 million gives INT_MAX.
int hundredths(float price) {
    return static_cast<int>(std::clamp<long long>(std::llround(price * 100.0), INT_MIN, INT_MAX));
}

} // namespace

void GaAnalytics::Init() {
    mClient->Start();
    isReady = true;
}

void GaAnalytics::StartLevel(const std::string& level01, const std::string& level02) {
    mClient->SendProgression(ProgressionStatus::Start, level01, level02, std::nullopt);
}

// A score of 0 is still passed as a score, whereas the overload below passes none.
void GaAnalytics::FinishLevel(const std::string& level01, const std::string& level02, int score) {
    mClient->SendProgression(ProgressionStatus::Complete, level01, level02, score);
}

void GaAnalytics::FinishLevel(const std::string& level01, const std::string& level02) {
    mClient->SendProgression(ProgressionStatus::Complete, level01, level02, std::nullopt);
}

void GaAnalytics::FailLevel(const std::string& level01, const std::string& level02) {
    mClient->SendProgression(ProgressionStatus::Fail, level01, level02, std::nullopt);
}

void GaAnalytics::OnEvent(const std::string& eventName, const EventValues& values) {
    std::string id = eventName;
    int appended = 0;
    for (const auto& [name, value] : values) {
        // Emptiness is tested first, so an empty value takes up none of the four places: "Shop"
        // with "a", "" and "b" becomes "Shop:a:b". The values' names are not sent.
        if (!value.empty() && appended++ < kMostValuesInId)
            id += ":" + value;
    }
    OnEvent(id);
    ZQLog::Debug("GA OnEvent:" + id);
}

void GaAnalytics::OnAdEvent(const std::string& adForm, const std::string& adAction,
                            const std::string& adType) {
    OnEvent(adForm + ":" + adAction + ":" + adType);
}

void GaAnalytics::OnRecommendEvent(const std::string& eventName, const std::string& value) {
    OnEvent(eventName + ":" + value);
}

void GaAnalytics::OnBusinessEvent(const std::string& itemId, const std::string& currency, int /*amount*/,
                                  float price, const std::string& receipt) {
    mClient->SendBusiness({.currency = currency,
                           .amount = hundredths(price),
                           .itemType = itemId,
                           .itemId = itemId,
                           .cartType = "GooglePlay",
                           .receipt = receipt});
}

} // namespace tavorin::ZQ
