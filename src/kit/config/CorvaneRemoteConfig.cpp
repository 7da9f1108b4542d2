/*
 * Answers configuration reads from a RemoteSettingsClient and logs each value. Init starts the
 * fetch, and Ready stores whether the client holds values. The typed reads look at that stored
 * flag, not at the client's count, so they give 0, false or an empty string until a call of Ready
 * has found values.
 */
#include "kit/config/CorvaneRemoteConfig.h"

#include "core/kit/ZQLog.h"
#include "kit/clients/RemoteSettingsClient.h"

#include <fmt/core.h>

namespace tavorin::ZQ {
namespace {

template <class T>
T logged(std::string_view operation, std::string_view key, T value) {
    ZQLog::Debug(fmt::format("CorvaneRemoteConfig {} key: {}, value: {}", operation, key, value));
    return value;
}

} // namespace

void CorvaneRemoteConfig::Init() {
    if (std::exchange(inited, true))
        return;
    // Subscribed before the fetch so that its result is not missed. The handler holds the client
    // and not this provider.
    mClient.onUpdated += [&client = mClient] {
        ZQLog::Debug(fmt::format("CorvaneRemoteConfig updated, values: {}", client.count()));
    };
    mClient.fetch();
}

bool CorvaneRemoteConfig::Ready() {
    ready = mClient.count() > 0;
    return ready;
}

double CorvaneRemoteConfig::DoubleValue(std::string_view key) {
    return logged<double>("DoubleValue", key, ready ? mClient.getFloat(key) : 0);
}

bool CorvaneRemoteConfig::BoolValue(std::string_view key) {
    return logged("BoolValue", key, ready && mClient.getBool(key));
}

std::string CorvaneRemoteConfig::StringValue(std::string_view key) {
    return logged("StringValue", key, ready ? mClient.getString(key) : std::string());
}

} // namespace tavorin::ZQ
