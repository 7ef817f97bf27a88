/*
 * Keeps track of which animals live in the pen and where their bodies stand. The slot list is the
 * source of truth: membership checks, searches and the animal list all walk it in order. Viewing
 * an animal moves it to one point and the others to another, and ResetAnimalsPositions undoes that
 * through the slots. The advisor's flag and counter are saved through databaseLinking whenever
 * they change and come back through OnLoaded.
 */
#include "game/agility/pen/KelAgilityPenController.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/locomotion.h"
#include "engine/physics/navigation.h"
#include "game/agility/pen/KelAgilityPenControllerDatabaseLinking.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/AnimalAnimationHelper.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {
// Null while no manager exists, so callers check it before use.
KelGameManager* Manager() { return KelGameManager::instance.get(); }
}  // namespace

void KelAgilityPenController::start() {
    // A slot whose animal came back from the save before this frame already took its point.
    for (KelAgilityPenSlot* slot : slots)
        if (slot && !slot->Point()) slot->Setup();
}

bool KelAgilityPenController::MoveAnimalFromCageToEmptyAgilitySlot(KelAnimal* animal) {
    // Both failure cases are settled before anything changes, so a false result leaves the animal
    // and its cage as they were.
    KelAgilityPenSlot* slot = GetFirstEmptySlot();
    if (!slot || !animal) return false;
    KelGameManager* gm = Manager();
    // Runs while the slot is still empty and only for an animal that has a cage.
    if (animal->MyCage && gm && gm->animalController) gm->animalController->OnMovedAnimalToAgilityPen(animal, slot);
    // An animal rescued on the map came with the body the map made, which carries no agility state yet.
    if (KelAnimalModel* body = animal->MyModel.get(); body && !body->MyChampionshipController)
        body->SetupChampionshipController(animal, nullptr);
    // The championship state has to be in place by now, since the block below starts it over and
    // saves it.
    slot->SetAnimal(animal, true);
    if (KelAnimalModel* body = animal->MyModel.get()) {
        body->HideDirtTexture();
        body->HideWoundMaterial();
        if (KelAnimalChampionshipController* state = body->MyChampionshipController) {
            // Reset comes before save so that the stored state is the fresh one and not what the
            // animal carried before.
            state->ResetData();
            state->SaveData();
        }
    }
    // Raised last, so listeners already find the animal in its slot.
    if (NewAnimalInAgilityPen) NewAnimalInAgilityPen();
    return true;
}

bool KelAgilityPenController::TryMoveAnimalToAdoptionPointAndHideOtherAnimals(KelAnimal* animal) {
    if (!animal) return false;
    // Only an animal held by a slot may be viewed, because ResetAnimalsPositions can bring back
    // slot animals only.
    const auto held = std::find_if(slots.begin(), slots.end(),
                                   [animal](const KelAgilityPenSlot* s) { return s && s->Animal() == animal; });
    if (held == slots.end()) return false;
    PlaceAnimalOnAdoptionPoint(animal, true);
    // Emptied first so that switching the view directly from one animal to another leaves no stale
    // entries. With A and B in the pen, viewing A and then B ends with only A in the list.
    animalsNotOnAdoptionPoint.clear();
    for (KelAnimal* other : AnimalsInAgilityPen()) {
        if (other == animal) continue;
        PlaceAnimalOnHideAdoptionPoint(other);
        animalsNotOnAdoptionPoint.emplace_back(other);
    }
    animalOnAdoptionPoint = animal;
    return true;
}

void KelAgilityPenController::PlaceAnimalOnAdoptionPoint(KelAnimal* animal, bool setAnimationStates) {
    KelAnimalModel* body = animal ? animal->MyModel.get() : nullptr;
    if (!body || !animalAdoptionPoint) return;
    const engine::Vector3 at = animalAdoptionPoint->transform().position();
    // Only the point's heading: the body stands upright whatever the point's tilt.
    const float heading = animalAdoptionPoint->transform().rotation().toEuler().y;
    body->gameObject().transform().setPosition(at);
    body->gameObject().transform().setRotation(engine::Quaternion::fromEuler(0.f, heading, 0.f));
    // Without the flag just the body is moved; its agent and animation are left as they are.
    if (!setAnimationStates) return;
    // Moving the transform alone would leave the navigation agent at its old place, so it is
    // warped to the same spot.
    if (engine::AnimalAI* ai = body->MyAIController())
        if (engine::NavMeshAgent* agent = ai->agent()) agent->warp(at);
    AnimalAnimationHelper::SetStandingStates(body->MyAnimalController());
}

// All the animals put aside share this one point. Their heading, agent and animation are left
// alone.
void KelAgilityPenController::PlaceAnimalOnHideAdoptionPoint(KelAnimal* animal) {
    if (animal && animal->MyModel && otherAnimalPointWhileAdoption)
        animal->MyModel->gameObject().transform().setPosition(otherAnimalPointWhileAdoption->transform().position());
}

void KelAgilityPenController::ResetAnimalsPositions() {
    // Every slot is asked, not just the animals noted as moved, so calling this when nobody is
    // being viewed is allowed.
    for (KelAgilityPenSlot* slot : slots)
        if (slot) slot->ResetAnimalPositionAndRotation();
    animalOnAdoptionPoint = nullptr;
    animalsNotOnAdoptionPoint.clear();
}

void KelAgilityPenController::OnAnimalNameLabelClicked(KelAnimal* animal) {
    const bool held = animal && std::any_of(slots.begin(), slots.end(),
                                            [animal](const KelAgilityPenSlot* s) { return s && s->Animal() == animal; });
    if (!held) return;
    KelGameManager* gm = Manager();
    if (!gm || !gm->uiController) return;
    gm->uiController->HideShelterMenu();
    gm->uiController->ShowChampionshipAnimalDetails(animal);
    if (gm->audioController) gm->audioController->PlayUIClick();
}

// Returns a separate list, so callers may go through it while the slots themselves change.
std::vector<KelAnimal*> KelAgilityPenController::AnimalsInAgilityPen() const {
    std::vector<KelAnimal*> out;
    for (const KelAgilityPenSlot* slot : slots)
        if (slot && !slot->IsEmpty()) out.push_back(slot->Animal());
    return out;
}

KelAgilityPenSlot* KelAgilityPenController::GetFirstEmptySlot() const {
    for (KelAgilityPenSlot* slot : slots)
        if (slot && slot->IsEmpty()) return slot;
    return nullptr;
}

KelAgilityPenSlot* KelAgilityPenController::GetFirstNotEmptySlot() const {
    for (KelAgilityPenSlot* slot : slots)
        if (slot && !slot->IsEmpty()) return slot;
    return nullptr;
}

KelAgilityPenSlot* KelAgilityPenController::FindSlot(int id) const {
    for (KelAgilityPenSlot* slot : slots)
        if (slot && slot->Id() == id) return slot;
    return nullptr;
}

engine::GameObject* KelAgilityPenController::GetFreeMovePoint() const {
    std::vector<engine::GameObject*> free;
    for (engine::GameObject* point : movePoints) {
        const bool held = std::any_of(slots.begin(), slots.end(),
                                      [point](const KelAgilityPenSlot* s) { return s && s->Point() == point; });
        // A point counts as taken while any slot refers to it, including a slot that is asking for
        // a new one, so that slot never gets its current point again.
        if (point && !held) free.push_back(point);
    }
    if (free.empty()) return nullptr;
    // The index must stay below the size: with five points and three held, two are free and the
    // draw is 0 or 1. The empty case is handled above because no index would be valid.
    return free[static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(free.size())))];
}

void KelAgilityPenController::RegisterShowedTrainForAgility() {
    // The flag is set once and never cleared here, so repeated calls do not save again.
    if (ShowedFirstTrainForAgilityChampionshipOnMaxedAnimal) return;
    ShowedFirstTrainForAgilityChampionshipOnMaxedAnimal = true;
    Save();
}

void KelAgilityPenController::RegisterMaxedAnimalWhichCanParticipateInChampionship() {
    ++MaxedAnimalsCountWhichCanParticipateInChampionship;
    Save();
}

void KelAgilityPenController::Save() {
    // Without the save adapter the values change in memory only.
    if (databaseLinking)
        databaseLinking->Save(ShowedFirstTrainForAgilityChampionshipOnMaxedAnimal,
                              MaxedAnimalsCountWhichCanParticipateInChampionship);
}

// Writes the fields directly instead of using the Register methods, so loading neither counts up
// nor triggers a save.
void KelAgilityPenController::OnLoaded(bool showedFirstTrainForAgilityChampionshipOnMaxedAnimal,
                                       int maxedAnimalsCountWhichCanParticipateInChampionship) {
    ShowedFirstTrainForAgilityChampionshipOnMaxedAnimal = showedFirstTrainForAgilityChampionshipOnMaxedAnimal;
    MaxedAnimalsCountWhichCanParticipateInChampionship = maxedAnimalsCountWhichCanParticipateInChampionship;
}

void KelAgilityPenController::ClearAllSlots() {
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalController) return;
    // Loops over the copied list, because removing animals may empty slots on the way.
    for (KelAnimal* animal : AnimalsInAgilityPen()) gm->animalController->RemoveAnimal(animal);
}
