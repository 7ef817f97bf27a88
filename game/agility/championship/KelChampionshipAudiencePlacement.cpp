/*
 * Places a spectator on its seat by copying the seat's world position and rotation to it.
 */
#include "game/agility/championship/KelChampionshipAudiencePlacement.h"

#include "game/agility/championship/KelChampionshipAudience.h"

void KelChampionshipAudiencePlacement::SetAudience(KelChampionshipAudience& audience) {
    audience.transform().setPosition(T().position());
    audience.transform().setRotation(T().rotation());
}
