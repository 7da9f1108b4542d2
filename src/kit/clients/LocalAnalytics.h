// The analytics client that sends nothing: each event is one line of JSON in a file of the data folder.
#pragma once

#include "kit/clients/AnalyticsClient.h"

#include <array>
#include <memory>
#include <string_view>

namespace tavorin::ZQ {

class LocalAnalytics final : public AnalyticsClient {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    /// A file that would grow past this loses its older half.
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 10U;

    /// The running game's client, which both the scene controller and the kit start.
    static std::shared_ptr<LocalAnalytics> Shared();

    /// Only the first call opens a session.
    void Start() override;
    void SendDesign(const std::string& id, std::optional<float> value) override;
    void SendProgression(ProgressionStatus status, const std::string& level01, const std::string& level02,
                         std::optional<int> score) override;
    /// Notes only whether there was a receipt.
    void SendBusiness(const Purchase& purchase) override;
    void SetDimension(int number, const std::string& value) override { mDimensions.at(number - 1) = value; }

private:
    std::array<std::string, kDimensionCount> mDimensions;
    bool mStarted = false;
};

} // namespace tavorin::ZQ
