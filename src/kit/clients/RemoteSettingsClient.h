// Settings that are kept on a server, by key.
#pragma once

#include "engine/scene/Callback.h"

#include <string>
#include <string_view>

namespace tavorin::ZQ {

/// A key that is absent, or holds another kind of value, reads as empty, 0 or false.
class RemoteSettingsClient {
public:
    virtual ~RemoteSettingsClient() = default;

    /// Returns at once. Until the values have come, it holds none.
    virtual void fetch() = 0;
    virtual std::size_t count() const = 0;
    virtual std::string getString(std::string_view key) const = 0;
    virtual float getFloat(std::string_view key) const = 0;
    virtual bool getBool(std::string_view key) const = 0;

    Callback onUpdated;
};

} // namespace tavorin::ZQ
