/*
 * Ties one animal to a stand point in the pen and to a name label in the shelter menu. SetAnimal
 * records the animal and, on request, places it and creates the label; SetEmpty removes the label
 * and lets go of the animal. The pen and the menu are looked up through the game manager on each
 * use, and a step that lacks one of them is skipped.
 */
#include "game/agility/pen/KelAgilityPenSlot.h"

#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelUIAgilityPenAnimalNameLabel.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIShelterMenu.h"

namespace {
KelAgilityPenController* Pen() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->AgilityPenController : nullptr;
}
KelUIShelterMenu* Hud() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->uiController ? gm->uiController->shelterMenu : nullptr;
}
}  // namespace

void KelAgilityPenSlot::Setup() {
    if (KelAgilityPenController* pen = Pen()) point = pen->GetFreeMovePoint();
}

void KelAgilityPenSlot::SetAnimal(KelAnimal* newAnimal, bool update) {
    animal = newAnimal;
    if (newAnimal) newAnimal->SetInAgilityPenSlot(this);
    if (update) OnNewAnimalSet();
}

void KelAgilityPenSlot::OnNewAnimalSet() {
    ResetAnimalPositionAndRotation();
    CreateAnimalNameLabel();
}

void KelAgilityPenSlot::SetEmpty() {
    // The label goes first because the menu is asked to remove it by animal, so the animal must
    // still be set.
    DestroyAnimalNameLabel();
    animal = nullptr;
}

void KelAgilityPenSlot::ResetAnimalPositionAndRotation() {
    KelAnimal* a = animal.get();
    if (!a || !a->MyModel) return;
    // The stand point is fetched on first need, so Setup need not have run before; if none is to
    // be had, the animal stays where it is.
    if (!point) Setup();
    if (!point) return;
    engine::Transform& body = a->MyModel->gameObject().transform();
    body.setPosition(point->transform().position());
    body.setRotation(point->transform().rotation());
}

void KelAgilityPenSlot::CreateAnimalNameLabel() {
    KelUIShelterMenu* hud = Hud();
    if (!hud || !animal) return;
    KelAgilityPenController* pen = Pen();
    nameLabel = hud->RegisterAgilityPenAnimalNameLabel(animal.get(), [pen](KelAnimal* clicked) {
        if (pen) pen->OnAnimalNameLabelClicked(clicked);
    });
}

void KelAgilityPenSlot::DestroyAnimalNameLabel() {
    KelUIShelterMenu* hud = Hud();
    if (nameLabel && hud && hud->RemoveAgilityPenAnimalNameLabel(animal.get())) nameLabel = nullptr;
}

void KelAgilityPenSlot::UpdateAnimalName(const std::string& name) {
    if (nameLabel) nameLabel->UpdateName(name);
}
