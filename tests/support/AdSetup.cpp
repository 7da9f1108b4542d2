/*
 * Writes the option table that the service kit reads in a test and records the events, errors and
 * unclaimed videos that it broadcasts. The configuration has to be in the scenario before the game
 * or engine starts, and listen() needs the engine running.
 */
#include "support/AdSetup.h"

#include "engine/services/MessageBus.h"
#include "kit/ads/AdBase.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavorin::test {

Scenario withKitConfig(const KitConfig& config, Scenario scenario) {
    // A reference to the string inside the scenario, so the rows appended below land there. A
    // table set earlier is replaced.
    std::string& table = scenario.assets["Text/default.csv"] = "key,comment,value";
    for (const auto& [key, value] : config)
        table += fmt::format("\n{},,{}", key, value);
    return scenario;
}

KitConfig allAdsOf(const std::vector<std::string>& providers, KitConfig changes) {
    KitConfig config{
        {"ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1;rvfull_on=1;retry_times=3;retry_interval=10"}};
    for (const std::string& provider : providers) {
        // One provider goes by another name in its ids and formats than in the provider list.
        const std::string item = provider == "u3d" ? "u3d2" : provider;
        config["ad_provider"] += provider + "=1;";
        config[item + "_ids"] = "app_key=key";
        for (const auto& [key, suffix] :
             KitConfig{{"banner_opts", "b"}, {"full_opts", "f"}, {"video_opts", "v"}, {"rfull_opts", "rf"}}) {
            config[key] += fmt::format("{}_{}=1;", item, suffix);
            // For "admob" this builds "app_key=key;admob_b=admob-b;..." with one id for each
            // format.
            config[item + "_ids"] += fmt::format(";{0}_{1}={0}-{1}", item, suffix);
        }
    }
    // merge() adds only keys that are missing, so a changed key replaces its whole string: a new
    // "ad_opts" also drops the retry options above.
    changes.merge(config);
    return changes;
}

void AdRecord::listen() {
    using namespace ZQ;
    bus().addListener<AdBase&, AdEvent>(MESSAGE_ADSDK_EVENT, *this, [this](AdBase& item, AdEvent event) {
        // Keeps the item's text and not the item, so the record does not depend on how long the ad
        // lives.
        mEvents.emplace_back(item.ToString(), event);
    });
    bus().addListener<AdSdkError>(MESSAGE_ADSDK_ERROR_EVENT, *this,
                                  [this](AdSdkError error) { errors.push_back(error); });
    bus().addListener(MESSAGE_REWARDED_VIDEO_COMPLETE, *this, [this] { ++unclaimedVideos; });
}

std::vector<std::string> AdRecord::take(std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& [item, event] : std::exchange(mEvents, {})) {
        if (const std::string_view name = nameOf(event); name.starts_with(prefix))
            names.emplace_back(name.substr(prefix.size()));
    }
    return names;
}

// Leaves the record as it is, but take() empties it, so count first. An empty item matches every
// ad.
int AdRecord::count(ZQ::AdEvent event, std::string_view item) const {
    return static_cast<int>(std::ranges::count_if(mEvents, [&](const auto& entry) {
        return entry.second == event && (item.empty() || entry.first == item);
    }));
}

} // namespace tavorin::test
