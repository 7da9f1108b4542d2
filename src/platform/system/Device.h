// What the game may know about the device it runs on.
#pragma once

#include <string>
#include <vector>

namespace tavorin::platform {

enum class OperatingSystem { Android, IOS, Desktop };

/// Pixels along each screen edge that a notch or a system bar covers.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

std::string programVersion();

struct Device {
    OperatingSystem platform = OperatingSystem::Android;
    Insets unsafeEdges;
    std::string country;
    bool tablet = false;
    std::string identifier = "org.example.tavorin";
    std::string version = programVersion();
    /// The identifiers of the other applications on the device.
    std::vector<std::string> installedPackages;

    bool isAndroid() const { return platform == OperatingSystem::Android; }
};

/// The two-letter country of the user's locale, or nothing when the locale names none.
std::string localeCountry();

} // namespace tavorin::platform
