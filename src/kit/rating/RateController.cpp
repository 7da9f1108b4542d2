/*
 * Decides when to prompt for a rating and what an answer leads to. The saved record holds the
 * count of occasions and whether there was an answer; IsShowRate advances the count, and Rate ends
 * the prompting.
 */
#include "kit/rating/RateController.h"

#include "core/kit/ZQLog.h"
#include "core/records/LateMerge.h"
#include "core/records/ZQPlayerPrefs.h"
#include "core/stores/Saturating.h"
#include "kit/config/AdConfig.h"
#include "platform/system/AndroidTools.h"

#include <fmt/core.h>

namespace tavorin::ZQ {
namespace {

// Saved records are found under this key, so changing it would lose the count and the answer.
constexpr std::string_view kKey = "RateCtrlSaveDate";
constexpr std::string_view kIosReviewUrl = "itms-apps://store.example/cn/app/id{0}?mt=8&action=write-review";

} // namespace

std::optional<RateController::RateCtrlSaveDate>
RateController::RateCtrlSaveDate::Merge(const Versions<RateCtrlSaveDate>& versions) {
    // Since either version's answer wins, a held false does not clear a true in the file.
    return RateCtrlSaveDate{.askedRateTime = eachOf(versions, &RateCtrlSaveDate::askedRateTime, counted),
                            .isRated = versions.file.isRated || versions.held.isRated};
}

void RateController::onWake() {
    saveData = ZQPlayerPrefs::Load<RateCtrlSaveDate>(kKey).value_or(RateCtrlSaveDate());
    mergeAtLateOpen<RateCtrlSaveDate>(*this, kKey, saveData, RateCtrlSaveDate::Merge,
                                      [this](const RateCtrlSaveDate& record) { saveData = record; });
}

void RateController::SetRated(bool rated) {
    saveData.isRated = rated;
    ZQPlayerPrefs::SaveJsonData(kKey, saveData);
}

bool RateController::IsShowRate() {
    if (rated()) {
        ZQLog::Debug("RateController not allow to rate or already rated!");
        return false;
    }
    // Counted and saved before the configuration is looked at, so occasions count even while it is
    // not ready.
    saveData.askedRateTime = saturatingAdd(saveData.askedRateTime, 1);
    ZQPlayerPrefs::SaveJsonData(kKey, saveData);

    AdConfig& config = AdConfig::Instance();
    const int period = config.ready ? AdConfig::GetOptAsInt(config.GetOpts("app_opts"), "rate_pop", 0) : 0;
    // With rate_pop at 3, the asks numbered 3, 6 and 9 return true. Testing for a positive period
    // first also avoids a division by zero.
    return period > 0 && saveData.askedRateTime % period == 0;
}

void RateController::Rate(int star, const std::string& iOSAppId) {
    // Stored before the store opens, so the answer is kept even if the player does not come back.
    // Four stars end here.
    SetRated(true);
    if (IsRatePass(star))
        ShowRate(iOSAppId);
    ZQLog::Debug(fmt::format("RateController Rate star = {} , appId : {}", star, iOSAppId));
}

void RateController::ShowRate(const std::string& appId) {
    // Android goes by the app's own identifier and ignores appId; iOS needs it, and without one
    // nothing opens.
    const platform::Device& device = host().device;
    if (device.isAndroid())
        host().system.openUrl(platform::storePageUrl(device.identifier));
    else if (device.platform == platform::OperatingSystem::IOS && !appId.empty())
        host().system.openUrl(fmt::format(kIosReviewUrl, appId));
}

} // namespace tavorin::ZQ
