#pragma once

namespace engine {
class Rigidbody;
}

// Published once for every water droplet fired by a hose.
struct WashDropletHitEvent {
    engine::Rigidbody* Droplet = nullptr;
};
