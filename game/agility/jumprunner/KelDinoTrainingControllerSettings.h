#pragma once
#include <cstdint>
#include <string>

// The jump-runner training's authored gains and prices (data/dino_training.json).
struct KelDinoTrainingControllerSettings {
    /// Training-level points a won run earns; a failed run earns the floor of this times its progress.
    std::int32_t TrainingLevelDefaultGain = 10;
    /// Bonus points added to a won run.
    std::int32_t TrainingLevelExtraGain = 5;
    /// Gold coins paid to enter the training.
    std::int32_t TrainGoldCoinsCost = 10;
    /// Gold coins of a try again, shown on the summary's button and charged; 0: the try is paid with a rewarded video,
    /// and the button shows the video mark instead.
    std::int32_t TrainAgainGoldCoinsCost = 0;

    /// Reads the settings from the data resource; missing or unreadable data keeps the defaults above (logged).
    static KelDinoTrainingControllerSettings Load(const std::string& resource = "dino_training");
};
