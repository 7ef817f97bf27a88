/*
 * Fills the found-adopter window from a candidate and, on OK, hides it and returns to the adoption
 * menu; both steps go through the UI controller, so without one the window stays open.
 */
#include "game/animals/KelUICandidateFoundMenu.h"

#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAdoptionCandidate.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIMasterCanvas.h"

void KelUICandidateFoundMenu::SetUp(const KelAdoptionCandidate& candidate) {
    if (Portrait) Portrait->setSpriteName(candidate.Portrait());
    if (Name) Name->setText(candidate.Name());
}

void KelUICandidateFoundMenu::OnOkButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->uiController) return;
    if (gm->uiController->masterCanvas) gm->uiController->masterCanvas->Hide("UI_CandidateFoundMenu");
    gm->uiController->ReturnToAdoptionMenu();
}
