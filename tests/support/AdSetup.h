// Configurations of the service kit for tests, and a record of what its ads announce.
#pragma once

#include "kit/ads/AdEvents.h"
#include "kit/clients/local/AdScript.h"
#include "support/TestEngine.h"

namespace tavorin::test {

/// Option strings by key.
using KitConfig = std::map<std::string, std::string>;

/// A scenario whose local table holds these keys and no others.
Scenario withKitConfig(const KitConfig& config, Scenario scenario = {});

/// Turns every format on for these providers, with priority 1 and ids such as "admob-v". Keys of the
/// second argument take the place of those made here.
KitConfig allAdsOf(const std::vector<std::string>& providers, KitConfig changes = {});

class AdRecord : public Object {
public:
    /// To the running engine.
    void listen();

    /// The events since the last call whose names begin with the prefix, without it. Forgets all others too.
    std::vector<std::string> take(std::string_view prefix = {});
    int count(ZQ::AdEvent event, std::string_view item = {}) const;

    std::vector<ZQ::AdSdkError> errors;
    int unclaimedVideos = 0;

private:
    std::vector<std::pair<std::string, ZQ::AdEvent>> mEvents;
};

} // namespace tavorin::test
