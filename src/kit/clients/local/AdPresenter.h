// Stands in for every ad network: it loads nothing, takes its time about it, and shows placeholders.
#pragma once

#include "engine/scene/Singleton.h"
#include "kit/clients/local/AdScript.h"
#include "kit/clients/local/CallbackThread.h"

#include <optional>

namespace tavorin::ZQ {

class PlaceholderAd;

class AdPresenter final : public Singleton<AdPresenter> {
public:
    std::unique_ptr<FullScreenAd> makeAd(AdUnit unit, AdListener listener);
    std::unique_ptr<BannerAd> makeBanner(AdUnit unit, BannerSize size, AdListener listener);

    /// Calls back as that network would after a round trip to its server.
    void answerLater(AdNetwork network, Callback answer);
    /// From any thread.
    void runOnMainThread(std::function<void()> work) { mMainThread.post(std::move(work)); }

private:
    struct Slot;
    class Ad;
    class Banner;

    void onWake() override;
    void onUpdate() override { mMainThread.drain(); }
    void onDestroy() override { mOwnThread.reset(); }

    Routine runLoad(std::weak_ptr<Slot> wanted);
    Routine runAnswer(AdNetwork network, Callback answer);
    void present(const Slot& slot);
    /// Runs the news on the network's thread, after all that it has sent before.
    void send(AdNetwork network, Callback news);
    /// The node that placeholders go under, raised above the game.
    Node& stage();

    MainThreadQueue mMainThread;
    std::optional<CallbackThread> mOwnThread;
    Ref<PlaceholderAd> mCard;
};

} // namespace tavorin::ZQ
