// What the ad networks' clients have in common: ads that load and show, and the news they send back.
#pragma once

#include "engine/scene/Callback.h"

#include <string>

namespace tavorin::ZQ {

enum class AdFormat { Banner, Interstitial, RewardedVideo, RewardedInterstitial };

struct AdError {
    int code = 0;
    std::string message;
};

/// No handler runs within the call that caused it. A network sends only the news that it knows of.
struct AdListener {
    Callback onLoaded;
    Signal<const AdError&> onLoadFailed;
    Signal<const AdError&> onShowFailed;
    Callback onOpened;
    /// The impression has earned money.
    Callback onPaid;
    Callback onClicked;
    /// The ad has run to its end, which earns its reward if it has one. Comes before onClosed.
    Callback onWatched;
    Callback onClosed;
};

/// Good for one show. Destroying it cancels its load, and is allowed within its own handlers.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void load() = 0;
    /// False again from the show on.
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

enum class BannerSize {
    /// 320 by 50 points.
    Standard,
    /// As wide as the screen, and as high as suits the orientation.
    AdaptivePortrait,
    AdaptiveLandscape,
};

struct BannerPlace {
    enum class Edge { Top, Bottom, Custom };

    Edge edge = Edge::Bottom;
    /// For Custom: pixels from the top left corner of the screen to that of the banner.
    int x = 0;
    int y = 0;
};

/// Destroying it cancels its load and takes it off the screen.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    virtual void load() = 0;
    virtual void show(const BannerPlace& place) = 0;
    /// It stays loaded.
    virtual void hide() = 0;
};

} // namespace tavorin::ZQ
