#pragma once
#include <string>

#include "engine/object.h"
#include "game/core/KelDatabaseController.h"

class KelGameManager;

// Carries the game manager's level, care-action count, balances and start
// count between the game manager and the save.
class KelGameManagerDatabaseLinking : public engine::Component {
public:
    static constexpr const char* levelID = "Level";
    static constexpr const char* completedMissionsID = "CompletedMissions";
    static constexpr const char* missionsToCompleteID = "MissionsToCompleteList";
    static constexpr const char* moneyID = "Money";
    static constexpr const char* coinsID = "GoldCoins";
    static constexpr const char* appSessionID = "AppStartupCount";

    std::string tableID;
    std::string objectID;
    KelDatabaseController* databaseController = nullptr;
    KelGameManager* manager = nullptr;

    KelGameManagerDatabaseLinking();
    void SaveValuesToDatabase();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void OnDataLoaded();
    KelDatabaseController::LoadHandlerId loadHandler = 0;
};
