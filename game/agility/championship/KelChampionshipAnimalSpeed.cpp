/*
 * Turns a training level into one speed record by moving each setting from its base value toward
 * its Max value, all by the same weight.
 */
#include "game/agility/championship/KelChampionshipAnimalSpeed.h"

#include "game/animals/KelChampionshipAnimalSpeedsSettings.h"
#include "game/core/It.h"

// With levels from 10 to 50, level 30 gives 0.5; a level of 50 or more gives 1.
float KelChampionshipAnimalSpeed::TrainingWeight(int trainingLevel, int minLevel, int maxEffectiveLevel) {
    return ItNamespace::It::Map(static_cast<float>(trainingLevel), static_cast<float>(minLevel),
                                static_cast<float>(maxEffectiveLevel), 0.f, 1.f);
}

KelChampionshipAnimalSpeed KelChampionshipAnimalSpeed::Build(const std::string& name, int trainingLevel,
                                                             const KelChampionshipAnimalSpeedsSettings& s, int minLevel,
                                                             int maxEffectiveLevel) {
    const float t = TrainingWeight(trainingLevel, minLevel, maxEffectiveLevel);
    // A base of 2 and a max of 4 at t = 0.5 give 3. Since t stays within 0 and 1, the result never
    // leaves the span between the two settings.
    const auto lerp = [t](float base, float max) { return base + (max - base) * t; };
    KelChampionshipAnimalSpeed speed;
    speed.name = name;
    speed.Vertical = lerp(s.Vertical, s.MaxVertical);
    speed.Position = lerp(s.Position, s.MaxPosition);
    speed.PositionA = lerp(s.PositionA, s.MaxPositionA);
    speed.PositionL = lerp(s.PositionL, s.MaxPositionL);
    speed.Rotation = lerp(s.Rotation, s.MaxRotation);
    speed.RotationA = lerp(s.RotationA, s.MaxRotationA);
    speed.RotationL = lerp(s.RotationL, s.MaxRotationL);
    speed.Animator = lerp(s.Animator, s.MaxAnimator);
    speed.AnimatorL = lerp(s.AnimatorL, s.MaxAnimatorL);
    speed.StrafeSpeed = lerp(s.StrafeSpeed, s.MaxStrafeSpeed);
    speed.StrafeSpeedL = lerp(s.StrafeSpeedL, s.MaxStrafeSpeedL);
    return speed;
}
