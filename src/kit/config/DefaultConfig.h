// The configuration that ships with the game, which also stands in when the remote one stays silent.
#pragma once

#include "kit/config/RemoteConfigProvider.h"

#include <map>

namespace tavorin::ZQ {

/// Reads the asset "Text/default": a header line, then lines of key, comment and value between commas.
class DefaultConfig final : public RemoteConfigProvider {
public:
    void Init() override;
    bool Ready() override { return ready; }
    std::string GetValue(std::string_view key) override;
    RemoteMode GetMode() const override { return RemoteMode::Local; }

private:
    void ReadLine(std::size_t index, std::string_view line);

    std::map<std::string, std::string, std::less<>> defaultParams;
    bool ready = false;
};

} // namespace tavorin::ZQ
