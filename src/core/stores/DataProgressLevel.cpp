/*
 * Keeps the flat list of levels and saves it after each completed level. The list gets its full
 * length at wake and is not resized later, because callers hold references into it. Rewards paid
 * while the saves were away can be registered here to be undone, should the file turn out to have
 * paid them already.
 */
#include "core/stores/DataProgressLevel.h"

#include "core/levels/DataLevel.h"
#include "core/records/GameSaveData.h"
#include "core/records/LateMerge.h"

#include <algorithm>

namespace tavorin {
namespace {

constexpr std::string_view kKey = "DataGameLevelsName";

} // namespace

std::optional<std::vector<DataGameLevel>> merged(const Versions<std::vector<DataGameLevel>>& versions) {
    // There is always a result, so an empty optional never comes from here.
    return betterOfEach(versions.file, versions.held);
}

void DataProgressLevel::onWake() {
    mDataGameLevels = GameSaveData::Instance().LoadWhole(kKey, std::vector<DataGameLevel>(kLevelCount));
    // This fixes the length at kLevelCount, which the copy at a late open relies on.
    makeWhole(mDataGameLevels, kLevelCount);
    mergeAtLateOpen<std::vector<DataGameLevel>>(*this, kKey, mDataGameLevels, merged,
                                                [this](std::vector<DataGameLevel> levels) {
                                                    // The copy below writes as many levels as it is
                                                    // given; a longer list would run past the end of
                                                    // mDataGameLevels.
                                                    makeWhole(levels, kLevelCount);
                                                    // In place, as the screens hold on to them.
                                                    std::ranges::copy(levels, mDataGameLevels.begin());
                                                });
    Save();
}

void DataProgressLevel::Save() const {
    GameSaveData::Instance().Save(kKey, mDataGameLevels);
}

void DataProgressLevel::CompleteGameLevel(int levelId, int levelStar, int levelScore) {
    completeLevel(mDataGameLevels, levelId, levelStar, levelScore);
    Save();
}

// The first callback tells whether the payment stands. With completed at 12, a file with 11
// leading levels keeps it, and a file with 12 runs undo.
void DataProgressLevel::UndoAtLateOpenWhereReached(int completed, std::function<void()> undo) {
    // Levels are first cleared in order, so a file whose leading count reached this one passed it.
    replayAtLateOpen<std::vector<DataGameLevel>>(
        *this, kKey,
        [completed](const std::vector<DataGameLevel>& file) { return leadingCompleted(file) < completed; },
        [undo = std::move(undo)](const std::vector<DataGameLevel>& /*file*/) { undo(); });
}

} // namespace tavorin
