/*
 * Swings a pipe away from the animal that touches it with a punch tween, then turns it back if it
 * did not end near its starting rotation. The time of the last bounce, kept in lastBounceTime,
 * holds off the next one.
 */
#include "game/agility/championship/KelChampionshipPipeShakeTrigger.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "game/agility/championship/KelChampionshipCourseAnimal.h"
#include "game/core/It.h"

void KelChampionshipPipeShakeTrigger::start() { startRotation = transform().rotation(); }

void KelChampionshipPipeShakeTrigger::onTriggerEnter(engine::Collider& other) {
    engine::Random& random = ItNamespace::It::rand();
    // The same random length serves as the tween's duration and as the wait since the last bounce,
    // so an entry 1.2 s after a bounce does nothing and one after 2.5 s always passes this test.
    const float duration = random.range(bounceDurationMin, bounceDurationMax);
    const float now = static_cast<float>(engine::Time::time());
    if (!(duration < now - lastBounceTime) || !KelChampionshipCourseAnimal(other)) return;
    lastBounceTime = now;
    ++bounces;
    engine::Vector3 direction = transform().position() - other.transform().position();
    direction.y = 0;
    const float force = random.range(bounceForceMin, bounceForceMax);
    const int vibrato = static_cast<int>(random.range(bounceVibratoMin, bounceVibratoMax));
    // An animal exactly above or below gives no direction to normalize, so the punch is zero.
    // Otherwise a push along +z with force 4.5 becomes a swing of 4.5 about x.
    const engine::Vector3 punch = direction.magnitude() < 0.00001f ? engine::Vector3{0, 0, 0} : direction.normalized() * force;
    engine::GameObject* self = &gameObject();
    engine::Tweens::kill(self);
    const engine::Vector3 startAngles = transform().localEulerAngles();
    // The punch swings the pipe about the axes across the push, then it rotates back if it has not settled.
    engine::Tweens::punch([self] { return self->transform().localEulerAngles(); },
                          [self](engine::Vector3 e) { self->transform().setLocalEulerAngles(e); },
                          {punch.z, 0.f, -punch.x}, duration, vibrato, 1.f)
        .setTarget(self)
        .onComplete([self, startAngles, this] {
            // The dot product of two equal unit rotations is 1, so a value this close means the
            // pipe has settled and needs no turn back.
            if (engine::Quaternion::dot(self->transform().rotation(), startRotation) > 0.999999f) return;
            engine::Tweens::kill(self);
            engine::Tweens::localRotate(*self, startAngles, 0.33f).setTarget(self);
        });
}
