#pragma once
#include <functional>

#include "engine/core/messenger.h"
#include "engine/scene/object.h"

class CatchMinigameAnimal;

// Shows a hand on the pet's fur where the player strokes it.
class CatchMinigameHandController : public engine::Component {
public:
    /// Makes the hand's model under the given parent.
    std::function<engine::GameObject*(engine::GameObject*)> HandTemplate;
    float HandPositionOffset = 0.08f;
    engine::GameObject* Hand() const { return HandTrans; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    CatchMinigameAnimal* Animal = nullptr;
    engine::GameObject* HandTrans = nullptr;
    engine::Subscription petting, spawned;
};

