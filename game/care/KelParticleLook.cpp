/*
 * Draws an effect as a ring of reused mesh pieces. start finds the particle system on the same
 * object and creates the pieces hidden; update then derives each piece's visibility, position and
 * scale from one shared clock, so no piece keeps motion state of its own.
 */
#include "game/care/KelParticleLook.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "game/care/KelParticleSystem.h"
#include "game/core/KelGameManager.h"

using engine::Vector3;

void KelParticleLook::start() {
    system_ = gameObject().getComponent<KelParticleSystem>();
    // Without a mesh no piece is made, and the loop in update has nothing to do.
    if (!mesh) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* piece = engine::GameObject::create("Piece" + std::to_string(i), &gameObject());
        auto* r = piece->addComponent<engine::Renderer>();
        r->setMesh(mesh);
        r->setSharedMaterial(0, material);
        piece->setActive(false);
        pieces_.push_back(piece);
    }
}

void KelParticleLook::update() {
    const bool playing = system_ && system_->isPlaying();
    // Going back to zero while stopped makes the next play begin with piece 0 again.
    clock_ = playing ? clock_ + KelGameManager::DeltaTime : 0.f;
    // A lifetime of zero or less counts as one second, which keeps the fmod and the division below
    // valid.
    const float life = lifetime > 0.f ? lifetime : 1.f;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        engine::GameObject* piece = pieces_[i];
        // Each piece starts a share of a lifetime after the one before and then loops.
        const float offset = life * static_cast<float>(i) / static_cast<float>(pieces_.size());
        // With 6 pieces and a 0.8 s life, piece 3 appears at 0.4 s; at clock 1.3 it is 0.1 s into
        // its second round, so k is 0.125.
        const bool out = playing && clock_ >= offset;
        if (piece->activeSelf() != out) piece->setActive(out);
        if (!out) continue;
        const float t = std::fmod(clock_ - offset, life);
        const float k = t / life;
        // A fixed direction per piece, spread around the circle.
        const float a = static_cast<float>(i) * 2.39996f;
        const Vector3 side{std::cos(a), 0.f, std::sin(a)};
        Vector3 p;
        float scale = 1.f;
        switch (motion) {
            case Motion::Rise:
                p = side * (0.15f * k) + Vector3{0, speed * t, 0};
                scale = 1.f - 0.6f * k;
                break;
            case Motion::Spray:
                p = Vector3{side.x * 0.06f * k, side.z * 0.06f * k + -2.f * t * t, speed * t};
                break;
            case Motion::Burst:
                // At speed 0.6 a piece is back at its starting height after 0.24 s and then falls
                // below it.
                p = side * (speed * 0.5f * t) + Vector3{0, speed * t - 2.5f * t * t, 0};
                scale = 1.f - 0.5f * k;
                break;
        }
        piece->transform().setLocalPosition(p);
        piece->transform().setLocalScale({scale, scale, scale});
    }
}
