// The configuration that a remote-settings service holds.
#pragma once

#include "kit/config/RemoteConfigProvider.h"

namespace tavorin::ZQ {

class RemoteSettingsClient;

class CorvaneRemoteConfig final : public RemoteConfigProvider {
public:
    /// The client is borrowed. Nothing is fetched before Init.
    explicit CorvaneRemoteConfig(RemoteSettingsClient& client) : mClient(client) {}

    void Init() override;
    bool Ready() override;
    std::string GetValue(std::string_view key) override { return StringValue(key); }
    RemoteMode GetMode() const override { return RemoteMode::Corvane; }
    double DoubleValue(std::string_view key) override;
    bool BoolValue(std::string_view key) override;
    std::string StringValue(std::string_view key) override;

private:
    RemoteSettingsClient& mClient;
    bool inited = false;
    /// The last answer of Ready.
    bool ready = false;
};

} // namespace tavorin::ZQ
