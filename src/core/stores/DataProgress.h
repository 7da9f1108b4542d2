// The same levels grouped into packs, each with a state of its own. Only the pack menu shows these.
#pragma once

#include "core/records/RecordMerge.h"
#include "core/stores/DataGameLevel.h"
#include "engine/scene/Singleton.h"

namespace tavorin {

struct DataGameMode {
    DataGameMode() = default;
    /// All levels are locked.
    DataGameMode(int id, int state, int levels);

    void SetState(int state) { mode_state = state; }

    int mode_id = 0;
    int mode_state = Define::isLock;
    std::vector<DataGameLevel> mode_levels;

    template <class Fields>
    void describe(Fields& field) {
        field("mode_id", mode_id);
        field("mode_state", mode_state);
        field("mode_levels", mode_levels);
    }
};

/// Each pack has the better state, and its levels the better of each.
std::optional<std::vector<DataGameMode>> merged(const Versions<std::vector<DataGameMode>>& versions);

class DataProgress final : public Singleton<DataProgress> {
public:
    /// Brings the packs' states up to date first.
    std::vector<DataGameMode>& GetDataGameModes();
    int GetCurrentGameModeIndex();
    DataGameLevel& GetDataGameLevel(int modeId, int levelId) {
        return mDataGameModes.at(modeId).mode_levels.at(levelId);
    }

    int GetAllGameLevelCompleteProgress() const;
    /// 0 for a pack that does not exist.
    int GetGameModeLevelCompleteProgress(int modeId) const;
    std::vector<int> GetGameModeStarsList() const;
    int GetStars() const;

    void CompleteGameLevel(int modeId, int levelId, int levelStar, int levelScore);
    bool CanNextLevel(int modeId, int levelId) const {
        return levelId + 1 < std::ssize(mDataGameModes.at(modeId).mode_levels);
    }

private:
    void onWake() override;
    void OpenReachedPacks();
    void Save() const;

    std::vector<DataGameMode> mDataGameModes;
};

} // namespace tavorin
