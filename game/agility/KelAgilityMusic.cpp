// Whether the audio controller plays the agility tracks lives with the agility scenes it asks about:
// a jump-runner training or a championship is on (the audio controller itself is in game/core).
#include "game/agility/KelChampionshipController.h"
#include "game/agility/jumprunner/KelDinoTrainingController.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"

bool KelAudioController::AgilityMusicWanted() const {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm) return false;
    if (gm->dinoTrainingController && gm->dinoTrainingController->IsDinoTrainingActive) return true;
    return gm->championshipController && gm->championshipController->IsChampionshipSceneActive();
}
