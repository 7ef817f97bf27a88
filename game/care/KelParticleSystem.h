#pragma once
#include "engine/object.h"

// A particle effect of a template (hearts, crumbs). Only its playing state is
// kept; the look belongs to the renderer.
class KelParticleSystem : public engine::Component {
public:
    // Starts the effect from the beginning.
    void Play();
    // Stops emitting.
    void Stop();
    bool isPlaying() const { return playing_; }
    // How many times Play was called.
    int playCount() const { return playCount_; }

private:
    bool playing_ = false;
    int playCount_ = 0;
};
