#include "game/services/vantor/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndSpecified.h"

#include "game/services/vantor/Vantor.h"

namespace vantor::AdsNetworks {

void AdsShowBehaviourWeightIsPriorityAndSpecified::Initialize(const std::vector<Config::AdsNetworkInfo>& networks) {
    _networks = SortedByWeight(networks);
    _networksStacks = {};
    _currentNetworkLeft = 0;
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::TakeTopCount() {
    if (_networksStacks.empty()) return;  // an emptied stack leaves the count as it was
    const std::string& name = _networksStacks.top().NetworkName;
    _currentNetworkLeft = Vantor::HasMetadataKey(name) ? Vantor::GetMetadataValue(name, 0) : 1;
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::Refill() {
    _networksStacks = {};
    for (const Config::AdsNetworkInfo& network : _networks) _networksStacks.push(network);
    TakeTopCount();
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::PopTop() {
    if (!_networksStacks.empty()) _networksStacks.pop();
    TakeTopCount();
}

std::optional<Config::AdsNetworkInfo> AdsShowBehaviourWeightIsPriorityAndSpecified::Next() {
    // Every network is looked at once per cycle at most: a group whose counts
    // are all 0 or below has nothing to offer.
    for (std::size_t looked = 0; looked < 2 * _networks.size() + 2; ++looked) {
        if (_networksStacks.empty()) Refill();
        if (_networksStacks.empty()) return std::nullopt;
        if (_currentNetworkLeft < 1) {
            PopTop();
            continue;
        }
        --_currentNetworkLeft;
        return _networksStacks.top();
    }
    return std::nullopt;
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::ReportNetworkFail(const Config::AdsNetworkInfo&) {
    PopTop();
    if (_networksStacks.empty()) Refill();
}

}  // namespace vantor::AdsNetworks
