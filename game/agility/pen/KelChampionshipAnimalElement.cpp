/*
 * Fills a row from an animal's championship state and reports clicks on it. Render picks Train or
 * Choose once and derives the background, label and button from that choice; OnButtonClicked later
 * passes the stored state and animal to the registered callback. Image and text widgets that are
 * not set are skipped.
 */
#include "game/agility/pen/KelChampionshipAnimalElement.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"

void KelChampionshipAnimalElement::Render(KelAnimal* forAnimal) {
    animal = forAnimal;
    const KelAnimalChampionshipController* s =
        forAnimal && forAnimal->MyModel ? forAnimal->MyModel->MyChampionshipController : nullptr;
    if (!s) return;
    // The two first steps decide, not the level: an animal at 90 percent that has had no nutriment
    // still shows Train.
    state = s->IsReadyForChampionship() ? States::Choose : States::Train;
    const bool choose = state == States::Choose;
    if (backgroundImage) backgroundImage->setSpriteName(choose ? chooseStateBackgroundSprite : trainStateBackgroundSprite);
    KelGameManager* gm = KelGameManager::instance.get();
    if (speciesImage && gm && gm->SpeciesController)
        speciesImage->setSpriteName(gm->SpeciesController->GetSpeciesProperties(forAnimal->Species()).Icon);
    if (nameText) nameText->setText(forAnimal->Name());
    if (photoImage) photoImage->setTexture(forAnimal->MyTexture.texture());
    if (needsTrainingLabel) needsTrainingLabel->setActive(!choose);
    trainingLevel.Render(s->FirstNutrimentChecked, s->FirstTrainingChecked, s->TrainingLevel);
    if (buttonText) {
        buttonText->setText(engine::Localization::get(choose ? chooseLocalizationKey : trainLocalizationKey));
        buttonText->setColor(choose ? chooseStateButtonTextColor : trainStateButtonTextColor);
    }
}

void KelChampionshipAnimalElement::OnButtonClicked() {
    // The state is the one from the last Render, so progress made since then counts only after
    // another Render.
    if (onClicked && animal) onClicked(state, animal.get());
}
