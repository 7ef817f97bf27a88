#pragma once
#include "game/shelter/KelCustomisationSlotsDatabaseLinking.h"

class KelCageCustomisationController;

// Carries every cage slot's option and the free cage options between the controller and the save.
class KelCageCustomizationDatabaseLinking : public KelCustomisationSlotsDatabaseLinking<KelCageCustomisationController> {
public:
    KelCageCustomizationDatabaseLinking();

protected:
    void OnLinked() override;
};
