#pragma once
// Small look-ups the care minigames share: the game manager's parts they call
// and the hint hand and template helpers.
#include <functional>

#include "engine/physics/locomotion.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/care/KelParticleSystem.h"
#include "game/care/KelTutorialAnimationController.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/core/KelGameManager.h"

namespace careparts {

inline KelGameManager* Manager() { return KelGameManager::instance.get(); }

inline KelAnimalModel* ModelOf(KelAnimal* animal) { return animal ? animal->MyModel.get() : nullptr; }

inline engine::AnimalLocomotion* LocomotionOf(KelAnimal* animal) {
    KelAnimalModel* model = ModelOf(animal);
    return model ? model->MyAnimalController() : nullptr;
}

inline float HeightOf(KelAnimal* animal) {
    engine::AnimalLocomotion* l = LocomotionOf(animal);
    return l ? l->height() : 0.f;
}

inline engine::Vector3 PositionOf(KelAnimal* animal) {
    KelAnimalModel* model = ModelOf(animal);
    return model ? model->transform().position() : engine::Vector3{0, 0, 0};
}

inline KelTutorialAnimationController* HandOf(KelUIStandartMinigameMenu* screen) {
    return screen ? screen->getComponent<KelTutorialAnimationController>() : nullptr;
}

// The finished hint at the screen's finish button.
inline void ShowFinishedHint(KelTutorialAnimationController* hand, KelUIStandartMinigameMenu* screen) {
    if (hand && screen) hand->PlayMinigameFinishedTutorialAnimation(screen->FinishButtonPosition());
}

// Instantiates a template at a position; nullptr without a template.
inline engine::GameObject* Spawn(const std::function<engine::GameObject*(engine::GameObject*)>& prefab,
                                 engine::Vector3 position) {
    if (!prefab) return nullptr;
    engine::GameObject* o = prefab(nullptr);
    if (o) o->transform().setPosition(position);
    return o;
}

// Instantiates an effect at a position and plays it.
inline engine::GameObject* SpawnEffect(const std::function<engine::GameObject*(engine::GameObject*)>& prefab,
                                       engine::Vector3 position) {
    engine::GameObject* o = Spawn(prefab, position);
    if (o)
        if (auto* p = o->getComponentInChildren<KelParticleSystem>()) p->Play();
    return o;
}

}  // namespace careparts
