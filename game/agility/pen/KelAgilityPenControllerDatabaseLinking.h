#pragma once
#include "game/core/KelDatabaseLinking.h"

class KelAgilityPenController;

// Carries the pen's two advisor counters between the pen and the save.
class KelAgilityPenControllerDatabaseLinking : public KelDatabaseLinking {
public:
    KelAgilityPenController* agilityPenController = nullptr;

    KelAgilityPenControllerDatabaseLinking();
    /// Writes the flag, then the count, and requests a save.
    void Save(bool showedFirstTrainForAgilityChampionshipOnMaxedAnimal,
              int maxedAnimalsCountWhichCanParticipateInChampionship);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
