#pragma once
#include "game/animals/AnimalEventType.h"

class KelAnimal;

// Published by the roster when an animal joins or leaves it.
struct KelAnimalEvent {
    AnimalEventType Type = AnimalEventType::AnimalAdded;
    KelAnimal* Animal = nullptr;

    explicit KelAnimalEvent(AnimalEventType type, KelAnimal* animal = nullptr) : Type(type), Animal(animal) {}

    // Type AnimalAdded, no animal.
    static const KelAnimalEvent Empty;
};

inline const KelAnimalEvent KelAnimalEvent::Empty{AnimalEventType::AnimalAdded};
