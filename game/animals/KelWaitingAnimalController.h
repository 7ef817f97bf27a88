#pragma once
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/animals/KelWaitingAnimal.h"

// The queue of animals waiting for a free cage.
class KelWaitingAnimalController : public engine::Component {
public:
    bool AnimalsWaiting() const { return !queue.empty(); }
    KelWaitingAnimal* PeekWaitingAnimalQuee() { return queue.empty() ? nullptr : &queue.front(); }
    std::string GetWaitingAnimalSprite(int index) const { return "WaitingAnimal" + std::to_string(index); }
    std::vector<KelWaitingAnimal> queue;
};
