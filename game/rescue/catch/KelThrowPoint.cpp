/*
 * Fades a ground marker through its material's alpha and tests whether a thrown snack lies within
 * the catch radius. SetVisible runs Init before it writes any alpha, because the authored value is
 * the target of every later show. The radius test does not depend on the marker being visible.
 */
#include "game/rescue/catch/KelThrowPoint.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/tween.h"
#include "game/rescue/catch/CatchMinigameSnack.h"

float KelThrowPoint::Alpha() const {
    const engine::Material* m = renderer ? renderer->sharedMaterial(0).get() : nullptr;
    return m ? m->color().a : 0.f;
}

void KelThrowPoint::SetAlpha(float alpha) {
    if (!renderer) return;
    engine::Material* m = renderer->material(0).get();
    if (!m) return;
    engine::Color c = m->color();
    c.a = std::clamp(alpha, 0.f, 1.f);
    m->setColor(c);
}

void KelThrowPoint::Init() {
    // Reading the alpha again after a hide would store 0, and the marker could not be shown any
    // more.
    if (init) return;
    init = true;
    initAlpha = Alpha();
}

void KelThrowPoint::SetVisible(bool value, bool animated) {
    Init();
    isVisible = value;
    const float target = value ? initAlpha : 0.f;
    if (!animated) {
        // A fade still running would overwrite the alpha set next.
        engine::Tweens::kill(this);
        SetAlpha(target);
        return;
    }
    // With an authored alpha of 0.6, showing runs from 0 to 0.6 and hiding from 0.6 to 0, even
    // when an earlier fade was halfway.
    SetAlpha(value ? 0.f : initAlpha);
    engine::Tweens::kill(this);
    engine::Tweens::to([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, target, 0.3f)
        .setTarget(this, lifeToken());
}

void KelThrowPoint::UpdateRenderer() {
    // The default radius of 0.5 gives a scale of 1.75 on x and y.
    if (renderer) renderer->transform().setLocalScale({3.5f * radius, 3.5f * radius, 0.f});
}

bool KelThrowPoint::IsSnackInRadius(const CatchMinigameSnack& snack, engine::GameObject*& target) const {
    target = nullptr;
    const auto overlapping = engine::Physics::overlapSphere(transform().position(), radius);
    if (snack.IsMultiple()) {
        // Colliders form the outer loop, so the target follows the order of the physics result,
        // not the order of the parts.
        for (engine::Collider* c : overlapping)
            for (engine::GameObject* part : snack.Parts())
                if (&c->gameObject() == part) {
                    target = part;
                    return true;
                }
        return false;
    }
    // Only the thrown snack counts: an older snack still lying in the radius is not this throw.
    for (engine::Collider* c : overlapping)
        if (c->gameObject().compareTag("Snack") && c->getComponentInParent<CatchMinigameSnack>(true) == &snack) {
            target = &c->gameObject();
            return true;
        }
    return false;
}
