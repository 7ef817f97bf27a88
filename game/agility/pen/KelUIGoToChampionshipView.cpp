/*
 * Keeps the contents of one entry confirmation in fields and draws everything from them. Both Show
 * overloads end in the private Render, and the buttons report through callbacks set from outside.
 * Show neither activates the object nor touches the callbacks, while Hide does deactivate it.
 */
#include "game/agility/pen/KelUIGoToChampionshipView.h"

#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"

void KelUIGoToChampionshipView::Show(const std::string& name, Species species, const std::string& sprite, int shownPrize,
                                     int shownCost, int level, bool nutriment, bool training) {
    animalName = name;
    animalSpecies = species;
    animalSprite = sprite;
    prize = shownPrize;
    cost = shownCost;
    trainingLevelPercent = level;
    firstNutrimentChecked = nutriment;
    firstTrainingChecked = training;
    Render();
}

// Passes the two step flags back in unchanged, so they hold what the last full Show set, or false
// before any; the bar's colour depends on them. A null animal leaves the view as it was.
void KelUIGoToChampionshipView::Show(KelAnimal* animal, int shownPrize, int shownCost, int level) {
    if (!animal) return;
    Show(animal->Name(), animal->Species(), "", shownPrize, shownCost, level, firstNutrimentChecked, firstTrainingChecked);
}

void KelUIGoToChampionshipView::Render() {
    if (animalNameText) animalNameText->setText(animalName);
    KelGameManager* gm = KelGameManager::instance.get();
    if (animalSpeciesIcon && gm && gm->SpeciesController)
        animalSpeciesIcon->setSpriteName(gm->SpeciesController->GetSpeciesProperties(animalSpecies).Icon);
    if (animalImage) animalImage->setSpriteName(animalSprite);
    for (engine::TextLabel* t : goldCoinsPrizeTexts)
        if (t) t->setText(std::to_string(prize));
    if (entryButtonCoinsCostText) entryButtonCoinsCostText->setText(std::to_string(cost));
    trainingBar.Render(firstNutrimentChecked, firstTrainingChecked, trainingLevelPercent);
}

void KelUIGoToChampionshipView::Hide() { gameObject().setActive(false); }

// Changes the stored fee and its label together, since Accept passes on the field. It has to
// follow Show, which overwrites both: Show with a cost of 50 and then this call makes Accept pass
// 0.
void KelUIGoToChampionshipView::SetFreePrice() {
    cost = 0;
    if (entryButtonCoinsCostText) entryButtonCoinsCostText->setText("0");
}

void KelUIGoToChampionshipView::OnLaterButtonClicked() {
    if (LaterButtonClicked) LaterButtonClicked();
}

void KelUIGoToChampionshipView::OnAcceptButtonClicked() {
    if (AcceptButtonClicked) AcceptButtonClicked(cost);
}
