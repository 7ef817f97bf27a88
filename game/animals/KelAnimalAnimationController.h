#pragma once
#include <string>

// The petting head blend of one body. The animator parameter "PetBlend" is
// kept here: the blend value moves toward a new random target every 2 s while
// petting blending is on.
class KelAnimalAnimationController {
public:
    static constexpr const char* PetBlend = "PetBlend";

    bool blendPetting = false;
    float pettingHeadAnimChangeTime = 2.f;
    float currentPettingHeadAnimChangeTime = 0.f;
    float newTargetHeadBend = 0.f;

    KelAnimalAnimationController() = default;
    KelAnimalAnimationController(bool blend, float changeTime)
        : blendPetting(blend), pettingHeadAnimChangeTime(changeTime) {}

    // One frame of the head blend.
    void Update();
    void setBlendPettingStatus(bool status) { blendPetting = status; }

private:
    float petBlend_ = 0.f;
};
