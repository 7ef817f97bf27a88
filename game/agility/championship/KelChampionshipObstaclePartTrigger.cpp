#include "game/agility/championship/KelChampionshipObstaclePartTrigger.h"

#include "game/agility/championship/KelChampionshipCourseAnimal.h"

void KelChampionshipObstaclePartTrigger::CustomReset() {
    if (collider) collider->setEnabled(true);
}

void KelChampionshipObstaclePartTrigger::onTriggerEnter(engine::Collider& other) {
    // A part passed in this attempt has its volume off and counts no more.
    if (collider && !collider->enabled()) return;
    if (KelChampionshipCourseAnimal(other) && onEnter) onEnter(*this);
}

void KelChampionshipObstaclePartTrigger::onTriggerExit(engine::Collider& other) {
    if (KelChampionshipCourseAnimal(other) && onExit) onExit(*this);
}
