/*
 * Lets a cage take part in spawning droppings and manages the one it holds. On a spawn request, a
 * cage with an animal and no dropping offers itself through AddShit; SpawnShit then creates the
 * object and DropShit places it. From then on update shows it in first person only and removes it
 * once the animal is gone.
 */
#include "game/fpp/CageShitInteractable.h"

#include "engine/core/messenger.h"
#include "engine/scene/scene.h"
#include "game/animals/KelAnimal.h"
#include "game/fpp/CageShitSpawner.h"
#include "game/fpp/FPPToggle.h"
#include "game/shelter/KelCage.h"

KelAnimal* CageShitInteractable::Animal() const { return Cage ? Cage->Animal : nullptr; }

void CageShitInteractable::awake() {
    if (!FPP) FPP = FPPToggle::Find();
    if (!Cage && CageContainingElement) Cage = CageContainingElement->getComponent<KelCage>();
}

void CageShitInteractable::onEnable() {
    engine::Messenger::global().subscribe<CageShitSpawnRequest>(this, [this](const CageShitSpawnRequest& request) {
        if (Cage && Animal() && !HasShit()) request.AddShit(this);
    });
}

void CageShitInteractable::onDisable() { engine::Messenger::global().unsubscribeAll(this); }

void CageShitInteractable::SpawnShit(const std::function<engine::GameObject*(engine::GameObject*)>& prefab, float scale) {
    engine::GameObject* shit = prefab ? prefab(nullptr) : nullptr;
    // An empty prefab function or a null result still yields an object, so Shit is set either way.
    if (!shit) shit = engine::GameObject::create("Poop");
    Shit = shit;
    ShitScale = scale;
    DropShit();
}

void CageShitInteractable::DropShit() {
    engine::GameObject* shit = Shit.get();
    if (!shit) return;
    shit->setParent(nullptr);
    // Placed while it has no parent, when local scale equals world scale, and attached to this
    // object only afterwards.
    shit->transform().setRotation({});
    shit->transform().setPosition(transform().position());
    shit->transform().setLocalScale({ShitScale, ShitScale, ShitScale});
    shit->setParent(&gameObject(), true);
}

void CageShitInteractable::update() {
    // Tried again each frame until found, in case the cage component was not there at awake.
    if (!Cage && CageContainingElement) Cage = CageContainingElement->getComponent<KelCage>();
    engine::GameObject* shit = Shit.get();
    if (shit && !Animal()) {
        shit->setActive(false);
        engine::GameObject::destroy(shit);
        Shit = nullptr;
        // Cleared too, so the lines below don't touch the destroyed object and CanInteract becomes
        // false.
        shit = nullptr;
    }
    const bool active = FPP && FPP->IsFPPActive();
    if (shit) shit->setActive(active);
    CanInteract = active && shit;
}
