/*
 * Publishes the finish event when a course animal's collider enters, and leaves it to the scene
 * controller to decide whether the run is over.
 */
#include "game/agility/championship/KelChampionshipFinishLine.h"

#include "engine/core/messenger.h"
#include "game/agility/championship/KelChampionshipCourseAnimal.h"
#include "game/agility/championship/KelChampionshipSceneController.h"

void KelChampionshipFinishLine::onTriggerEnter(engine::Collider& other) {
    if (KelChampionshipCourseAnimal(other))
        engine::Messenger::global().publish(KelChampionshipSceneController::ChampionshipFinishLineEnterEvent{});
}
