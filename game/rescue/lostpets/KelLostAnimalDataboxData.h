#pragma once
#include <string>

#include "engine/core/date_time.h"

// One poster as it is saved: an entry of table "LostAnimals" named by the poster's id.
struct KelLostAnimalDataboxData {
    static constexpr const char* tableId = "LostAnimals";

    // The poster's id as saved (the entry name).
    std::string Id;
    int InitialPosterType = 0;
    int PosterType = 0;
    int AnimalSpecies = 0;
    std::string AnimalName;
    std::string AnimalModel;
    int AnimalMaterialIndex = 0;
    int RewardCoins = 0;
    int RewardMoney = 0;
    engine::DateTime ExpiredDateTime;
    // Id of the catch scene.
    std::string CatchAnimalScene;
};
