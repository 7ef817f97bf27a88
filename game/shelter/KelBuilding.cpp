/*
 * Hides the listed roofs while the tagged camera trigger stays inside the building's collider and
 * shows them again when it leaves, unless automatic hiding is off or FPP is active.
 */
#include "game/shelter/KelBuilding.h"

#include "game/core/KelGameManager.h"
#include "game/fpp/FPPToggle.h"
#include "game/ui/KelUIController.h"

void KelBuilding::start() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) FPP = gm->uiController->FPP;
}

void KelBuilding::KelChangeVisibilityOfAllRoofs(bool visible) {
    for (engine::GameObject* roof : roofsGameObjects)
        if (engine::alive(roof)) roof->setActive(visible);
}

bool KelBuilding::CameraMayHideRoofs(engine::Collider& other) const {
    if (!other.gameObject().compareTag(CameraTriggerTag)) return false;
    if (FPP && FPP->IsFPPActive()) return false;
    return allowCameraInteractions;
}

// Runs for as long as the overlap lasts, so the roofs hide again soon after
// allowCameraInteractions returns to true.
void KelBuilding::onTriggerStay(engine::Collider& other) {
    if (CameraMayHideRoofs(other)) KelChangeVisibilityOfAllRoofs(false);
}

void KelBuilding::onTriggerExit(engine::Collider& other) {
    if (CameraMayHideRoofs(other)) KelChangeVisibilityOfAllRoofs(true);
}
