#pragma once
#include "game/shelter/KelCustomisationSlotsDatabaseLinking.h"

class KelAnimalPenCustomisationController;

// Carries the pen's slot options and free options between the controller and the save.
class KelPenCustomisationControllerDatabaseLinking
    : public KelCustomisationSlotsDatabaseLinking<KelAnimalPenCustomisationController> {
public:
    KelPenCustomisationControllerDatabaseLinking();

protected:
    void OnLinked() override;
};
