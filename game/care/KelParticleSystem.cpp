#include "game/care/KelParticleSystem.h"

void KelParticleSystem::Play() {
    playing_ = true;
    ++playCount_;
}

void KelParticleSystem::Stop() { playing_ = false; }
