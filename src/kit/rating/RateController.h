// The rules for asking the player to rate the game: every so often, until there has been any answer.
#pragma once

#include "core/records/RecordMerge.h"
#include "engine/scene/Singleton.h"

namespace tavorin::ZQ {

class RateController final : public Singleton<RateController> {
public:
    struct RateCtrlSaveDate {
        /// How often the game has asked whether to prompt.
        int askedRateTime = 0;
        bool isRated = false;

        /// The asks are counted on the file's; answered in either version is answered.
        static std::optional<RateCtrlSaveDate> Merge(const Versions<RateCtrlSaveDate>& versions);

        template <class Fields>
        void describe(Fields& field) {
            field("askedRateTime", askedRateTime);
            field("isRated", isRated);
        }
    };

    /// The player has answered the prompt, be it with a refusal.
    bool rated() const { return saveData.isRated; }
    void SetRated(bool rated);

    /// Counts the occasion, and is true on every rate_pop-th one.
    bool IsShowRate();
    static bool IsRatePass(int star) { return star > 4; }

    /// Takes 0 stars for a refusal. Only five stars lead on to the store.
    void Rate(int star, const std::string& iOSAppId);
    static void ShowRate(const std::string& appId);

private:
    void onWake() override;

    RateCtrlSaveDate saveData;
};

} // namespace tavorin::ZQ
