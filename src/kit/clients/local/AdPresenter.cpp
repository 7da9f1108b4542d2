/*
 * Plays the part of an ad network with timers and placeholder nodes. Each ad or banner handle
 * shares a slot with the presenter's routines: a load waits for the script's latency, sets the
 * slot's loaded flag and sends the result. Showing consults that flag and the script, then sends
 * the matching news. Callbacks go through send, which queues them, so they do not run inside the
 * load or show call that caused them.
 */
#include "kit/clients/local/AdPresenter.h"

#include "engine/scene/Templates.h"
#include "kit/clients/local/PlaceholderAd.h"

namespace tavorin::ZQ {
namespace {

constexpr int kNoFill = 1;
constexpr int kCannotShow = 2;

} // namespace

AdScript& adScript() {
    return engineState<AdScript>();
}

// The handle owns this through a shared pointer and a running load holds it weakly, so a load
// whose handle is gone ends without news.
struct AdPresenter::Slot {
    AdUnit unit;
    AdListener listener;
    bool loaded = false;
};

class AdPresenter::Ad final : public FullScreenAd {
public:
    explicit Ad(Slot slot) : mSlot(std::make_shared<Slot>(std::move(slot))) {}

    void load() override { Instance().run(Instance().runLoad(mSlot)); }
    bool isLoaded() const override { return mSlot->loaded; }
    void show() override {
        Instance().present(*mSlot);
        // One load is good for one show, even a refused one. The flag falls only after present has
        // read it, and before queued news such as onClosed can run and ask for another load.
        mSlot->loaded = false;
    }

private:
    std::shared_ptr<Slot> mSlot;
};

class AdPresenter::Banner final : public BannerAd {
public:
    Banner(Slot slot, BannerSize size) : mSlot(std::make_shared<Slot>(std::move(slot))), mSize(size) {}
    ~Banner() override { Banner::hide(); }

    void load() override { Instance().run(Instance().runLoad(mSlot)); }

    void show(const BannerPlace& place) override {
        // Showing too early is ignored, with no news to the listener.
        if (!mSlot->loaded)
            return;
        hide();
        AdPresenter& presenter = Instance();
        // The click handler captures copies of the network and the callback instead of the banner,
        // so it does not depend on the handle.
        mView = buildPlaceholderBanner(presenter.stage(), mSlot->unit.id, mSize, place,
                                       [network = mSlot->unit.network, clicked = mSlot->listener.onClicked] {
                                           Instance().send(network, clicked);
                                       });
        // The new banner lies on the same stage as a full-screen card, which has to stay on top of
        // it.
        if (presenter.mCard)
            presenter.mCard->node().moveToFront();
        presenter.send(mSlot->unit.network, mSlot->listener.onPaid);
    }

    void hide() override {
        if (mView && !scene().quitting())
            mView->destroy();
    }

private:
    std::shared_ptr<Slot> mSlot;
    BannerSize mSize;
    Ref<Node> mView;
};

void AdPresenter::onWake() {
    node().setPlace(at::fill());
}

Node& AdPresenter::stage() {
    // Raised at each request, so nodes that the game has added since do not cover the placeholder.
    node().moveToFront();
    return node();
}

std::unique_ptr<FullScreenAd> AdPresenter::makeAd(AdUnit unit, AdListener listener) {
    return std::make_unique<Ad>(Slot{std::move(unit), std::move(listener)});
}

std::unique_ptr<BannerAd> AdPresenter::makeBanner(AdUnit unit, BannerSize size, AdListener listener) {
    return std::make_unique<Banner>(Slot{std::move(unit), std::move(listener)}, size);
}

void AdPresenter::send(AdNetwork network, Callback news) {
    // Only Admob can have its own thread, and only while the script asks for it; the thread starts
    // with its first news. Everything else waits for the main thread's next drain, in the order
    // sent.
    if (network != AdNetwork::Admob || !adScript().admobUsesOwnThread) {
        mMainThread.post(std::move(news));
        return;
    }
    if (!mOwnThread)
        mOwnThread.emplace();
    mOwnThread->post(std::move(news));
}

void AdPresenter::answerLater(AdNetwork network, Callback answer) {
    run(runAnswer(network, std::move(answer)));
}

Routine AdPresenter::runAnswer(AdNetwork network, Callback answer) {
    co_await realSeconds(adScript().latency);
    send(network, std::move(answer));
}

Routine AdPresenter::runLoad(std::weak_ptr<Slot> wanted) {
    co_await realSeconds(adScript().latency);
    const std::shared_ptr<Slot> slot = wanted.lock();
    if (!slot)
        co_return;
    // The flag is set before the news is queued, so isLoaded already answers true when onLoaded
    // runs.
    slot->loaded = adScript().fills(slot->unit);
    const Callback failure = std::bind_front(slot->listener.onLoadFailed, AdError{kNoFill, "no fill"});
    send(slot->unit.network, slot->loaded ? slot->listener.onLoaded : failure);
}

void AdPresenter::present(const Slot& slot) {
    // Wraps a callback so that the card's events take the same queue as the other news and stay in
    // order with it.
    const auto news = [this, network = slot.unit.network](const Callback& callback) -> Callback {
        return [this, network, callback] { send(network, callback); };
    };
    const AdListener& listener = slot.listener;
    const AdScript::Show script = adScript().show;
    // Refuses a show that was not loaded, one the script fails, and one that would put a second
    // card over the first.
    if (!slot.loaded || script == AdScript::Show::Fails || (mCard && !mCard->node().destroyed())) {
        send(slot.unit.network,
             std::bind_front(listener.onShowFailed, AdError{kCannotShow, "cannot be shown"}));
        return;
    }

    send(slot.unit.network, listener.onOpened);
    send(slot.unit.network, listener.onPaid);
    if (script == AdScript::Show::Card) {
        mCard = assemble<PlaceholderAd>(stage(), at::fill(), [&](PlaceholderAd& card) {
            buildPlaceholderAd(card);
            card.rewarded = slot.unit.format != AdFormat::Interstitial;
            card.onClicked = news(listener.onClicked);
            card.onWatched = news(listener.onWatched);
            card.onClosed = news(listener.onClosed);
        });
        return;
    }
    // Watched sends opened, paid, watched and closed; Skipped sends the same without watched.
    if (script == AdScript::Show::Watched)
        send(slot.unit.network, listener.onWatched);
    send(slot.unit.network, listener.onClosed);
}

} // namespace tavorin::ZQ
