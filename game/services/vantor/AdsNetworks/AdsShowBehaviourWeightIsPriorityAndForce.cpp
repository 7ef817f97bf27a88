/*
 * Keeps the networks still to be tried on a stack, whose top is the current offer. Next only looks
 * at the top, so the same network returns until a failure pops it or a success rebuilds the stack.
 */
#include "game/services/vantor/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndForce.h"

namespace vantor::AdsNetworks {

void AdsShowBehaviourWeightIsPriorityAndForce::Initialize(const std::vector<Config::AdsNetworkInfo>& networks) {
    _networks = SortedByWeight(networks);
    _networksStacks = {};
}

void AdsShowBehaviourWeightIsPriorityAndForce::Refill() {
    _networksStacks = {};
    // Pushing from the highest weight down leaves the lowest on top: 5, 3, 1 offers 1 first.
    for (const Config::AdsNetworkInfo& network : _networks) _networksStacks.push(network);
}

std::optional<Config::AdsNetworkInfo> AdsShowBehaviourWeightIsPriorityAndForce::Next() {
    if (_networksStacks.empty()) Refill();
    // Still empty after a refill means the group has no networks.
    if (_networksStacks.empty()) return std::nullopt;
    return _networksStacks.top();
}

void AdsShowBehaviourWeightIsPriorityAndForce::ReportNetworkFail(const Config::AdsNetworkInfo&) {
    if (!_networksStacks.empty()) _networksStacks.pop();
    if (_networksStacks.empty()) Refill();
}

void AdsShowBehaviourWeightIsPriorityAndForce::ReportNetworkSuccess(const Config::AdsNetworkInfo&) { Refill(); }

}  // namespace vantor::AdsNetworks
