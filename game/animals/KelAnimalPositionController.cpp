/*
 * Teleports an animal's body between its cage and the places for health, washing, cleaning, fun
 * and photos. A move checks what it needs, publishes MoveAnimalEvent while the body is still at
 * its old place, then sets position and, except for photos, rotation; some moves can also switch
 * locomotion states. Facing is mostly derived from the yaw of the animal's cage. The controller
 * also holds one history preview model, which it destroys when the next one arrives.
 */
#include "game/animals/KelAnimalPositionController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/physics/locomotion.h"
#include "engine/physics/navigation.h"
#include "engine/physics/physics.h"
#include "game/animals/AnimalAnimationHelper.h"
#include "game/animals/KelAnimal.h"
#include "game/core/MoveAnimalEvent.h"
#include "game/services/vantor/ListExtensions.h"
#include "game/shelter/KelCage.h"

using engine::Vector3;

namespace {

std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

float CageYaw(const KelCage& cage) { return cage.transform().eulerAngles().y; }

}  // namespace

void KelAnimalPositionController::Publish(KelAnimal* animal) {
    engine::Messenger::global().publish(MoveAnimalEvent{animal});
}

// The transform is set after the agent, so the body's root ends on the exact point even when there
// is no agent.
void KelAnimalPositionController::Warp(KelAnimalModel* model, Vector3 point, bool includeInactive) {
    if (auto* agent = model->getComponentInChildren<engine::NavMeshAgent>(includeInactive)) agent->warp(point);
    model->transform().setPosition(point);
}

void KelAnimalPositionController::MoveAnimalToCage(KelAnimal* animal, bool setAnimationStates) {
    if (!animal || !animal->MyModel || !animal->MyCage) return;
    KelAnimalModel* model = animal->MyModel.get();
    KelCage* cage = animal->MyCage.get();
    // Interpolation smooths the drawn pose between physics steps, which would show a teleport as a
    // slide. It is not switched on again here.
    if (auto* body = model->MyRigidbody()) body->setInterpolation(engine::RigidbodyInterpolation::None);
    Publish(animal);
    model->transform().setPosition(cage->SpawnPosition);
    model->transform().setEulerAngles({0, CageYaw(*cage) + 90.f, 0});
    // Without animation states only the transform has moved by now; the navigation agent is warped
    // just in the block below.
    if (!setAnimationStates) return;
    try {
        Warp(model, cage->SpawnPosition);
        AnimalAnimationHelper::SetStandingStates(model->MyAnimalController());
    } catch (...) {
        // The body keeps its new place.
    }
}

void KelAnimalPositionController::MoveAnimalToHealthPoint(KelAnimal* animal, bool setAnimationStates) {
    if (!animal || !animal->MyModel || !HealthSpawnPoint) return;
    KelAnimalModel* model = animal->MyModel.get();
    Publish(animal);
    Vector3 point = HealthSpawnPoint->transform().position();
    // A rabbit lies 0.2 further along world x, whatever the rotation of the spawn point.
    if (animal->Species() == Species::Rabbit) point.x += 0.2f;
    Warp(model, point);
    model->transform().setEulerAngles(EulerHealthRotation);
    if (!setAnimationStates) return;
    if (auto* locomotion = model->MyAnimalController()) {
        locomotion->setState(AnimalAnimationHelper::LieDown, true);
        locomotion->setState(AnimalAnimationHelper::Idle, false);
    }
}

void KelAnimalPositionController::MoveAnimalToWashPoint(KelAnimal* animal, bool setAnimationStates) {
    if (!animal || !animal->MyModel || !WashSpawnPoint) return;
    KelAnimalModel* model = animal->MyModel.get();
    Publish(animal);
    Warp(model, WashSpawnPoint->transform().position(), true);
    float yaw = 0;
    if (KelCage* cage = animal->MyCage.get()) {
        const float cageYaw = CageYaw(*cage);
        // The body normally stands a quarter turn from its cage, but a cage yaw within 5 degrees
        // of 90 turns it the opposite way: 180 gives 270, while 92 gives 362, the same as 2.
        // Without a cage the yaw stays 0.
        yaw = std::fabs(cageYaw - 90.f) <= 5.f ? cageYaw + 270.f : cageYaw + 90.f;
        engine::Log::info("animal.MyCage.transform.rotation.eulerAngles.y: " + Number(cageYaw));
    }
    model->transform().setEulerAngles({0, yaw, 0});
    if (!setAnimationStates) return;
    if (auto* locomotion = model->MyAnimalController()) locomotion->setState(AnimalAnimationHelper::Locomotion, true);
}

void KelAnimalPositionController::MoveAnimalToCleanPoint(KelAnimal* animal) {
    if (!animal || !animal->MyModel || !animal->MyCage) return;
    KelAnimalModel* model = animal->MyModel.get();
    KelCage* cage = animal->MyCage.get();
    Publish(animal);
    const Vector3 clean = cage->CleanPosition();
    Warp(model, clean);
    const Vector3 anchor = cage->CameraAnchor ? cage->CameraAnchor->transform().position() : Vector3{};
    const Vector3 look = cage->transform().position() + anchor - clean;
    // A vector this short has no usable direction, so the body keeps the rotation it had.
    if (look.sqrMagnitude() < 1e-10f) return;
    const float horizontal = std::sqrt(look.x * look.x + look.z * look.z);
    // Yaw 0 looks along +z, and 57.2957795 turns radians into degrees: a look of (1, 0, 1) gives
    // yaw 45. Pitch is negated, so a target above gives a negative angle: (0, 1, 1) gives -45.
    const float yaw = std::atan2(look.x, look.z) * 57.2957795f;
    const float pitch = -std::atan2(look.y, horizontal) * 57.2957795f;
    model->transform().setEulerAngles({pitch, yaw, 0});
}

void KelAnimalPositionController::MoveAnimalToFunPoint(KelAnimal* animal, bool setAnimationStates) {
    if (!animal || !animal->MyModel || !FunSpawnPoint) return;
    KelAnimalModel* model = animal->MyModel.get();
    Publish(animal);
    Warp(model, FunSpawnPoint->transform().position());
    const float yaw = animal->MyCage ? CageYaw(*animal->MyCage) + 90.f : 0.f;
    model->transform().setEulerAngles({0, yaw, 0});
    if (!setAnimationStates) return;
    if (auto* locomotion = model->MyAnimalController()) {
        locomotion->setState(AnimalAnimationHelper::Sit, true);
        locomotion->setState(AnimalAnimationHelper::StateThree, true);
        locomotion->setState(AnimalAnimationHelper::Idle, false);
    }
}

void KelAnimalPositionController::MoveAnimalToPhotoPoint(KelAnimal* animal) {
    if (!animal || !animal->MyModel) return;
    Publish(animal);
    // Both checks are needed: the first covers no item being picked, the second a null entry in
    // the list. The event has gone out in either case.
    auto point = vantor::Utils::ListExtensions::RandomItem(PhotoSpawnPoints);
    if (point && *point) Warp(animal->MyModel.get(), (*point)->transform().position());
}

void KelAnimalPositionController::ForceAnimalRotation(KelAnimal* animal, Vector3 rotation) {
    if (!animal || !animal->MyModel) return;
    KelAnimalModel* model = animal->MyModel.get();
    Publish(animal);
    const engine::Quaternion target = engine::Quaternion::fromEuler(rotation);
    // Unit quaternions with a dot product this close to 1 differ by less than about 0.2 degrees,
    // so the AI and locomotion are not interrupted for nothing.
    if (engine::Quaternion::dot(model->transform().rotation(), target) > 0.999999f) return;
    engine::AnimalAI* ai = model->MyAIController();
    // Targets are dropped and the AI is paused before the turn so that steering does not work
    // against it. The AI is enabled again afterwards, even if it was off before, and has no target
    // then.
    if (ai) {
        ai->clearTarget();
        ai->dropTarget();
        ai->setAIEnabled(false);
    }
    if (auto* locomotion = model->MyAnimalController()) {
        locomotion->stop();
        locomotion->setState(AnimalAnimationHelper::Locomotion, false);
    }
    model->transform().setRotation(target);
    if (ai) ai->setAIEnabled(true);
}

// Gives the origin when no wash point is set, which callers cannot tell from a point placed there.
Vector3 KelAnimalPositionController::WashSpawnPointPosition() const {
    return WashSpawnPoint ? WashSpawnPoint->transform().position() : Vector3{};
}

void KelAnimalPositionController::FixAnimalVerticalPosition(engine::GameObject* model) {
    if (!model) return;
    Vector3 p = model->transform().position();
    engine::Log::info("Fixing " + model->name() + " with y = " + Number(p.y));
    // Only a body at or below the limit is lifted, to a height of 0.1; x and z stay as they are.
    if (p.y > animalOutOfBoundsYLimit) return;
    p.y = 0.1f;
    model->transform().setPosition(p);
    engine::Log::info("Y fixed to " + Number(p.y));
}

// Takes charge of the model, which is destroyed when the next preview is placed. The old preview
// goes first, so do not pass the model already on show; passing null just clears it.
void KelAnimalPositionController::PlacePreviewModelToHistoryPreviewLocation(engine::GameObject* model) {
    DestroyPreviewModel();
    previewModel = model;
    if (!model) return;
    model->transform().setPosition(HistoryPreviewPoint);
    model->transform().setEulerAngles(HistoryPreviewPointRotation);
    AnimalAnimationHelper::SetRestingStates(model->getComponent<engine::AnimalLocomotion>());
}

void KelAnimalPositionController::DestroyPreviewModel() {
    if (engine::GameObject* previous = previewModel.get()) engine::Destroy(previous);
    previewModel.reset();
}
