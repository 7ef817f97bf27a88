/*
 * Draws an animal's training state and turns the three buttons into the next step for that animal.
 * Render stores the animal and whether it is ready; the click handlers act on these stored values,
 * so Render has to run before they mean anything. The two green buttons depend on the level cap,
 * the yellow one on readiness.
 */
#include "game/agility/pen/KelUIChampionshipAnimalStatsGroup.h"

#include "engine/scene/tween.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/KelDinoTrainingController.h"
#include "game/agility/pen/AgilityPenUI.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

using namespace agility_pen_ui;

namespace {
// Gives null when the animal, its model or its championship state is missing, so callers need a
// single check.
KelAnimalChampionshipController* StateOf(KelAnimal* a) {
    return a && a->MyModel ? a->MyModel->MyChampionshipController : nullptr;
}
void SetInteractable(engine::GameObject* o, bool on) {
    if (auto* button = o ? o->getComponent<engine::Button>() : nullptr) button->setInteractable(on);
}
}  // namespace

void KelUIChampionshipAnimalStatsGroup::Render(KelAnimal* forAnimal) {
    animal = forAnimal;
    const KelAnimalChampionshipController* s = StateOf(forAnimal);
    if (!s) return;
    trainingBar.Render(s->FirstNutrimentChecked, s->FirstTrainingChecked, s->TrainingLevel);
    const KelChampionshipController* c = Championship();
    // The cap itself no longer counts as trainable: with a maximum of 100, level 99 enables both
    // buttons and 100 disables them. Without a championship controller there is no cap to compare
    // with and they stay enabled.
    const bool canTrain = !c || s->TrainingLevel < c->Settings().AnimalMaxTrainingLevel;
    SetGreenButton(nutrimentButton, canTrain, canTrain ? greenEnabled : greenDisabled);
    SetGreenButton(trainingButton, canTrain, canTrain ? greenEnabled : greenDisabled);

    // Kept for the click handler. Only the look of the start button changes here, not its
    // interactability, because a tap on the locked look must still arrive to point out the missing
    // steps.
    startTournamnetButtonEnabled = s->IsReadyForChampionship();
    const YellowStyle& y = startTournamnetButtonEnabled ? yellowEnabled : yellowDisabled;
    if (startTournamentButton.image) startTournamentButton.image->setSpriteName(y.sprite);
    if (startTournamentButton.text) startTournamentButton.text->setColor(y.textColor);
    if (startTournamentButton.icon) startTournamentButton.icon->setSpriteName(y.iconSprite);

    // The to-do list goes away for good once the animal has started any championship, whatever its
    // checks say.
    if (toDoListGroup) toDoListGroup->setActive(!s->StartedAnyChampionship());
    if (nutrimentCheck) nutrimentCheck->setActive(s->FirstNutrimentChecked);
    if (trainingCheck) trainingCheck->setActive(s->FirstTrainingChecked);
}

void KelUIChampionshipAnimalStatsGroup::SetGreenButton(const ButtonParts& b, bool enabled, const GreenStyle& style) {
    SetInteractable(b.button, enabled);
    if (b.image) b.image->setSpriteName(style.sprite);
    if (b.text) b.text->setColor(style.textColor);
    if (b.icon) b.icon->setColor(style.iconColor);
}

void KelUIChampionshipAnimalStatsGroup::OnNutrimentButtonClicked() {
    if (KelUIController* ui = Ui()) ui->ShowSelectNutrimentView(animal.get());
    Click();
}

void KelUIChampionshipAnimalStatsGroup::OnTrainingButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->dinoTrainingController) gm->dinoTrainingController->ShowGoToDinoTrainingView(animal.get());
    Click();
}

void KelUIChampionshipAnimalStatsGroup::OnStartTournamentButtonClicked() {
    if (startTournamnetButtonEnabled) {
        if (KelChampionshipController* c = Championship()) c->ShowGoToChampionshipView(animal.get());
    } else if (const KelAnimalChampionshipController* s = StateOf(animal.get())) {
        if (!s->FirstNutrimentChecked) Bump(nutrimentButton.button);
        if (!s->FirstTrainingChecked) Bump(trainingButton.button);
    }
    Click();
}

void KelUIChampionshipAnimalStatsGroup::Bump(engine::GameObject* button) {
    if (!button) return;
    // A quick second tap can catch the button in mid-punch. Ending that tween and resetting the
    // scale to 1 makes each punch start from the same size.
    engine::Tweens::kill(button);
    button->transform().setLocalScale({1.f, 1.f, 1.f});
    engine::Tweens::punchScale(*button, {0.05f, 0.05f, 0.05f}, 0.3f, 2, 1.f);
}
