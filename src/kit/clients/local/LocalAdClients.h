// The three ad networks' interfaces over the one local presenter. Placeholders are silent and tracked by
// nobody, so muting, test devices and consent have nothing to act on.
#pragma once

#include "kit/clients/AdClients.h"
#include "kit/clients/local/AdPresenter.h"

namespace tavorin::ZQ {

class LocalAdmobClient final : public AdmobClient {
public:
    void start(Signal<const AdapterStates&> onStarted) override;
    void setTestDevices(std::vector<std::string> /*deviceIds*/) override {}
    void setMuted(bool /*muted*/) override {}
    std::unique_ptr<BannerAd> makeBanner(const std::string& unitId, BannerSize size,
                                         AdListener listener) override;
    std::unique_ptr<FullScreenAd> makeAd(AdFormat format, const std::string& unitId,
                                         AdListener listener) override;
    void runOnMainThread(std::function<void()> work) override { mPresenter.runOnMainThread(std::move(work)); }

private:
    /// Kept, because only the main thread may look it up.
    AdPresenter& mPresenter = AdPresenter::Instance();
};

class LocalFacebookClient final : public FacebookClient {
public:
    void start() override {}
    void addTestDevice(const std::string& /*deviceId*/) override {}
    int screenHeight() const override;
    std::unique_ptr<BannerAd> makeBanner(const std::string& unitId, Node& owner,
                                         AdListener listener) override;
    std::unique_ptr<FullScreenAd> makeAd(AdFormat format, const std::string& unitId, Node& owner,
                                         AdListener listener) override;
};

class LocalCorvaneAdsClient final : public CorvaneAdsClient {
public:
    bool isSupported() const override { return true; }
    bool isInitialized() const override { return mInitialized; }
    void setMetadata(const std::string& /*category*/,
                     std::map<std::string, std::string> /*entries*/) override {}
    /// Fails without an application key.
    void initialize(const Setup& setup, Listener& listener) override;
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement) override;

    void setBannerEdge(BannerPlace::Edge edge) override { mBannerPlace.edge = edge; }
    void loadBanner(const std::string& placement, AdListener listener) override;
    bool isBannerLoaded() const override { return mBannerLoaded; }
    void showBanner() override;
    void hideBanner() override;

private:
    struct Placement {
        AdFormat format = AdFormat::Banner;
        /// None for a banner.
        std::unique_ptr<FullScreenAd> ad;
        bool watched = false;
    };

    void completeStart(const Setup& setup);
    void loadPlacement(const std::string& id);
    void finishShow(const std::string& id, ShowResult result);

    Listener* mListener = nullptr;
    std::map<std::string, Placement> mPlacements;
    std::unique_ptr<BannerAd> mBanner;
    BannerPlace mBannerPlace;
    bool mBannerLoaded = false;
    bool mInitialized = false;
};

} // namespace tavorin::ZQ
