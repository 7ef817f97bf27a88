/*
 * Checks each frame whether the cage's cleaning task is active in first person, and creates or
 * destroys the broom to match. The broom is kept between frames and rebuilt only when it is
 * missing or the player's default changes.
 */
#include "game/fpp/CageBroomInteractable.h"

#include "engine/scene/scene.h"
#include "game/animals/KelAnimal.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelParticleSystem.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/FPPToggle.h"
#include "game/shelter/KelCage.h"

KelAnimal* CageBroomInteractable::Animal() const { return Cage ? Cage->Animal : nullptr; }

void CageBroomInteractable::awake() {
    if (!FPP) FPP = FPPToggle::Find();
    if (!Cage && CageContainingElement) Cage = CageContainingElement->getComponent<KelCage>();
}

void CageBroomInteractable::DestroyBroom() {
    if (auto* b = Broom.get()) engine::GameObject::destroy(b);
    Broom = nullptr;
}

void CageBroomInteractable::update() {
    KelAnimal* animal = Animal();
    CanInteract = FPP && FPP->IsFPPActive() && animal && animal->IsMinigameActive(StatType::Hygiene, MinigameType::Clean);
    if (!CanInteract) {
        DestroyBroom();
        return;
    }
    auto* gm = KelGameManager::instance.get();
    KelMinigameController* minigames = gm ? gm->minigameController : nullptr;
    const int index = minigames ? minigames->defaultBroom : 0;
    // Both conditions matter: a change of default from 0 to 2 replaces the broom, and a broom
    // destroyed earlier is rebuilt even though the index is the same.
    if (Broom && index == lastBroomIndex) return;
    DestroyBroom();
    lastBroomIndex = index;
    engine::GameObject* parent = BroomParent ? BroomParent : &gameObject();
    if (minigames && index >= 0 && index < static_cast<int>(minigames->CleanBrooms.size()) &&
        minigames->CleanBrooms[static_cast<std::size_t>(index)].ToolPrefab())
        Broom = minigames->CleanBrooms[static_cast<std::size_t>(index)].ToolPrefab()(parent);
    // Stands in when the index is out of range or no prefab gives an object.
    if (!Broom) Broom = engine::GameObject::create("Broom", parent);
    engine::GameObject* broom = Broom.get();
    broom->transform().setLocalPosition({});
    broom->transform().setLocalRotation({});
    // The broom is only on display here, so its particle effects are stopped.
    for (auto* p : broom->getComponentsInChildren<KelParticleSystem>(true)) p->Stop();
}
