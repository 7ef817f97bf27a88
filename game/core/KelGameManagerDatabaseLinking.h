#pragma once
#include <string>

#include "engine/scene/object.h"
#include "game/core/KelDatabaseLinking.h"

class KelGameManager;

// Carries the game manager's level, care-action count, balances and start
// count between the game manager and the save.
class KelGameManagerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* levelID = "Level";
    static constexpr const char* completedMissionsID = "CompletedMissions";
    static constexpr const char* missionsToCompleteID = "MissionsToCompleteList";
    static constexpr const char* moneyID = "Money";
    static constexpr const char* coinsID = "GoldCoins";
    static constexpr const char* appSessionID = "AppStartupCount";

    KelGameManager* manager = nullptr;

    KelGameManagerDatabaseLinking();
    void SaveValuesToDatabase();

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
