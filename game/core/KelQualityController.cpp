/*
 * Applies a graphics level to the engine and passes it to the save link. The player's stepping,
 * the level loaded from the save and the frame-rate probe in update all end in ChangeQualityLevel.
 */
#include "game/core/KelQualityController.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/quality.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/core/KelQualityControllerDatabaseLinking.h"

KelQualityController::KelQualityController() : availableQualityLevels{{"UI.HIGH", 0}, {"UI.LOW", 1}} {}

void KelQualityController::awake() { databaseLink = getComponent<KelQualityControllerDatabaseLinking>(); }

void KelQualityController::ChangeQualityLevel(int level) {
    selectedQuality = level;
    engine::QualitySettings::setLevel(level);
    // A level without a pipeline entry is still set and saved; only the pipeline stays as it was.
    if (level >= 0 && level < static_cast<int>(qualityLevels.size()))
        engine::QualitySettings::setRenderPipeline(qualityLevels[static_cast<std::size_t>(level)]);
    if (databaseLink) databaseLink->SaveValuesToDatabase(level);
}

std::string KelQualityController::CycleQualityLevel(int step) {
    try {
        const int count = static_cast<int>(availableQualityLevels.size());
        if (count == 0) throw std::out_of_range("no quality options");
        // Wraps both ways: with two options, index 0 and step -1 give (-1 + 2) % 2 = 1. The result
        // is a list index, while ChangeQualityLevel stores the engine level in the same field, so
        // each option's level must equal its position.
        selectedQuality = ((selectedQuality + step) % count + count) % count;
        const KelQuality& option = availableQualityLevels.at(static_cast<std::size_t>(selectedQuality));
        ChangeQualityLevel(option.optionLevel);
        return option.optionLocalizationKey;
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("Error Cycling Quality Level: ") + e.what());
        return "";
    }
}

void KelQualityController::update() {
    // A nonzero fps marks the probe as finished, so it measures once.
    if (fps != 0) return;
    ++frameCount;
    time += KelGameManager::DeltaTime;
    // With frames of 0.06, the 34th brings time to 2.04; 34 / 2.04 is about 16.7, below 28, so
    // level 1 is applied.
    if (time > sampleTime) {
        fps = static_cast<float>(frameCount) / time;
        KelLogger::Log(std::to_string(fps) + "FPS");
        if (fps < thresholdFPS) ChangeQualityLevel(1);
    }
}
