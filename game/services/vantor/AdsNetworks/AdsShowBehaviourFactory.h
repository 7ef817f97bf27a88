#pragma once
#include <memory>

#include "game/services/vantor/AdsNetworks/IAdsShowBehaviour.h"

namespace vantor::AdsNetworks {

// Makes the strategy that the metadata "show_type" names: 1 priority, 2
// priority with counts, 3 priority forced; anything else random.
struct AdsShowBehaviourFactory {
    static std::unique_ptr<IAdsShowBehaviour> Create();
};

}  // namespace vantor::AdsNetworks
