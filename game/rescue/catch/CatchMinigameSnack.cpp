/*
 * Handles the model, spin and physics of one snack, whether a single piece or several parts.
 * Initialize comes first, because it records the rotation and part places that the reset methods
 * restore. In hand, update turns the model by the throw multiplier; once thrown, the physics body
 * does the turning. Parts get bodies of their own for the burst, and ResetParts removes these and
 * puts the parts back. StartHidingSnack shrinks the snack and then reports back.
 */
#include "game/rescue/catch/CatchMinigameSnack.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "game/rescue/catch/CatchTrajectoryLine.h"

float CatchMinigameSnack::Sign() { return engine::Random::global().value() > 0.5f ? 1.f : -1.f; }

void CatchMinigameSnack::Initialize() {
    // A world rotation, which ResetRotation writes back as such; the parts below are recorded in
    // local space, relative to their parents.
    initialRotation = renderer ? renderer->transform().rotation() : transform().rotation();
    body = engine::Ref<engine::Rigidbody>(getComponent<engine::Rigidbody>());
    line = getComponentInChildren<CatchTrajectoryLine>(true);
    if (body) body->setUseGravity(false);
    if (line) line->SetEnabled(false);
    initRenderersPositions.clear();
    initRenderersRotations.clear();
    for (engine::GameObject* part : renderers) {
        // Stored in the order of renderers, because ResetParts pairs places and parts by index.
        initRenderersPositions.push_back(part->transform().localPosition());
        initRenderersRotations.push_back(part->transform().localRotation());
    }
    renderersRigidbodies.clear();
    SetMainTrailEmitting(false);
    SetPartsTrailsEmitting(false);
}

void CatchMinigameSnack::SetMainTrailEmitting(bool on) {
    if (mainTrailRenderer) mainTrailRenderer->emitting = on;
}

void CatchMinigameSnack::SetPartsTrailsEmitting(bool on) {
    for (CatchSnackTrail* t : partsTrailRenderers)
        if (t) t->emitting = on;
}

void CatchMinigameSnack::update() {
    if (!doRotate || !renderer) return;
    // At speed 5 and multiplier 0.5 each axis turns 2.5 degrees per frame, in the direction of its
    // sign.
    const engine::Vector3 turn = rotateVector * (rotateSpeed * throwMultiplier);
    engine::Transform& t = renderer->transform();
    t.setLocalRotation(t.localRotation() * engine::Quaternion::fromEuler(turn));
}

void CatchMinigameSnack::StartRotate() {
    doRotate = true;
    rotateVector = {Sign(), Sign(), Sign()};
    // The model stays still until UpdateThrownPower sets a multiplier.
    throwMultiplier = 0.f;
}

void CatchMinigameSnack::StopRotation() {
    if (body) body->setAngularVelocity({0, 0, 0});
    doRotate = false;
}

void CatchMinigameSnack::ResetRotation() {
    StopRotation();
    (renderer ? renderer : &gameObject())->transform().setRotation(initialRotation);
}

void CatchMinigameSnack::AddRotationOnThrow(float power) {
    // Ends the in-hand spin, so that only the body's angular velocity turns the snack from here
    // on.
    StopRotation();
    rotateVector = {Sign(), Sign(), Sign()};
    // A power of 0.8 gives 4 on each axis, positive or negative.
    if (body) body->setAngularVelocity(rotateVector * (power * 5.f));
}

void CatchMinigameSnack::ResetRendererPosition() {
    if (renderer) renderer->transform().setLocalPosition({0, 0, 0});
}

void CatchMinigameSnack::AddRigidbody() {
    if (!body) body = engine::Ref<engine::Rigidbody>(gameObject().addComponent<engine::Rigidbody>());
}

void CatchMinigameSnack::RemoveRigidbody() {
    if (body) engine::Destroy(body.get());
    // Cleared at once, so a following AddRigidbody makes a new body instead of keeping the one
    // being destroyed.
    body = nullptr;
}

void CatchMinigameSnack::AddRigidbodiesToParts() {
    renderersRigidbodies.clear();
    for (engine::GameObject* part : renderers) {
        auto* b = part->addComponent<engine::Rigidbody>();
        b->setUseGravity(true);
        b->setDrag(0.1f);
        renderersRigidbodies.emplace_back(b);
    }
}

void CatchMinigameSnack::AddRandomForceToParts(float force) {
    for (auto& b : renderersRigidbodies) {
        // Signs are drawn per part, so a force of 2 sends each one up at 2 and sideways at plus or
        // minus 2 on x and z.
        const float x = Sign() * force, z = Sign() * force;
        if (b) b->setVelocity({x, force, z});
    }
}

void CatchMinigameSnack::SetUseGravityRigidbodies(bool value) {
    for (auto& b : renderersRigidbodies) {
        if (!b) continue;
        b->setUseGravity(value);
        // Switching gravity off also halts the part, which would otherwise drift on at its last
        // velocity.
        if (!value) {
            b->setVelocity({0, 0, 0});
            b->setAngularVelocity({0, 0, 0});
        }
    }
}

void CatchMinigameSnack::RemoveRigidbodiesFromParts() {
    for (auto& b : renderersRigidbodies)
        if (b) engine::Destroy(b.get());
    renderersRigidbodies.clear();
}

void CatchMinigameSnack::ResetParts() {
    // Has to precede the removal, which empties the list this call walks.
    SetUseGravityRigidbodies(false);
    RemoveRigidbodiesFromParts();
    // The second bound skips parts for which Initialize recorded no place.
    for (std::size_t i = 0; i < renderers.size() && i < initRenderersPositions.size(); ++i) {
        renderers[i]->transform().setLocalPosition(initRenderersPositions[i]);
        renderers[i]->transform().setLocalRotation(initRenderersRotations[i]);
    }
}

void CatchMinigameSnack::StartHidingSnack(float duration, std::function<void()> onComplete) {
    if (isMultiple) {
        for (auto& b : renderersRigidbodies)
            if (b) {
                // Physics lets go of the parts, so they stay where they are while they shrink.
                b->setUseGravity(false);
                b->setIsKinematic(true);
            }
        engine::Sequence s = engine::Tweens::sequence();
        for (engine::GameObject* part : renderers) {
            engine::Tweens::kill(part);
            // Every part is inserted at time 0, so they shrink together and onComplete runs once
            // for the whole sequence.
            s.insert(0.f, engine::Tweens::scale(*part, 0.25f, duration));
        }
        s.setTarget(this, lifeToken());
        if (onComplete) s.onComplete(std::move(onComplete));
        return;
    }
    // Drops tweens still running on the snack, which could work against the shrinking.
    engine::Tweens::kill(&gameObject());
    engine::Tween t = engine::Tweens::scale(gameObject(), 0.25f, duration);
    if (onComplete) t.onComplete(std::move(onComplete));
}
