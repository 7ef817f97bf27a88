#pragma once
#include <cstdint>

// The ids under which a catch scene's container holds its objects.
enum class CatchMinigameInjectables : std::int32_t {
    MinigameCamera = 0,      ///< the scene's camera
    AnimalSpawnPoint = 1,    ///< where the pet is placed
    AnimalHidingPoint = 2,   ///< where the pet hides
    AnimalEscapePoint = 3,   ///< where the pet runs off to
    AnimalWaitPoint = 4,     ///< where the pet waits between snacks
    SnackSpawnPoints = 5,    ///< the snack spawn nodes (a list)
    GoodJobPanel = 6,        ///< the object shown when the pet is caught
    PremiumShopElement = 7,  ///< the scene UI's premium-shop elements (one list of every binding)
};
