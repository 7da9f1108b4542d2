// The back-end that turns the kit's events into the design, progression and business events of a client.
#pragma once

#include "kit/analytics/AnalyticsAbstract.h"
#include "kit/clients/LocalAnalytics.h"

#include <memory>

namespace tavorin::ZQ {

// Each event goes straight on to the client without a look at isReady, so a caller that needs the
// client started first must run Init before sending.
class GaAnalytics final : public AnalyticsAbstract {
public:
    // Without an argument it joins the game's shared client, and so shares that client's
    // dimensions and session with its other users. The client must not be null, since the methods
    // use it unchecked.
    explicit GaAnalytics(std::shared_ptr<AnalyticsClient> client = LocalAnalytics::Shared())
        : mClient(std::move(client)) {}

    void Init() override;
    void StartLevel(const std::string& level01, const std::string& level02) override;
    void FinishLevel(const std::string& level01, const std::string& level02, int score) override;
    void FinishLevel(const std::string& level01, const std::string& level02) override;
    void FailLevel(const std::string& level01, const std::string& level02) override;
    // The last step for plain, ad, recommendation and multi-value events alike. They carry
    // nullopt, which a client can tell from a value of 0.
    void OnEvent(const std::string& eventName) override { mClient->SendDesign(eventName, std::nullopt); }
    void OnEvent(const std::string& eventName, float value) override {
        mClient->SendDesign(eventName, value);
    }
    /// The id is the name and the first four values that are not empty, joined by ":".
    void OnEvent(const std::string& eventName, const EventValues& values) override;
    void OnAdEvent(const std::string& adForm, const std::string& adAction,
                   const std::string& adType) override;
    void OnRecommendEvent(const std::string& eventName, const std::string& value) override;
    void OnBusinessEvent(const std::string& itemId, const std::string& currency, int amount, float price,
                         const std::string& receipt) override;
    // The three setters fix the numbers 1 to 3, which matches the client's kDimensionCount and its
    // numbering from 1.
    void SetCustomDimension01(const std::string& s) override { mClient->SetDimension(1, s); }
    void SetCustomDimension02(const std::string& s) override { mClient->SetDimension(2, s); }
    void SetCustomDimension03(const std::string& s) override { mClient->SetDimension(3, s); }
    Mode GetMode() const override { return Mode::GA; }

private:
    std::shared_ptr<AnalyticsClient> mClient;
};

} // namespace tavorin::ZQ
