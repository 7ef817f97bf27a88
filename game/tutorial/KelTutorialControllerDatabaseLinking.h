#pragma once
#include <string>

#include "game/core/KelDatabaseLinking.h"

class KelTutorialController;

// Carries the five chain levels, the agility chain's animal and the cash flag
// between the tutorial controller and the save.
class KelTutorialControllerDatabaseLinking : public KelDatabaseLinking {
public:
    KelTutorialController* tutorialController = nullptr;

    KelTutorialControllerDatabaseLinking();
    // Writes the seven values and requests a save.
    void SaveValuesToDatabase(int shelterTutorialLevel, int mapTutorialLevel, int upgradeTutorialLevel,
                              int photoModeTutorialLevel, int agilityTutorialLevel,
                              const std::string& agilityTutorialAnimalId, bool cashRewardAcquired);
    // The saved agility level, 0 when the save has none.
    int GetAgilityTutorialLevel();
    // The saved agility animal, "" when the save has none.
    std::string GetAgilityTutorialAnimalId();

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
