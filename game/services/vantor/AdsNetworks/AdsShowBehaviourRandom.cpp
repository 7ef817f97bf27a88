/*
 * Draws each network through a weighted picker built over the strategy's own copy of the list.
 */
#include "game/services/vantor/AdsNetworks/AdsShowBehaviourRandom.h"

namespace vantor::AdsNetworks {

void AdsShowBehaviourRandom::Initialize(const std::vector<Config::AdsNetworkInfo>& networks) {
    _networks = networks;
    _randomPicker = std::make_unique<Utils::RandomWeightedPicker<Config::AdsNetworkInfo>>(_networks);
}

std::optional<Config::AdsNetworkInfo> AdsShowBehaviourRandom::Next() {
    // The picker exists only after Initialize; before that there is nothing to offer.
    if (!_randomPicker) return std::nullopt;
    return _randomPicker->Next();
}

}  // namespace vantor::AdsNetworks
