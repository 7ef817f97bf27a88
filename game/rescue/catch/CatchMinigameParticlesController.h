#pragma once
#include "engine/core/messenger.h"
#include "engine/scene/object.h"

class CatchMinigameAnimal;
class KelParticleSystem;

// The happy effect while the pet eats, the sad one while it is angry, the finished one when caught.
class CatchMinigameParticlesController : public engine::Component {
public:
    KelParticleSystem* SadParticles = nullptr;
    KelParticleSystem* HappyParticles = nullptr;
    KelParticleSystem* FinishedParticles = nullptr;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    CatchMinigameAnimal* Animal = nullptr;
    engine::Subscription spawned;
};
