#pragma once
// The screen controller's own helpers, shared by its source files.
#include <stdexcept>
#include <string>

#include "game/core/KelGameManager.h"
#include "game/ui/KelUITopMenu.h"

namespace uisteps {
inline KelCameraController* cameras() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->cameraController : nullptr;
}
// A reference the scene must set; a missing one fails the step that needs it.
template <class T>
inline T& require(T* ref, const char* name) {
    if (!ref) throw std::runtime_error(std::string(name) + " is not set");
    return *ref;
}
inline KelAnimalController* roster() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->animalController : nullptr;
}
inline KelAnimalPositionController* positions() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->animalPositionController : nullptr;
}
inline KelTutorialController* tutorial() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->tutorialController : nullptr;
}
inline KelMinigameController* minigames() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->minigameController : nullptr;
}
inline KelCageCustomisationController* cageCustomisation() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->cageCustomisationController : nullptr;
}
inline KelAnimalPenCustomisationController* penCustomisation() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->penCustomizationController : nullptr;
}
// The missions and options buttons of the top menu, which screens over the shelter switch together.
inline void SetCornerButtonsActive(KelUITopMenu& top, bool active) {
    top.SetMissionsButtonActive(active);
    top.SetOptionsButtonActive(active);
}
}  // namespace uisteps
