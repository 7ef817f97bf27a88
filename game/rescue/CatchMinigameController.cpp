/*
 * Records poster requests by ID and type instead of by reference, so an entry stays valid after
 * its poster is removed.
 */
#include "game/rescue/CatchMinigameController.h"

#include <string>

#include "engine/core/log.h"

void CatchMinigameController::ShowAnimalPoster(const KelLostAnimal& lostAnimal, KelLostAnimal::PosterTypes posterType) {
    posterRequests.push_back({lostAnimal.ID, posterType});
    engine::Log::info("Screen not available yet: ShowAnimalPoster(" + std::to_string(lostAnimal.ID) + ", " +
                      KelLostAnimal::PosterTypeName(posterType) + ")");
}
