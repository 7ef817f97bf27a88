#pragma once

// How fast a model runs a championship course: each speed value of one locomotion speed record at the
// lowest training level and at the highest level that still helps. A catalogue entry holds one set for
// the walk and one for the trot.
struct KelChampionshipAnimalSpeedsSettings {
    float Vertical = 1.f, MaxVertical = 1.f;
    float Position = 2.f, MaxPosition = 4.f;
    float PositionA = 1.f, MaxPositionA = 1.f;
    float PositionL = 2.f, MaxPositionL = 2.f;
    float Rotation = 120.f, MaxRotation = 240.f;
    float RotationA = 1.f, MaxRotationA = 1.f;
    float RotationL = 2.f, MaxRotationL = 2.f;
    float Animator = 1.f, MaxAnimator = 1.4f;
    float AnimatorL = 2.f, MaxAnimatorL = 2.f;
    float StrafeSpeed = 1.f, MaxStrafeSpeed = 1.f;
    float StrafeSpeedL = 2.f, MaxStrafeSpeedL = 2.f;
};
