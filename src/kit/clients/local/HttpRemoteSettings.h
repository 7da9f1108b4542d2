// Remote settings without a service: one JSON object, fetched from an address.
#pragma once

#include "engine/scene/Singleton.h"
#include "kit/clients/RemoteSettingsClient.h"

#include <map>
#include <variant>

namespace tavorin::ZQ {

class HttpRemoteSettings final : public Singleton<HttpRemoteSettings>, public RemoteSettingsClient {
public:
    void fetch() override;
    std::size_t count() const override { return mValues.size(); }
    std::string getString(std::string_view key) const override;
    float getFloat(std::string_view key) const override;
    bool getBool(std::string_view key) const override;

    /// Without one, nothing is fetched.
    std::string address;

private:
    Routine runFetch();
    void read(std::string_view text);
    template <class T>
    T valueOf(std::string_view key) const;

    std::map<std::string, std::variant<std::string, double, bool>, std::less<>> mValues;
};

} // namespace tavorin::ZQ
