/*
 * Polls the database controller every frame and switches the notice only when its visibility
 * differs from whether saving is failing.
 */
#include "game/ui/KelUISaveFailedNotice.h"

#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"

void KelUISaveFailedNotice::update() {
    if (!Notice) return;
    KelGameManager* gm = KelGameManager::instance.get();
    const bool failing = gm && engine::alive(gm->databaseController) && gm->databaseController->SaveFailing();
    if (Notice->activeSelf() != failing) Notice->setActive(failing);
}
