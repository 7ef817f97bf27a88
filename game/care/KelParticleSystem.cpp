/*
 * Tracks whether an effect plays and ends a timed play after its duration; destroyOnFinish wins
 * over deactivateOnFinish, and Stop applies neither.
 */
#include "game/care/KelParticleSystem.h"

#include "engine/core/time.h"

void KelParticleSystem::Play() {
    playing_ = true;
    playedFor_ = 0.f;
    ++playCount_;
}

void KelParticleSystem::Stop() { playing_ = false; }

void KelParticleSystem::update() {
    if (!playing_ || duration <= 0.f) return;
    playedFor_ += engine::Time::deltaTime();
    if (playedFor_ < duration) return;
    playing_ = false;
    if (destroyOnFinish)
        engine::Destroy(&gameObject());
    else if (deactivateOnFinish)
        gameObject().setActive(false);
}
