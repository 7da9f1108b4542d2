// The three ad networks, as far as the kit's adapters use them. All calls are made on the main thread.
#pragma once

#include "kit/clients/AdTypes.h"

#include <map>

namespace tavorin {
class Node;
}

namespace tavorin::ZQ {

/// The network of the "admob" items. It may call back on any thread, but not once the scene is torn down.
class AdmobClient {
public:
    /// Whether each mediation adapter, by name, is ready.
    using AdapterStates = std::map<std::string, bool>;

    virtual ~AdmobClient() = default;

    virtual void start(Signal<const AdapterStates&> onStarted) = 0;
    virtual void setTestDevices(std::vector<std::string> deviceIds) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual std::unique_ptr<BannerAd> makeBanner(const std::string& unitId, BannerSize size,
                                                 AdListener listener) = 0;
    virtual std::unique_ptr<FullScreenAd> makeAd(AdFormat format, const std::string& unitId,
                                                 AdListener listener) = 0;

    /// The one call that any thread may make.
    virtual void runOnMainThread(std::function<void()> work) = 0;
};

/// The network of the "fb" items. It calls back on the main thread, and wants to know where its ads belong.
class FacebookClient {
public:
    virtual ~FacebookClient() = default;

    virtual void start() = 0;
    virtual void addTestDevice(const std::string& deviceId) = 0;
    /// In the pixels of BannerPlace.
    virtual int screenHeight() const = 0;
    virtual std::unique_ptr<BannerAd> makeBanner(const std::string& unitId, Node& owner,
                                                 AdListener listener) = 0;
    virtual std::unique_ptr<FullScreenAd> makeAd(AdFormat format, const std::string& unitId, Node& owner,
                                                 AdListener listener) = 0;
};

/// The network of the "u3d" item. It keeps its placements loaded by itself, and calls back on the main
/// thread.
class CorvaneAdsClient {
public:
    enum class ShowResult { Failed, Skipped, Finished };

    struct Setup {
        std::string appKey;
        /// By id.
        std::map<std::string, AdFormat> placements;
        bool testMode = false;
        bool loadsOnDemand = false;
    };

    /// Outlives every call that the client makes to it.
    class Listener {
    public:
        virtual void OnInitializationComplete() = 0;
        virtual void OnInitializationFailed(const AdError& error) = 0;
        virtual void OnPlacementReady(const std::string& placement) = 0;
        virtual void OnServiceError(const std::string& message) = 0;
        virtual void OnShowStarted(const std::string& placement) = 0;
        virtual void OnShowFinished(const std::string& placement, ShowResult result) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~CorvaneAdsClient() = default;

    virtual bool isSupported() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void setMetadata(const std::string& category, std::map<std::string, std::string> entries) = 0;
    virtual void initialize(const Setup& setup, Listener& listener) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    virtual void show(const std::string& placement) = 0;

    virtual void setBannerEdge(BannerPlace::Edge edge) = 0;
    /// Reports onLoaded or onLoadFailed.
    virtual void loadBanner(const std::string& placement, AdListener listener) = 0;
    virtual bool isBannerLoaded() const = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
};

/// The running engine's clients, each made on first use. A real one is plugged in where these are defined.
AdmobClient& admobClient();
FacebookClient& facebookClient();
CorvaneAdsClient& corvaneAdsClient();

} // namespace tavorin::ZQ
