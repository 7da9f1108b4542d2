/*
 * Loads the settings asset on first use and keeps the parsed record in the engine's state, from
 * where later calls get a pointer to the same object.
 */
#include "kit/startup/ZQSdkSettings.h"

#include "core/kit/Utils.h"
#include "core/kit/ZQLog.h"
#include "core/records/RecordJson.h"
#include "engine/Engine.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"

#include <fmt/core.h>

namespace tavorin::ZQ {

const ZQSdkSettings* ZQSdkSettings::Instance() {
    auto& instance = engineState<std::optional<ZQSdkSettings>>();
    try {
        // A filled slot gives nullopt here, so the asset is not read again. If parsing throws, the
        // assignment never happens and the slot stays empty.
        if (const auto text = instance ? std::nullopt : resources().text("ZQSdk/Settings"))
            instance = parseRecord<ZQSdkSettings>(*text);
    } catch (const RecordError& error) {
        Log::info(std::string("Error getting Settings: ") + error.what());
    }
    return instance ? &*instance : nullptr;
}

void ZQSdkSettings::LogInfo() const {
    ZQLog::Info(fmt::format("adTestDevice : {} , umengAppKey : {} , umengChannel : {} , isLogEnable : {} , "
                            "remoteConfigMode : {} , isAdmobOpenbidding : {}",
                            adTestDevice, umengAppKey, umengChannel, boolText(isLogEnable),
                            nameOf(remoteConfigMode), boolText(isAdmobOpenbidding)));
}

} // namespace tavorin::ZQ
