// The one entry point for analytics: it logs each event and hands it to the back-ends.
#pragma once

#include "engine/scene/Singleton.h"
#include "kit/ads/AdEvents.h"
#include "kit/analytics/AnalyticsAbstract.h"

#include <array>

namespace tavorin::ZQ {

class AdBase;

/// The dimension values that outlive a run: each list holds distinct values in the order of first use.
struct GaCustomDimension {
    std::array<std::vector<std::string>, 3> lists;

    template <class Fields>
    void describe(Fields& field) {
        field("customDimension01", lists[0]);
        field("customDimension02", lists[1]);
        field("customDimension03", lists[2]);
    }
};

/// Events that are sent before Init reach nobody.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    using Mode = AnalyticsAbstract::Mode;
    using Backends = std::vector<std::shared_ptr<AnalyticsAbstract>>;

    /// No arguments.
    static constexpr std::string_view MESSAGE_ANALYTICS_INIT = "MESSAGE_ANALYTICS_INIT";
    static constexpr std::string_view Tag = "[ZQ.ANALYTICS]";
    static constexpr std::string_view PrefsKey_CustomDimension = "ZQ_CustomDimension";
    static constexpr std::string_view PrefsKey_IsTablet = "ZQ_IsTablet";
    /// Seconds.
    static constexpr int GameTimeMore20m = 1200;
    static constexpr int GameTimeMore30m = 1800;
    static constexpr int GameTimeMore40m = 2400;

    /// Only the first call counts.
    void Init(Backends items);
    bool isReady() const { return mReady; }

    void StartLevel(const std::string& level01, const std::string& level02 = {});
    void FailLevel(const std::string& level01, const std::string& level02 = {});
    /// The score goes to the log only.
    void FinishLevel(const std::string& level01, const std::string& level02 = {}, int score = 0);
    void FinishLevel(const std::string& level01, int score) { FinishLevel(level01, {}, score); }
    void BusinessEvent(const std::string& itemId, const std::string& currency, int amount, float price,
                       const std::string& receipt);

    void OnEvent(const std::string& eventName, Mode mode = Mode::Undefine);
    void OnEvent(const std::string& eventName, float value, Mode mode = Mode::Undefine);
    void OnEvent(const std::string& eventName, const std::string& value, Mode mode = Mode::Undefine);
    void OnEvent(const std::string& eventName, const EventValues& values, Mode mode = Mode::Undefine);
    /// All back-ends for Undefine; otherwise the first of that mode, if there is one.
    Backends GetAnalyticsItems(Mode mode) const;
    static std::string DictionaryToStr(const EventValues& values);

    /// These three are in AnalyticsManagerAds.cpp.
    void OnAdEvent(AdBase& ad, AdEvent adEvent);
    void OnAdSdkErrorEvent(AdSdkError error);
    void OnAdRecommendEvent(const std::string& eventName, std::string packageName);

    /// A saved value is written at the next pause and set again at every later start.
    void SetCustomDimension01(const std::string& tag, bool save) { SetCustomDimension(0, tag, save); }
    void SetCustomDimension02(const std::string& tag, bool save) { SetCustomDimension(1, tag, save); }
    void SetCustomDimension03(const std::string& tag, bool save) { SetCustomDimension(2, tag, save); }
    void LoadCustomDimension();

    void OnPause();
    void OnResume();

    /// Reports the kind of device, once for each installation.
    void LogIsTablet();
    /// Reports the play times that this run has passed since the last call.
    void LogGameTimeSpan();

private:
    void onApplicationPause(bool paused) override { paused ? OnPause() : OnResume(); }
    void SetCustomDimension(std::size_t index, const std::string& tag, bool save);

    Backends analyticsList;
    GaCustomDimension customDimension;
    bool saveCustomDimension = false;
    bool mReady = false;
    bool logGameTimeMore20m = true;
    bool logGameTimeMore30m = true;
    bool logGameTimeMore40m = true;
};

} // namespace tavorin::ZQ
