// A source of the kit's configuration: option strings by key.
#pragma once

#include <string>
#include <string_view>

namespace tavorin::ZQ {

enum class RemoteMode { Undefine, Local, Corvane, Firebase };

constexpr std::string_view nameOf(RemoteMode mode) {
    switch (mode) {
    case RemoteMode::Local:
        return "Local";
    case RemoteMode::Corvane:
        return "Corvane";
    case RemoteMode::Firebase:
        return "Firebase";
    default:
        return "Undefine";
    }
}

/// The kind of source that the configuration looks for when it starts: Corvane until it is set.
RemoteMode& wantedRemoteMode();

class RemoteConfigProvider {
public:
    virtual ~RemoteConfigProvider() = default;

    virtual void Init() {}
    virtual bool Ready() { return false; }
    virtual std::string GetValue(std::string_view /*key*/) { return {}; }
    virtual RemoteMode GetMode() const { return RemoteMode::Undefine; }
    virtual double DoubleValue(std::string_view /*key*/) { return 0; }
    virtual bool BoolValue(std::string_view /*key*/) { return false; }
    virtual std::string StringValue(std::string_view /*key*/) { return {}; }
};

} // namespace tavorin::ZQ
