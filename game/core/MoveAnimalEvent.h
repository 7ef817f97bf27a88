#pragma once

class KelAnimal;

// Published before an animal's body is moved to one of the shelter's points.
struct MoveAnimalEvent {
    KelAnimal* Animal = nullptr;
};
