// A daily login reward for a game that wants one: a ladder that is climbed by one step in each calendar day.
#pragma once

#include "core/kit/TimerUtils.h"
#include "core/records/RecordMerge.h"
#include "engine/scene/Singleton.h"

#include <map>
#include <optional>

namespace tavorin::ZQ {

struct ZQRewardItem {
    /// Unique within the ladder.
    std::string Id;
    int Count = 0;
    /// Free for the game's own use.
    std::map<std::string, std::string> options;
};

enum class ZQRewardState { Received, Available, Unavailable };

/// The game grants the item.
using ZQDailyRewardReceivedCallback = Signal<const ZQRewardItem&>;
/// Takes whether the countdown has ended, and the seconds left.
using ZQDailyRewardNextTimeCallback = Signal<bool, long long>;

/// Receiving a daily reward does not check that it is ready: ask first.
class ZQDailyRewardMgr final : public Singleton<ZQDailyRewardMgr> {
public:
    static constexpr std::string_view Prefs_DailyRewardSave = "Prefs_DailyRewardSave";

    /// Times are Unix seconds, and 0 for never.
    struct DailyRewardSave {
        std::int64_t firstOpen = 0;
        std::int64_t dailyReceived = 0;
        std::int64_t videoReceived = 0;
        /// Of the ladder item received last.
        std::string rewardId;

        DateTime FirstOpenDateTime() const { return Local(firstOpen); }
        DateTime DailyReceivedDate() const { return Local(dailyReceived); }
        DateTime VideoReceivedDate() const { return Local(videoReceived); }
        static DateTime Local(std::int64_t time) {
            return TimerUtils::UnixTimeStampToDateTime(static_cast<double>(time));
        }

        /// The first open is the file's unless this one made it. Each receipt is the later, and the item
        /// received goes with the later daily receipt.
        static std::optional<DailyRewardSave> Merge(const Versions<DailyRewardSave>& versions);

        template <class Fields>
        void describe(Fields& field) {
            field("firstOpen", firstOpen);
            field("dailyReceived", dailyReceived);
            field("videoReceived", videoReceived);
            field("rewardId", rewardId);
        }
    };

    /// Appends to the ladder. Counts down to midnight when today's reward has been taken.
    void Init(const std::vector<ZQRewardItem>& loginRewards, std::optional<ZQRewardItem> videoReward,
              int startAfterDays);
    void Save() const;

    bool IsShowAfterLogin() const;
    /// The dates stand in the saves: while those are away, no reward is ready.
    bool IsDailyRewardReady() const;
    bool DailyReceivedToday() const { return !IsRewardReady(data.DailyReceivedDate()); }
    bool IsVideoRewardReady() const;
    static bool IsDailyRewardDoubleReady();
    /// True for a date before today.
    static bool IsRewardReady(DateTime receivedShort);

    /// Starts over after the last item. Empty for an empty ladder.
    std::string NextRewardId() const;
    const ZQRewardItem* GetRewardItem(std::string_view id) const;
    const std::vector<ZQRewardItem>& GetRewardItems() const { return rewardItems; }
    ZQRewardState GetRewardState(std::string_view id) const;

    void ReceivedDailyReward(const ZQDailyRewardReceivedCallback& callback) {
        ReceivedDailyReward(NextRewardId(), callback);
    }
    void ReceivedDailyReward(std::string_view id, const ZQDailyRewardReceivedCallback& callback);
    /// Both play a video and pay at its end; the second pays the item received last once more.
    void ReceivedVideoReward(const ZQDailyRewardReceivedCallback& callback);
    void ReceivedDoubleDailyReward(const ZQDailyRewardReceivedCallback& callback) const;

    void StartCountDownNextReceive(DateTime receivedTime);

    /// Called in every frame of the countdown.
    ZQDailyRewardNextTimeCallback nextTimeCallback;

private:
    void onUpdate() override;

    std::vector<ZQRewardItem> rewardItems;
    std::optional<ZQRewardItem> videoRewardItem;
    int startAfterFirstOpenDay = 0;
    DailyRewardSave data;
    bool mLoaded = false;
    bool countdownNextReceive = false;
    /// A float would lose the length of a frame beside the seconds of a day.
    double countdownTime = 0;
};

} // namespace tavorin::ZQ
