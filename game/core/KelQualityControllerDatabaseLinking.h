#pragma once
#include <string>

#include "engine/scene/object.h"
#include "game/core/KelDatabaseLinking.h"

class KelQualityController;

// Carries the graphics level between the quality controller and the save.
class KelQualityControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* qualityID = "Quality";

    KelQualityController* qualityController = nullptr;

    KelQualityControllerDatabaseLinking();
    // Writes the level; the file follows with the next save anyone requests.
    void SaveValuesToDatabase(int quality);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};
