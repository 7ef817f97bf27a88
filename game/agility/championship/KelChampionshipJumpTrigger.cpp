/*
 * Turns a course animal's entry into a forced jump: it switches the locomotion's state, lifts the
 * body with a tween and publishes the jump event, which the scene controller answers with a sound.
 */
#include "game/agility/championship/KelChampionshipJumpTrigger.h"

#include "engine/core/messenger.h"
#include "engine/physics/locomotion.h"
#include "engine/scene/tween.h"
#include "game/agility/championship/KelChampionshipCourseAnimal.h"
#include "game/agility/championship/KelChampionshipSceneController.h"
#include "game/animals/KelAnimalModel.h"

void KelChampionshipJumpTrigger::onTriggerEnter(engine::Collider& other) {
    KelAnimalModel* model = KelChampionshipCourseAnimal(other);
    if (!model || !CaptureTrigger) return;
    if (engine::AnimalLocomotion* locomotion = model->MyAnimalController()) {
        locomotion->setState(0, false);
        locomotion->setActiveState(2);
    }
    // The jump itself: the body rises over the bars and lands again while it keeps running.
    engine::GameObject& object = model->gameObject();
    // An earlier jump is ended first so that its onKill sets the body down before the ground
    // height is read; otherwise a second jump would take a height in mid-air as its ground.
    engine::Tweens::kill(&object);
    const engine::Ref<engine::GameObject> body(&object);
    const float ground = object.transform().position().y;
    // Only y is written and x and z are read afresh, so the locomotion keeps carrying the body
    // forward.
    const auto lift = [body, ground](float height) {
        if (!body) return;
        engine::Vector3 p = body->transform().position();
        p.y = ground + height;
        body->transform().setPosition(p);
    };
    // The parabola is 0 at both ends and peaks halfway: at t = 0.5 it gives 4 x 1.2 x 0.25 = 1.2,
    // at t = 0.25 it gives 0.9.
    engine::Tweens::to([] { return 0.f; }, [lift](float t) { lift(4.f * JumpHeight * t * (1.f - t)); }, 1.f, JumpDuration)
        .setTarget(&object)
        .setEase(engine::Ease::Linear)
        .onKill([lift] { lift(0.f); });
    engine::Messenger::global().publish(KelChampionshipSceneController::ChampionshipAnimalJumpEvent{});
}
