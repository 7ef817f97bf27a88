#pragma once
#include "engine/core/routine.h"
#include "game/care/KelUIStandartMinigameMenu.h"

// The examine screen: the standard screen with a target reticle.
class KelUIExamineMinigameMenu : public KelUIStandartMinigameMenu {
public:
    engine::GameObject* TargetReticle = nullptr;  // set in the scene
    bool animateReticle = false;
    float baseScale = 1;

    void HideTargetReticle();
    // Shows the reticle at a screen point with the given scale.
    void ShowTargetReticle(float screenX, float screenY, float scale);
    void ShowFinishButton();

private:
    engine::Routine AnimateReticle();
};
