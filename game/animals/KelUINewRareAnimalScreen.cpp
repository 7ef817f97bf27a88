/*
 * Shows a newly gained animal in one of two picture groups and animates light rays behind it.
 * SetUp chooses the group from the sprite index, remembers the animal and starts LightRays on the
 * chosen group's transform. The OK button opens the details of the remembered animal and
 * deactivates the screen, which also ends the ray loop at its next check.
 */
#include "game/animals/KelUINewRareAnimalScreen.h"

#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelWaitingAnimal.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {
void setActive(engine::GameObject* object, bool value) {
    if (object) object->setActive(value);
}
}  // namespace

void KelUINewRareAnimalScreen::SetUp(KelAnimal* animal, int spriteIndex) {
    currentAnimal = animal;
    engine::Transform* rays = nullptr;
    if (spriteIndex == KelWaitingAnimal::FromLuckySpin) {
        setActive(DefaultGroup, false);
        setActive(LuckySpinAnimalGroup, true);
        rays = LuckySpinLightRaysTransform;
    } else {
        setActive(DefaultGroup, true);
        setActive(LuckySpinAnimalGroup, false);
        KelGameManager* gm = KelGameManager::instance.get();
        if (AnimalPreview && gm && gm->waitingAnimalController)
            AnimalPreview->setSpriteName(gm->waitingAnimalController->GetWaitingAnimalSprite(spriteIndex));
        rays = LightRaysTransform;
    }
    // A second SetUp would otherwise leave the earlier ray loop running beside the new one.
    stopAllRoutines();
    if (rays) startRoutine(LightRays(&gameObject(), rays));
}

void KelUINewRareAnimalScreen::OnOkButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController && currentAnimal) gm->uiController->ShowAnimalDetailsMenu(currentAnimal->AnimalID);
    gameObject().setActive(false);
}

engine::Routine KelUINewRareAnimalScreen::LightRays(engine::GameObject* screen, engine::Transform* rays) {
    float scale = 1.f;
    float rotation = 0.f;
    bool growing = true;
    // Tested once a frame, so the screen has to be active when the loop first runs, or it ends
    // without a step.
    while (screen->activeInHierarchy()) {
        const float dt = KelGameManager::DeltaTime;
        scale += (growing ? 1.f : -1.f) * LightRayScalingRate * dt;
        rotation += LightRayRotationRate * dt;
        rays->setLocalScale({scale, scale, scale});
        rays->setLocalEulerAngles({0.f, 0.f, rotation});
        // The scale is not clamped, only its direction turns at the limits. From 1.0 at 0.5 a
        // second it reaches 1.2 after about 0.4 s, then needs about 0.8 s to shrink to 0.8.
        if (scale <= LightRayMinScale)
            growing = true;
        else if (scale >= LightRayMaxScale && growing)
            growing = false;
        co_await engine::nextFrame();
    }
}
