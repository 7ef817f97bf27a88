#pragma once
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/KelQuality.h"

class KelQualityControllerDatabaseLinking;

// Offers the two graphics levels, keeps the choice in the save and drops to the
// low level once per run when the first seconds of play run too slowly.
class KelQualityController : public engine::Component {
public:
    // Render-pipeline settings per engine quality level, set in the scene.
    std::vector<std::string> qualityLevels;
    KelQualityControllerDatabaseLinking* databaseLink = nullptr;
    std::vector<KelQuality> availableQualityLevels;
    int selectedQuality = 0;

    // Frame-rate probe.
    int frameCount = 0;
    float time = 0;
    float fps = 0;
    float sampleTime = 2;
    float thresholdFPS = 28;

    KelQualityController();

    // Applies an engine quality level and writes it through the save link.
    void ChangeQualityLevel(int level);
    // Steps through the options, wrapping; returns the option's localization key,
    // empty when the step failed.
    std::string CycleQualityLevel(int step);

protected:
    void awake() override;
    void update() override;
};
