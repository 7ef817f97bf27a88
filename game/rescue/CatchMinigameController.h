#pragma once
#include <vector>

#include "engine/scene/object.h"
#include "game/rescue/KelLostAnimal.h"

// The catch minigame. Until it is built, a poster asked to be shown is only
// recorded (and logged).
class CatchMinigameController : public engine::Component {
public:
    bool CatchMinigameEnabled() const { return catchMinigameEnabled; }
    bool CatchMinigameIsActive() const { return catchMinigameIsActive; }
    bool catchMinigameEnabled = true;
    bool catchMinigameIsActive = false;

    // One request to show a poster: the poster's id and the type it is shown with.
    struct PosterRequest {
        int lostAnimalId = 0;
        KelLostAnimal::PosterTypes posterType = KelLostAnimal::PosterTypes::Free;
    };
    // Shows the lost-pet poster paid with the given type (recorded: the poster view is not built yet).
    void ShowAnimalPoster(const KelLostAnimal& lostAnimal, KelLostAnimal::PosterTypes posterType);
    // The posters asked for, oldest first.
    std::vector<PosterRequest> posterRequests;
};
