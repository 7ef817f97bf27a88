/*
 * Shows one adoption candidate on a yes/no screen and carries out the answer. SetUp keeps a copy
 * of the candidate and fills the widgets; Yes later passes that copy on for removal, while No
 * leaves the candidate alone. Both answers hide this menu first, then No goes to the confirm menu
 * and Yes back to the adoption menu. Without a game manager or UI controller a click does nothing.
 */
#include "game/animals/KelUIRemoveCandidateMenu.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIMasterCanvas.h"

// Static and given its widgets as arguments, so another screen can pass its own; a null widget is
// skipped. Without a species controller the favourite icon and label keep what they showed before.
void KelUIRemoveCandidateMenu::FillCandidate(const KelAdoptionCandidate& candidate, engine::Image* portrait,
                                             engine::TextLabel* name, engine::TextLabel* age,
                                             engine::Image* favouriteIcon, engine::TextLabel* favouriteLabel) {
    if (portrait) portrait->setSpriteName(candidate.Portrait());
    if (name) {
        std::string text = engine::Localization::get("UI.NAME") + ": " + candidate.Name();
        if (candidate.WithFamily()) text.append(" ").append(engine::Localization::get("UI.WITHFAMILY"));
        name->setText(text);
    }
    if (age) age->setText(engine::Localization::get("UI.AGE") + ": " + std::to_string(candidate.Age()));
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->SpeciesController) {
        const SpeciesProperties& p = gm->SpeciesController->GetSpeciesProperties(candidate.FavouriteSpecies());
        if (favouriteIcon) favouriteIcon->setSpriteName(p.Icon);
        if (favouriteLabel) favouriteLabel->setText(p.LocalizedNamePlural());
    }
}

void KelUIRemoveCandidateMenu::SetUp(const KelAdoptionCandidate& candidate) {
    currentCandidate = candidate;
    FillCandidate(candidate, AdoptionCandidatePortrait, NameLabel, AgeLabel, FavouriteIcon, FavouriteLabel);
}

void KelUIRemoveCandidateMenu::OnNoButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->uiController) return;
    if (gm->uiController->masterCanvas) gm->uiController->masterCanvas->Hide("UI_RemoveCandidateMenu");
    gm->uiController->ShowAdoptionConfirmMenu();
}

void KelUIRemoveCandidateMenu::OnYesButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->uiController) return;
    // If SetUp has not run there is no stored candidate: nothing is removed, but the menu still
    // closes.
    if (gm->adoptionController && currentCandidate)
        gm->adoptionController->ConfirmRemoveCandidate(*currentCandidate, false, nullptr);
    if (gm->uiController->masterCanvas) gm->uiController->masterCanvas->Hide("UI_RemoveCandidateMenu");
    gm->uiController->ReturnToAdoptionMenu();
}
