// The real game on a given configuration, with its ads' events recorded from the first frame.
#pragma once

#include "kit/ads/AdSdk.h"
#include "support/AdSetup.h"
#include "support/TestGame.h"
#include "support/Videos.h"

#include <gmock/gmock.h>

namespace tavorin::test {

class AdGame : public AdRecord, public TestGame {
public:
    explicit AdGame(const KitConfig& config, const ZQ::AdScript& script = {}, const Scenario& scenario = {})
        : TestGame(recorded(*this, script, withKitConfig(config, scenario))) {}

    static ZQ::AdSdk& ads() { return ZQ::AdSdk::Instance(); }

private:
    static Scenario recorded(AdRecord& record, const ZQ::AdScript& script, Scenario scenario) {
        scenario.beforeStart = [&record, script] {
            ZQ::adScript() = script;
            record.listen();
        };
        return scenario;
    }
};

} // namespace tavorin::test
