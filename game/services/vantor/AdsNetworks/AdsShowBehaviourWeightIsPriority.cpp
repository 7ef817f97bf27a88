/*
 * Walks a list sorted by weight with an index that moves on at each request, whatever the outcome
 * of the show. Weights 5, 1, 3 are offered as 5, 3, 1, then 5 again.
 */
#include "game/services/vantor/AdsNetworks/AdsShowBehaviourWeightIsPriority.h"

#include <algorithm>

namespace vantor::AdsNetworks {

void AdsShowBehaviourWeightIsPriority::Initialize(const std::vector<Config::AdsNetworkInfo>& networks) {
    _networks = SortedByWeight(networks);
    _currentIndex = 0;
}

std::optional<Config::AdsNetworkInfo> AdsShowBehaviourWeightIsPriority::Next() {
    if (_networks.empty()) return std::nullopt;
    const auto count = static_cast<std::int32_t>(_networks.size());
    _currentIndex = std::clamp(_currentIndex, 0, count - 1);
    const Config::AdsNetworkInfo network = _networks[static_cast<std::size_t>(_currentIndex)];
    // Wrapping here keeps the index valid for the next call.
    if (++_currentIndex >= count) _currentIndex = 0;
    return network;
}

}  // namespace vantor::AdsNetworks
