#pragma once
#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "game/core/Species.h"

// One lost-pet poster: the pet, the reward for catching it, the catch scene and
// when the poster expires.
class KelLostAnimal {
public:
    // How the player opens the poster: for nothing, after a rewarded video, or for 50 gold coins.
    enum class PosterTypes : std::int32_t { Free = 0, Ad = 1, Premium = 2 };

    // Unique poster number; also the poster's save entry name.
    int ID = 0;
    // The type the poster was made with; never changes.
    PosterTypes InitialPosterType = PosterTypes::Free;
    // The current type.
    PosterTypes PosterType = PosterTypes::Free;
    Species AnimalSpecies = Species::Dog;
    std::string AnimalName;
    // Catalogue key of the pet's model and its coat number.
    std::string AnimalModel;
    int AnimalMaterialIndex = 0;
    // Gold coins and money paid on a catch.
    int RewardCoins = 0;
    int RewardMoney = 0;
    // The poster is removed once the current time is later than this.
    engine::DateTime ExpiredDateTime;
    // Id of the catch scene.
    std::string CatchAnimalScene;

    // Changes the current type alone.
    void SetPosterType(PosterTypes type) { PosterType = type; }
    // "Free", "Ad" or "Premium" (the number for any other value).
    static std::string PosterTypeName(PosterTypes type);
};
