#pragma once

namespace engine {
class Collider;
}
class KelAnimalModel;

// The animal a course trigger was touched by: the animal model on the collider's object or one of its
// parents, or nullptr.
KelAnimalModel* KelChampionshipCourseAnimal(engine::Collider& other);
