#pragma once
#include "engine/core/di_container.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimalSo.h"

class CatchMinigameAnimal;

// Makes the pet of a catch scene at its spawn point and fills the behaviour's references from
// the scene's container (by id) and from the scene (the unkeyed ones).
class CatchMinigameAnimalFactory : public engine::Component {
public:
    /// The scene's container.
    engine::DiContainer* sceneContainer = nullptr;
    /// The node bound as AnimalSpawnPoint.
    engine::GameObject* animalSpawnPoint = nullptr;

    /// The pet's body from the template, placed at the spawn point with the coat, and its behaviour;
    /// nullptr when the template makes nothing.
    CatchMinigameAnimal* Create(const KelAnimalSo::Template& modelTemplate, engine::MaterialPtr coat);
};
