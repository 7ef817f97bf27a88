#pragma once

namespace engine {
class GameObject;
}
class KelParticleSystem;

// Published once per wash when the hose is created.
struct WashHoseStartEvent {
    engine::GameObject* Hose = nullptr;
    KelParticleSystem* HoseParticles = nullptr;
};
