// How far the player has come in the flat list of all levels. This is the progress that play uses.
#pragma once

#include "core/records/RecordMerge.h"
#include "core/stores/DataGameLevel.h"
#include "engine/scene/Singleton.h"

#include <functional>

namespace tavorin {

/// A level won in either version is won, with the better stars and score.
std::optional<std::vector<DataGameLevel>> merged(const Versions<std::vector<DataGameLevel>>& versions);

class DataProgressLevel final : public Singleton<DataProgressLevel> {
public:
    /// The live records. They stay in place for the whole run.
    std::vector<DataGameLevel>& GetDataGameLevels() { return mDataGameLevels; }
    DataGameLevel& GetDataGameLevel(int levelId) { return mDataGameLevels.at(levelId); }

    /// The number of completed levels before the first that is not; the pack plays no part.
    int GetGameModeLevelCompleteProgress(int /*modeId*/) const { return leadingCompleted(mDataGameLevels); }
    /// Of those same levels.
    int GetStars() const { return leadingStars(mDataGameLevels); }

    void CompleteGameLevel(int levelId, int levelStar, int levelScore);
    /// For what a first clear paid on reaching this count of completed levels while the saves were away: when
    /// they open late and the file's levels had reached the count already, the file paid it too, and it is
    /// undone.
    void UndoAtLateOpenWhereReached(int completed, std::function<void()> undo);
    bool CanNextLevel(int /*modeId*/, int levelId) const { return levelId + 1 < std::ssize(mDataGameLevels); }

private:
    void onWake() override;
    void Save() const;

    std::vector<DataGameLevel> mDataGameLevels;
};

} // namespace tavorin
