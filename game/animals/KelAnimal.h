#pragma once
#include <string>

namespace engine {
class GameObject;
}

// One shelter animal.
class KelAnimal {
public:
    std::string AnimalID;
    std::string Name;
    // The animal's body in the scene, or nullptr.
    engine::GameObject* Body = nullptr;
};
