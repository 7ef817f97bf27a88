/*
 * Climbs from the touched collider's object through its parents, so the animal model nearest to
 * the collider is returned.
 */
#include "game/agility/championship/KelChampionshipCourseAnimal.h"

#include "engine/physics/physics.h"
#include "game/animals/KelAnimalModel.h"

KelAnimalModel* KelChampionshipCourseAnimal(engine::Collider& other) {
    for (engine::GameObject* o = &other.gameObject(); o; o = o->parent())
        if (auto* model = o->getComponent<KelAnimalModel>()) return model;
    return nullptr;
}
