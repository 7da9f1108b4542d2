/*
 * Keeps the packs of levels and works out from the completed levels which packs are open or
 * finished. Waking loads the list, repairs it and registers the merge for saves that open late.
 * Afterwards pack states move forward in two ways: CompleteGameLevel finishes a pack at its last
 * level, and OpenReachedPacks opens packs by the total of completed levels. The menu's getters run
 * the latter before they answer, so they write and save although they look like reads.
 */
#include "core/stores/DataProgress.h"

#include "core/levels/DataLevel.h"
#include "core/records/GameSaveData.h"
#include "core/records/LateMerge.h"

#include <numeric>

namespace tavorin {
namespace {

constexpr std::string_view kKey = "DataGameModesName";

// A locked pack is left locked and a finished one is left alone, so callers need not check the
// state first.
void finishIfOpen(DataGameMode& pack) {
    if (pack.mode_state == Define::unLock)
        pack.SetState(Define::isFinish);
}

} // namespace

DataGameMode::DataGameMode(int id, int state, int levels) : mode_id(id), mode_state(state) {
    for (int level = 0; level < levels; ++level)
        mode_levels.emplace_back(level, Define::isLock, 0, 0);
}

std::optional<std::vector<DataGameMode>> merged(const Versions<std::vector<DataGameMode>>& versions) {
    const std::vector<DataGameMode>& file = versions.file;
    const std::vector<DataGameMode>& held = versions.held;
    // The longer list is the base, so packs that only one version has are kept; the loop then
    // merges those that both have.
    std::vector<DataGameMode> packs = file.size() < held.size() ? held : file;
    for (std::size_t id = 0; id < std::min(file.size(), held.size()); ++id) {
        // Taking the greater value as the better state relies on the numeric order of the state
        // constants.
        packs[id].mode_state = std::max(file[id].mode_state, held[id].mode_state);
        packs[id].mode_levels = betterOfEach(file[id].mode_levels, held[id].mode_levels);
    }
    return packs;
}

void DataProgress::onWake() {
    std::vector<DataGameMode> defaults(kPackCount);
    // The first pack is open from the start; the others wait for OpenReachedPacks.
    defaults.front().SetState(Define::unLock);
    mDataGameModes = GameSaveData::Instance().LoadWhole(kKey, std::move(defaults));
    for (int id = 0; id < kPackCount; ++id) {
        DataGameMode& pack = mDataGameModes[id];
        // GetCurrentGameModeIndex answers with this id, so it has to match the pack's position.
        pack.mode_id = id;
        // A state outside the known range would match none of the comparisons with unLock and
        // isFinish.
        pack.SetState(std::clamp<int>(pack.mode_state, Define::isLock, Define::isFinish));
        makeWhole(pack.mode_levels, kLevelsPerPack);
    }
    mergeAtLateOpen<std::vector<DataGameMode>>(*this, kKey, mDataGameModes, merged,
                                               [this](std::vector<DataGameMode> packs) {
                                                   // A file with more packs would lengthen the merged
                                                   // list. Totals run over the whole list and back() is
                                                   // taken as the last pack, so it is cut to kPackCount
                                                   // first.
                                                   packs.resize(kPackCount);
                                                   for (DataGameMode& pack : packs)
                                                       makeWhole(pack.mode_levels, kLevelsPerPack);
                                                   mDataGameModes = std::move(packs);
                                               });
    Save();
}

void DataProgress::Save() const {
    GameSaveData::Instance().Save(kKey, mDataGameModes);
}

void DataProgress::OpenReachedPacks() {
    const int total = GetAllGameLevelCompleteProgress();
    // Pack id opens once id full packs' worth of levels is completed: pack 0 needs none, pack 2
    // needs twice kLevelsPerPack. The total counts all packs together, each up to its first gap.
    for (int id = 0; id < kPackCount && id * kLevelsPerPack <= total; ++id) {
        if (mDataGameModes[id].mode_state != Define::isLock)
            continue;
        mDataGameModes[id].SetState(Define::unLock);
        // Opening a pack finishes the one before it, if that was open.
        if (id > 0)
            finishIfOpen(mDataGameModes[id - 1]);
    }
    // The last pack has no successor to finish it, so the full total does.
    if (total == kLevelCount)
        finishIfOpen(mDataGameModes.back());
    Save();
}

std::vector<DataGameMode>& DataProgress::GetDataGameModes() {
    OpenReachedPacks();
    for (DataGameMode& pack : mDataGameModes) {
        // A pack can be full while an earlier one still has gaps, and then the total alone would
        // not finish it.
        if (leadingCompleted(pack.mode_levels) == kLevelsPerPack)
            finishIfOpen(pack);
    }
    Save();
    return mDataGameModes;
}

int DataProgress::GetCurrentGameModeIndex() {
    OpenReachedPacks();
    const auto isOpen = [](const DataGameMode& pack) { return pack.mode_state == Define::unLock; };
    // The search leaves out the last pack, so when no earlier pack is open the result is the last
    // one and never the end iterator.
    return std::find_if(mDataGameModes.begin(), mDataGameModes.end() - 1, isOpen)->mode_id;
}

int DataProgress::GetAllGameLevelCompleteProgress() const {
    int total = 0;
    for (const DataGameMode& pack : mDataGameModes)
        total += leadingCompleted(pack.mode_levels);
    return total;
}

int DataProgress::GetGameModeLevelCompleteProgress(int modeId) const {
    return modeId >= 0 && modeId < kPackCount ? leadingCompleted(mDataGameModes[modeId].mode_levels) : 0;
}

std::vector<int> DataProgress::GetGameModeStarsList() const {
    std::vector<int> stars;
    stars.reserve(mDataGameModes.size());
    for (const DataGameMode& pack : mDataGameModes)
        stars.push_back(leadingStars(pack.mode_levels));
    return stars;
}

int DataProgress::GetStars() const {
    const std::vector<int> stars = GetGameModeStarsList();
    return std::accumulate(stars.begin(), stars.end(), 0);
}

void DataProgress::CompleteGameLevel(int modeId, int levelId, int levelStar, int levelScore) {
    // at() throws on a modeId outside the list before anything changes, so the plain index below
    // is in range.
    completeLevel(mDataGameModes.at(modeId).mode_levels, levelId, levelStar, levelScore);
    if (!CanNextLevel(modeId, levelId))
        finishIfOpen(mDataGameModes[modeId]);
    Save();
}

} // namespace tavorin
