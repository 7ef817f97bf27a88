/*
 * Supplies the weight order that the priority strategies share, sorting a by-value copy so that
 * the caller's list keeps its configuration order.
 */
#include "game/services/vantor/AdsNetworks/IAdsShowBehaviour.h"

#include <algorithm>

namespace vantor::AdsNetworks {

std::vector<Config::AdsNetworkInfo> SortedByWeight(std::vector<Config::AdsNetworkInfo> networks) {
    std::stable_sort(networks.begin(), networks.end(),
                     [](const Config::AdsNetworkInfo& a, const Config::AdsNetworkInfo& b) { return a.Weight > b.Weight; });
    return networks;
}

}  // namespace vantor::AdsNetworks
