/*
 * Runs a ladder of daily rewards, a separate daily video reward and the countdown to the next day.
 * Init must come first: it fills the ladder, loads the record and allows saving. Readiness is
 * worked out from the dates in the record, and the place on the ladder from rewardId. Paying out
 * calls the game back and then updates and saves the record, except for the doubled reward, which
 * leaves it alone.
 */
#include "kit/rewards/ZQDailyRewardMgr.h"

#include "core/records/LateMerge.h"
#include "core/records/SavedState.h"
#include "core/records/ZQPlayerPrefs.h"
#include "engine/motion/GameTime.h"
#include "kit/ads/AdSdk.h"

#include <algorithm>
#include <cmath>

namespace tavorin::ZQ {

using std::chrono::days;

std::optional<ZQDailyRewardMgr::DailyRewardSave>
ZQDailyRewardMgr::DailyRewardSave::Merge(const Versions<DailyRewardSave>& versions) {
    const DailyRewardSave& file = versions.file;
    const DailyRewardSave& held = versions.held;
    // The date and the item are taken from the same version, so the ladder's place fits its date.
    // On equal dates the file's version is used.
    const DailyRewardSave& daily = held.dailyReceived > file.dailyReceived ? held : file;
    return DailyRewardSave{.firstOpen = eachOf(versions, &DailyRewardSave::firstOpen, chosen<std::int64_t>),
                           .dailyReceived = daily.dailyReceived,
                           .videoReceived = std::max(file.videoReceived, held.videoReceived),
                           .rewardId = daily.rewardId};
}

void ZQDailyRewardMgr::Init(const std::vector<ZQRewardItem>& loginRewards,
                            std::optional<ZQRewardItem> videoReward, int startAfterDays) {
    // Inserting can move the items, so pointers from GetRewardItem do not outlast this call.
    rewardItems.insert(rewardItems.end(), loginRewards.begin(), loginRewards.end());
    videoRewardItem = std::move(videoReward);
    startAfterFirstOpenDay = startAfterDays;

    const auto saved = ZQPlayerPrefs::Load<DailyRewardSave>(Prefs_DailyRewardSave);
    data = saved.value_or(DailyRewardSave{.firstOpen = TimerUtils::GetUnixTime()});
    mergeAtLateOpen<DailyRewardSave>(*this, Prefs_DailyRewardSave, data, DailyRewardSave::Merge,
                                     [this](const DailyRewardSave& record) { data = record; });
    // Must be set before the Save below, which does nothing until then.
    mLoaded = true;
    // A new record is written at once, so that the first open is not dated anew at the next start.
    if (!saved)
        Save();
    else if (DailyReceivedToday())
        StartCountDownNextReceive(TimerUtils::Now());
}

void ZQDailyRewardMgr::Save() const {
    if (mLoaded)
        ZQPlayerPrefs::SaveJsonData(Prefs_DailyRewardSave, data);
}

bool ZQDailyRewardMgr::IsShowAfterLogin() const {
    // Counts full periods of 24 hours, not calendar days: after a first open on Monday at 20:00, a
    // wait of 1 is over on Tuesday at 20:00.
    const auto wholeDays = (TimerUtils::Now() - data.FirstOpenDateTime()) / days(1);
    return (startAfterFirstOpenDay == 0 || wholeDays >= startAfterFirstOpenDay) && IsDailyRewardReady();
}

bool ZQDailyRewardMgr::IsDailyRewardReady() const {
    return !savedStateAway() && IsRewardReady(data.DailyReceivedDate());
}

bool ZQDailyRewardMgr::IsVideoRewardReady() const {
    return videoRewardItem && !savedStateAway() && IsRewardReady(data.VideoReceivedDate()) &&
           AdSdk::Instance().IsVideoReady();
}

bool ZQDailyRewardMgr::IsDailyRewardDoubleReady() {
    return AdSdk::Instance().IsVideoReady();
}

bool ZQDailyRewardMgr::IsRewardReady(DateTime receivedShort) {
    // Compares calendar days: a reward taken at 23:59 is ready again at 00:00. A date in the
    // future is not ready, and the 0 for never is.
    return floor<days>(receivedShort) < floor<days>(TimerUtils::Now());
}

std::string ZQDailyRewardMgr::NextRewardId() const {
    if (rewardItems.empty())
        return {};
    const ZQRewardItem* last = GetRewardItem(data.rewardId);
    // On a ladder A, B, C, B leads to C, and C leads back to A. An id no longer on the ladder also
    // leads to A.
    return last && last != &rewardItems.back() ? std::next(last)->Id : rewardItems.front().Id;
}

const ZQRewardItem* ZQDailyRewardMgr::GetRewardItem(std::string_view id) const {
    const auto item = std::ranges::find(rewardItems, id, &ZQRewardItem::Id);
    return item == rewardItems.end() ? nullptr : &*item;
}

ZQRewardState ZQDailyRewardMgr::GetRewardState(std::string_view id) const {
    const ZQRewardItem* item = GetRewardItem(id);
    const ZQRewardItem* last = GetRewardItem(data.rewardId);
    // Both pointers lie in the same vector, so comparing them compares places on the ladder. With
    // B received last, A and B are Received.
    if (item && last && item <= last)
        return ZQRewardState::Received;
    // Until a first item has been received, the ladder's first is available without a look at the
    // date.
    const bool available = item && id == NextRewardId() && (!last || IsDailyRewardReady());
    return available ? ZQRewardState::Available : ZQRewardState::Unavailable;
}

void ZQDailyRewardMgr::ReceivedDailyReward(std::string_view id,
                                           const ZQDailyRewardReceivedCallback& callback) {
    const ZQRewardItem* item = GetRewardItem(id);
    if (!item)
        return;
    // A copy, because the callback could call Init and so move the ladder's items.
    const ZQRewardItem received = *item;
    // The record changes after the callback, so during it NextRewardId still answers from the
    // previous receipt.
    callback(received);
    data.dailyReceived = TimerUtils::GetUnixTime();
    data.rewardId = received.Id;
    Save();
}

void ZQDailyRewardMgr::ReceivedVideoReward(const ZQDailyRewardReceivedCallback& callback) {
    if (!IsVideoRewardReady())
        return;
    AdSdk::Instance().ShowRewardedVideo(guarded(*this, [this, callback, item = *videoRewardItem] {
        callback(item);
        // Dated when the video pays, so one that runs past midnight counts for the new day.
        data.videoReceived = TimerUtils::GetUnixTime();
        Save();
    }));
}

void ZQDailyRewardMgr::ReceivedDoubleDailyReward(const ZQDailyRewardReceivedCallback& callback) const {
    // Captures the item by value and not this, so it needs no guard.
    if (const ZQRewardItem* last = GetRewardItem(data.rewardId); last && IsDailyRewardDoubleReady())
        AdSdk::Instance().ShowRewardedVideo([callback, item = *last] { callback(item); });
}

void ZQDailyRewardMgr::StartCountDownNextReceive(DateTime receivedTime) {
    // Measured from receivedTime up to the coming midnight: 22:00 today gives 7200 seconds. Init
    // passes the present time.
    const auto left = (floor<days>(TimerUtils::Now()) + days(1) - receivedTime).count();
    if (left <= 0)
        return;
    countdownNextReceive = true;
    countdownTime = static_cast<double>(left);
    nextTimeCallback(false, left);
}

void ZQDailyRewardMgr::onUpdate() {
    if (!countdownNextReceive)
        return;
    // Tested before the time is reduced, so the end is announced one frame after zero is reached.
    // With 0.01 seconds left and a frame of 0.02, this frame reports false and 0, the next true
    // and 0, and then the calls stop.
    countdownNextReceive = countdownTime > 0;
    countdownTime = std::max(0.0, countdownTime - gameTime().delta());
    nextTimeCallback(!countdownNextReceive, std::llround(countdownTime));
}

} // namespace tavorin::ZQ
