// The ball skins: their names and prices, and which of them the player owns and wears.
#pragma once

#include "core/records/RecordMerge.h"
#include "engine/scene/Singleton.h"

#include <span>

namespace tavorin {

struct SkinPrice {
    std::string_view name;
    /// Above 0, coins. Below 0, the number of levels to complete. 0, a video.
    int price = 0;
};

/// A skin owned in either version is owned. The one worn is the player's choice when it changed since the
/// start, else the file's.
std::optional<std::vector<int>> mergedSkins(const Versions<std::vector<int>>& versions);

class DataTheme final : public Singleton<DataTheme> {
public:
    static constexpr int kLocked = 0;
    static constexpr int kOwned = 1;
    static constexpr int kSelected = 2;
    static constexpr std::string_view ZQPrefs_FixSkinUnlock = "ZQPrefs_FixSkinUnlock";

    /// Both by skin id.
    static std::span<const SkinPrice> GetSkinPrices();
    const std::vector<int>& GetDataThemes() const { return dataThemes; }

    int GetDataThemeState(int index) const { return dataThemes.at(index); }
    /// 0 when none is selected.
    int GetCurrentThemeId() const;

    /// Selecting a skin leaves the one before it owned.
    void SetDataTheme(int index, int state);
    /// Only a locked skin changes.
    void UnlockLevelTheme(int themeid);
    /// Charges a locked skin's price and makes it owned: whether it was bought. An owned skin is not sold.
    bool BuyTheme(int index);

private:
    void onWake() override;
    void FixSkinUnlock();
    void Save() const;

    std::vector<int> dataThemes;
    bool fixSkinUnlock = false;
};

} // namespace tavorin
