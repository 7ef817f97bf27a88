/*
 * Lets a bar be knocked down once by a course animal and put back by a reset. The flag isDropped
 * links the two: it blocks further knocks until CustomReset clears it, and the obstacle reads it
 * when OnKnockOver is raised.
 */
#include "game/agility/championship/KelChampionshipKnockPipeTrigger.h"

#include "engine/scene/tween.h"
#include "game/agility/championship/KelChampionshipCourseAnimal.h"
#include "game/agility/championship/KelChampionshipSceneController.h"

void KelChampionshipKnockPipeTrigger::start() {
    startLocalPosition = transform().localPosition();
    started = true;
}

void KelChampionshipKnockPipeTrigger::onTriggerEnter(engine::Collider& other) {
    if (!isDropped && KelChampionshipCourseAnimal(other)) KnockOver();
}

void KelChampionshipKnockPipeTrigger::KnockOver() {
    // Set before the ray, so a bar with no ground under it still counts as dropped, though it
    // neither moves nor raises OnKnockOver.
    isDropped = true;
    const KelChampionshipSceneController* scene = KelChampionshipSceneController::Instance;
    engine::RaycastHit hit;
    const int ground = scene ? scene->GroundLayer() : engine::Physics::AllLayers;
    if (!engine::Physics::raycast(transform().position(), {0, -1, 0}, hit, 9999.f, ground, false)) return;
    engine::Tweens::kill(&gameObject());
    // One hop of 0.75 up and down onto the ground over 0.5 s.
    const engine::Vector3 from = transform().position();
    const engine::Vector3 to = hit.point;
    engine::GameObject* self = &gameObject();
    engine::Tweens::to([] { return 0.f; },
                       [self, from, to](float t) {
                           engine::Vector3 p = from + (to - from) * t;
                           // The hop adds 4 x 0.75 x 0.25 = 0.75 at t = 0.5 and nothing at the
                           // ends, so the bar lands exactly on the hit point.
                           p.y += 4.f * 0.75f * t * (1.f - t);
                           self->transform().setPosition(p);
                       },
                       1.f, 0.5f)
        .setTarget(self)
        .setEase(engine::Ease::Linear);
    // Raised as the fall begins, not when the bar lands.
    if (OnKnockOver) OnKnockOver();
}

void KelChampionshipKnockPipeTrigger::CustomReset() {
    isDropped = false;
    engine::Tweens::kill(&gameObject());
    // Before start has run the stored position is still zero, and restoring it would move the bar
    // to its parent's origin.
    if (started) transform().setLocalPosition(startLocalPosition);
}
