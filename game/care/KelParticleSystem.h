#pragma once
#include "engine/scene/object.h"

// A particle effect of a template (hearts, crumbs, splashes). Only its playing
// state is kept; the look belongs to the renderer.
class KelParticleSystem : public engine::Component {
public:
    // Seconds one play lasts; 0 plays until stopped.
    float duration = 0.f;
    // When a timed play ends: the effect's object is switched off, or destroyed.
    bool deactivateOnFinish = false;
    bool destroyOnFinish = false;

    // Starts the effect from the beginning.
    void Play();
    // Stops emitting.
    void Stop();
    bool isPlaying() const { return playing_; }

protected:
    void update() override;

private:
    bool playing_ = false;
    int playCount_ = 0;
    float playedFor_ = 0.f;
};
