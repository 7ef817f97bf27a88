/*
 * Moves a hand model to the spot the player strokes and hides it whenever no pet is known or the
 * pet is not eating. Two subscriptions, taken in start and dropped in onDestroy, drive it: the
 * spawn event supplies the pet, and each petting event places and shows the hand. The per-frame
 * update only hides, so the hand comes back with the next petting event.
 */
#include "game/rescue/catch/CatchMinigameHandController.h"

#include "engine/core/smooth_damp.h"
#include "game/rescue/catch/CatchMinigameAnimal.h"
#include "game/rescue/catch/CatchMinigameAnimalEvents.h"

namespace {
constexpr int IgnoreRaycastLayer = 2;
void SetLayer(engine::GameObject* o, int layer) {
    o->setLayer(layer);
    for (engine::GameObject* c : o->children()) SetLayer(c, layer);
}
}  // namespace

void CatchMinigameHandController::start() {
    if (HandTemplate) HandTrans = HandTemplate(&gameObject());
    if (HandTrans) {
        SetLayer(HandTrans, IgnoreRaycastLayer);
        HandTrans->setActive(false);
    }
    auto& bus = engine::Messenger::global();
    petting = bus.subscribe<CatchMinigameAnimalPettingEvent>([this](const CatchMinigameAnimalPettingEvent& e) {
        if (!HandTrans) return;
        HandTrans->setActive(true);
        HandTrans->transform().setRotation(engine::lookRotation(e.Raycast.normal));
        // The offset runs along the hand's own up axis, so the rotation has to be set first.
        HandTrans->transform().setPosition(e.Raycast.point + HandTrans->transform().up() * HandPositionOffset);
    });
    spawned = bus.subscribe<CatchMinigameAnimalSpawnedEvent>(
        [this](const CatchMinigameAnimalSpawnedEvent& e) { Animal = e.Animal; });
}

void CatchMinigameHandController::onDestroy() {
    petting.reset();
    spawned.reset();
}

void CatchMinigameHandController::update() {
    if (HandTrans && (!Animal || Animal->State != CatchMinigameAnimal::CatchAnimalState::EatingSnack)) HandTrans->setActive(false);
}
