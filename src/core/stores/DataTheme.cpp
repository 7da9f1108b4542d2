/*
 * Keeps one state per skin in a list whose index is the skin's position in a fixed price table.
 * Waking loads and clamps the states, hands over a merge for a late file, saves, and then runs a
 * one-time unlock that reads the level progress. Buying takes coins from DataUser and leaves
 * behind a refund for the case that the late file has the skin already.
 */
#include "core/stores/DataTheme.h"

#include "core/records/GameSaveData.h"
#include "core/records/LateMerge.h"
#include "core/records/ZQPlayerPrefs.h"
#include "core/stores/DataProgressLevel.h"
#include "core/stores/DataUser.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "DataThemeName";
constexpr int kLevelsBeforeFix = 100;

// The position is the skin id under which states are saved, so a new skin goes at the end: one
// inserted earlier would shift the states of those after it.
constexpr std::array<SkinPrice, 39> mPrices{{
    {"Vevud", 0},         {"Pink Ball", 0},      {"Orange Ball", 50},
    {"BasketBall", -10},  {"BaseBall", 100},     {"Tennis Ball", 100},
    {"Little Bird", -70}, {"Little Bear", 0},    {"Sheep", 200},
    {"Halloween", -110},  {"Monster", 250},      {"Ghost", 250},
    {"Strawberry", -210}, {"Orange", 0},         {"Lemon", 0},
    {"PokeBall", -310},   {"Blue PokeBall", 0},  {"Yellow PokeBall", 0},
    {"Cookie", -410},     {"Candy", 300},        {"Cake", 0},
    {"Captain", -510},    {"Batman", 400},       {"Superman", 0},
    {"Emoji X", 0},       {"Emoji Y", 0},        {"Emoji Z", 0},
    {"Fan", -610},        {"Tai Chi", 500},      {"Gold", 500},
    {"Pig", 0},           {"Raccoon", 600},      {"Sea Lion", 600},
    {"Tiger", -710},      {"Zebra", 800},        {"Giraffe", 800},
    {"Blue Bubble", 0},   {"Pink Bubble", 1000}, {"Yellow Bubble", 1000},
}};

// With no skin selected the result is the list's size, one past the last id.
std::ptrdiff_t worn(const std::vector<int>& skins) {
    return std::ranges::find(skins, DataTheme::kSelected) - skins.begin();
}

} // namespace

std::optional<std::vector<int>> mergedSkins(const Versions<std::vector<int>>& versions) {
    const std::vector<int>& file = versions.file;
    const std::vector<int>& held = versions.held;
    // Starts from the longer list so that its tail survives: 39 states in the file and 36 held
    // keep the file's last three.
    std::vector<int> skins = file.size() < held.size() ? held : file;
    // The greater state wins because the constants rise from locked over owned to selected.
    for (std::size_t id = 0; id < std::min(file.size(), held.size()); ++id)
        skins[id] = std::max(file[id], held[id]);
    // The maximum can leave two skins selected. File {2, 1, 0} and held {1, 2, 0} give {2, 2, 0},
    // which becomes {1, 1, 0} here before a single one is marked again below.
    std::ranges::replace(skins, DataTheme::kSelected, DataTheme::kOwned);
    if (const std::ptrdiff_t wearing = chosen(worn(versions.base), worn(file), worn(held));
        wearing < std::ssize(skins))
        skins[wearing] = DataTheme::kSelected;
    return skins;
}

void DataTheme::onWake() {
    fixSkinUnlock = ZQ::ZQPlayerPrefs::GetBool(ZQPrefs_FixSkinUnlock, false);
    std::vector<int> defaults(mPrices.size(), kLocked);
    defaults.front() = kSelected;
    dataThemes = GameSaveData::Instance().LoadWhole(kKey, std::move(defaults));
    for (int& state : dataThemes)
        state = std::clamp(state, kLocked, kSelected);
    mergeAtLateOpen<std::vector<int>>(*this, kKey, dataThemes, mergedSkins, [this](std::vector<int> skins) {
        // The merged list can be shorter or longer than the price table. Missing skins become
        // locked and surplus ones are dropped, so the copy writes exactly one state per price.
        skins.resize(mPrices.size(), kLocked);
        std::ranges::copy(skins, dataThemes.begin());
    });
    Save();
    FixSkinUnlock();
}

// Once, for players far enough along to have earned skins without opening the skin screen.
void DataTheme::FixSkinUnlock() {
    if (fixSkinUnlock)
        return;
    const int completed = DataProgressLevel::Instance().GetGameModeLevelCompleteProgress(0);
    // The flag stays unset here, so the check runs again at the next wake.
    if (completed < kLevelsBeforeFix)
        return;
    for (int id = 0; id < std::ssize(mPrices); ++id) {
        // With 250 levels completed a price of -210 unlocks its skin and -310 does not. Coin and
        // video skins are passed over.
        if (mPrices[id].price < 0 && -mPrices[id].price <= completed)
            UnlockLevelTheme(id);
    }
    // Marked only after the loop: if it is cut short, the next wake repeats it, and skins already
    // unlocked are skipped.
    fixSkinUnlock = true;
    ZQ::ZQPlayerPrefs::SaveBool(ZQPrefs_FixSkinUnlock, true);
}

void DataTheme::Save() const {
    GameSaveData::Instance().Save(kKey, dataThemes);
}

std::span<const SkinPrice> DataTheme::GetSkinPrices() {
    return mPrices;
}

int DataTheme::GetCurrentThemeId() const {
    const auto selected = std::find(dataThemes.begin(), dataThemes.end(), kSelected);
    return selected == dataThemes.end() ? 0 : static_cast<int>(selected - dataThemes.begin());
}

void DataTheme::SetDataTheme(int index, int state) {
    // Must come before the new state is written, or the newly selected skin would be turned back
    // to owned as well.
    if (state == kSelected)
        std::replace(dataThemes.begin(), dataThemes.end(), kSelected, kOwned);
    dataThemes.at(index) = state;
    Save();
}

void DataTheme::UnlockLevelTheme(int themeid) {
    // Without this check a skin being worn would drop from selected to owned.
    if (GetDataThemeState(themeid) == kLocked)
        SetDataTheme(themeid, kOwned);
}

bool DataTheme::BuyTheme(int index) {
    if (GetDataThemeState(index) != kLocked)
        return false;
    const int price = mPrices.at(static_cast<std::size_t>(index)).price;
    // The same price is captured for the refund below, so exactly what was paid comes back.
    DataUser::Instance().ReduceUserCoins(price);
    SetDataTheme(index, kOwned);
    // Owned in the file already, the skin was bought in its last moments, or earned there.
    replayAtLateOpen<std::vector<int>>(
        *this, kKey,
        [index](const std::vector<int>& file) { return index >= std::ssize(file) || file[index] == kLocked; },
        [price](const std::vector<int>& /*file*/) { DataUser::Instance().AddUserCoins(price); });
    return true;
}

} // namespace tavorin
