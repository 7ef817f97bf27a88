/*
 * Collects the bars below its object and keeps them inactive while a build is counted; a listed
 * bar that was inactive before the call is active afterwards.
 */
#include "game/agility/championship/KelChampionshipNavMeshHelper.h"

#include "game/agility/championship/KelChampionshipKnockPipeTrigger.h"

void KelChampionshipNavMeshHelper::BuildNavMesh() {
    for (KelChampionshipKnockPipeTrigger* pipe : knockPipeTriggers)
        if (pipe) pipe->gameObject().setActive(false);
    ++builds;
    for (KelChampionshipKnockPipeTrigger* pipe : knockPipeTriggers)
        if (pipe) pipe->gameObject().setActive(true);
}

void KelChampionshipNavMeshHelper::FindKnockPipeTriggers() {
    knockPipeTriggers = gameObject().getComponentsInChildren<KelChampionshipKnockPipeTrigger>(true);
}
