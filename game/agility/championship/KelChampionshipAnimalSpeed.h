#pragma once
#include <string>

struct KelChampionshipAnimalSpeedsSettings;

// One speed record of the locomotion that runs a body on the course ("Walk" or "Trot").
struct KelChampionshipAnimalSpeed {
    std::string name;
    float Vertical = 1.f, Position = 0.f, PositionA = 0.f, PositionL = 0.f, Rotation = 0.f, RotationA = 0.f,
          RotationL = 0.f, Animator = 1.f, AnimatorL = 0.f, StrafeSpeed = 0.f, StrafeSpeedL = 0.f;

    // How far a level is toward the highest level that still helps: clamp((level - min) / (maxEffective - min), 0, 1).
    // Throws std::invalid_argument when min is not below maxEffective.
    static float TrainingWeight(int trainingLevel, int minLevel, int maxEffectiveLevel);
    // The record of that name: each value base + (Max - base) x the training weight.
    static KelChampionshipAnimalSpeed Build(const std::string& name, int trainingLevel,
                                           const KelChampionshipAnimalSpeedsSettings& settings, int minLevel,
                                           int maxEffectiveLevel);
};
