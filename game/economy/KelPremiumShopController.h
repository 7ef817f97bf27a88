#pragma once
#include "engine/object.h"

// Scene controller registered on the game manager; its behaviour comes with its feature.
class KelPremiumShopController : public engine::Component {
public:
    // Asks the store again for the purchases made earlier (the store comes with the shop).
    void RestorePurchases() { ++restoreRequests; }
    int restoreRequests = 0;
};
