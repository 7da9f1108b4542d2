// The only code that talks to the level database.
#pragma once

#include "core/levels/DataLevel.h"
#include "engine/scene/Singleton.h"

namespace tavorin {

namespace platform {
class Database;
}

/// Every operation throws platform::DatabaseError when the database fails. Nothing is cached.
class DataLevelManager final : public Singleton<DataLevelManager> {
public:
    void Init(std::shared_ptr<platform::Database> database);
    void CheckTables();

    void InsertLevelData(int id, int colorful, int maxvalue, int ballCount, int targetScore,
                         const std::string& brickType, const std::string& brickValue,
                         const std::string& colorhex);
    void InsertLevelData(const DataLevel& level);
    void InsertLevelAchievementData(int id, int score, int rank);
    void UpdateLevelAchievementData(int id, int score, int rank) {
        InsertLevelAchievementData(id, score, rank);
    }

    /// Both are ordered by level_id.
    std::vector<DataLevel> GetAllLevelData();
    std::vector<DataLevelAchievement> GetAllLevelAchievementData();

private:
    void onDestroy() override;

    std::shared_ptr<platform::Database> dbManager;
};

} // namespace tavorin
