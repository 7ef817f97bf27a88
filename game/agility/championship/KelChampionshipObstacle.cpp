/*
 * Follows one attempt at an obstacle: entering the whole volume arms the parts, passing a part
 * records its index, and the last part marks the obstacle as checked. Leaving earlier drops what
 * was recorded, so the parts must be passed within one stay. The scene controller sets
 * IsNextObstacle and moves the run and its rings on from the events published here.
 */
#include "game/agility/championship/KelChampionshipObstacle.h"

#include <algorithm>

#include "engine/core/messenger.h"
#include "game/agility/championship/KelChampionshipCourseAnimal.h"
#include "game/agility/championship/KelChampionshipJumpTrigger.h"
#include "game/agility/championship/KelChampionshipKnockPipeTrigger.h"
#include "game/agility/championship/KelChampionshipObstaclePartTrigger.h"
#include "game/agility/championship/KelChampionshipSceneController.h"

using Scene = KelChampionshipSceneController;

void KelChampionshipObstacle::onTriggerEnter(engine::Collider& other) {
    if (isChecked) return;
    // Any body sets the obstacle up; only the animal on the next obstacle starts an attempt.
    for (KelChampionshipObstaclePartTrigger* part : partTriggers) {
        if (!part) continue;
        // Volumes that OnPartEnter switched off in a failed attempt come on again here, at the
        // next entry, not when the animal leaves.
        part->CustomReset();
        part->onEnter = [this](KelChampionshipObstaclePartTrigger& p) { OnPartEnter(p); };
        part->onExit = nullptr;
    }
    attemptToChecked = false;
    if (isJumpType())
        for (KelChampionshipKnockPipeTrigger* pipe : knockPipeTriggers)
            if (pipe) pipe->OnKnockOver = [this] { OnPipeKnockedOver(); };
    if (IsNextObstacle && KelChampionshipCourseAnimal(other)) attemptToChecked = true;
}

void KelChampionshipObstacle::OnPartEnter(KelChampionshipObstaclePartTrigger& part) {
    if (isChecked || !attemptToChecked || !IsNextObstacle) return;
    // The place in partTriggers is the index that parts and ringPositions share: passing the third
    // part records 2 and takes ring 2 out of the unchecked ones.
    const auto at = std::find(partTriggers.begin(), partTriggers.end(), &part);
    if (at == partTriggers.end()) return;
    parts.push_back(static_cast<int>(at - partTriggers.begin()));
    // With its volume off a part cannot be recorded twice in an attempt, which the count below
    // relies on. The order is free: three parts passed as 0, 2, 1 also complete the obstacle.
    if (part.collider) part.collider->setEnabled(false);
    if (parts.size() >= partTriggers.size()) {
        // Set before the event, because the scene controller counts the checked obstacles when it
        // handles it.
        isChecked = true;
        engine::Messenger::global().publish(Scene::ChampionshipObstacleCheckedEvent{});
    } else if (ringPositions.size() > 1) {
        engine::Messenger::global().publish(Scene::ChampionshipObstaclePartCheckedEvent{GetUncheckedRingPositions()});
    }
}

void KelChampionshipObstacle::onTriggerExit(engine::Collider& other) {
    if (isChecked || !attemptToChecked || !IsNextObstacle || !KelChampionshipCourseAnimal(other)) return;
    attemptToChecked = false;
    // Cleared before the event is built, so that it carries the rings of the whole obstacle again.
    parts.clear();
    engine::Messenger::global().publish(Scene::ChampionshipObstacleExitedWithoutCheckEvent{GetUncheckedRingPositions()});
}

void KelChampionshipObstacle::OnPipeKnockedOver() {
    // An empty entry counts as down. Once no bar is left standing, the jump triggers stop
    // capturing and the animal runs through without a forced jump.
    const bool allDown = std::all_of(knockPipeTriggers.begin(), knockPipeTriggers.end(),
                                     [](const KelChampionshipKnockPipeTrigger* p) { return !p || p->IsDropped(); });
    if (!allDown) return;
    for (KelChampionshipJumpTrigger* jump : jumpTriggers)
        if (jump) jump->CaptureTrigger = false;
}

std::vector<KelChampionshipObstacle::RingPosition> KelChampionshipObstacle::GetUncheckedRingPositions() const {
    // A single ring stands for the whole obstacle and stays, whichever parts were passed.
    if (ringPositions.size() == 1) return ringPositions;
    std::vector<RingPosition> out;
    // With three rings and parts holding only 2, rings 0 and 1 are returned.
    for (std::size_t i = 0; i < ringPositions.size(); ++i)
        if (std::find(parts.begin(), parts.end(), static_cast<int>(i)) == parts.end()) out.push_back(ringPositions[i]);
    return out;
}

void KelChampionshipObstacle::CustomReset() {
    isChecked = false;
    IsNextObstacle = false;
    attemptToChecked = false;
    parts.clear();
    for (KelChampionshipObstaclePartTrigger* part : partTriggers)
        if (part) part->CustomReset();
    for (KelChampionshipJumpTrigger* jump : jumpTriggers)
        if (jump) jump->CustomReset();
    for (KelChampionshipKnockPipeTrigger* pipe : knockPipeTriggers)
        if (pipe) pipe->CustomReset();
}
