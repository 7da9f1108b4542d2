// What the kit needs from an analytics service.
#pragma once

#include <optional>
#include <string>

namespace tavorin::ZQ {

enum class ProgressionStatus { Start, Complete, Fail };

struct Purchase {
    std::string currency;
    /// In hundredths of the currency's unit.
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
    /// Proves the purchase, so it must never be logged.
    std::string receipt;
    std::string signature;
};

class AnalyticsClient {
public:
    static constexpr int kDimensionCount = 3;

    virtual ~AnalyticsClient() = default;

    virtual void Start() = 0;
    virtual void SendDesign(const std::string& id, std::optional<float> value) = 0;
    virtual void SendProgression(ProgressionStatus status, const std::string& level01,
                                 const std::string& level02, std::optional<int> score) = 0;
    virtual void SendBusiness(const Purchase& purchase) = 0;
    /// The value goes with every later event. Dimensions are numbered from 1.
    virtual void SetDimension(int number, const std::string& value) = 0;
};

} // namespace tavorin::ZQ
