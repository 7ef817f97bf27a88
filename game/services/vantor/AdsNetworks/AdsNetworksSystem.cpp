/*
 * Sorts the configured networks into one group per TypeId, gives each group its own show strategy,
 * and answers which network to try next. A request finds its group by number or name and passes to
 * the group's strategy; reports of success or failure take the same way by name, so a strategy can
 * let them steer its next answer. The groups and the two supported lists are built once, in the
 * constructor.
 */
#include "game/services/vantor/AdsNetworks/AdsNetworksSystem.h"

#include <algorithm>

#include "game/services/vantor/AdsNetworks/AdsShowBehaviourFactory.h"
#include "game/services/vantor/Logger.h"

namespace vantor::AdsNetworks {

using Utils::Logger;

// The strategy takes a whole record, so the name is looked up within this group first. The first
// match is reported and the search ends; a name the group doesn't have is ignored without a log
// line.
void AdsNetworksSystem::AdsNetworksGroup::ReportNetworkSuccess(const std::string& networkName) {
    for (const Config::AdsNetworkInfo& network : Networks)
        if (network.NetworkName == networkName) return _showBehaviour->ReportNetworkSuccess(network);
}

void AdsNetworksSystem::AdsNetworksGroup::ReportNetworkFail(const std::string& networkName) {
    for (const Config::AdsNetworkInfo& network : Networks)
        if (network.NetworkName == networkName) return _showBehaviour->ReportNetworkFail(network);
}

// Groups and supported networks keep the order of first appearance. For example, networks with
// (Id, TypeId) of (1, 0), (2, 0) and (1, 1) give two groups, with two networks and one, but just
// two supported networks, 1 and 2.
AdsNetworksSystem::AdsNetworksSystem(const std::vector<Config::AdsNetworkInfo>& networks) : _allNetworks(networks) {
    for (const Config::AdsNetworkInfo& network : networks) {
        auto group = std::find_if(_groups.begin(), _groups.end(),
                                  [&](const AdsNetworksGroup& g) { return g.TypeId == network.TypeId; });
        if (group == _groups.end()) {
            _groups.push_back({network.TypeId, network.TypeName, {}, AdsShowBehaviourFactory::Create(), {}});
            // push_back may move the groups and invalidate the iterator, so it is taken again
            // before use.
            group = std::prev(_groups.end());
        }
        group->Networks.push_back(network);
    }
    // Strategies start only after the grouping is complete, because Initialize works from the list
    // as it stands at that moment.
    for (AdsNetworksGroup& group : _groups) {
        group._showBehaviour->Initialize(group.Networks);
        for (const Config::AdsNetworkInfo& network : group.Networks)
            group.CachedNetworks.push_back({network.Id, network.NetworkName});
        _supportedAdsTypes.push_back({group.TypeId, group.TypeName});
    }
    for (const Config::AdsNetworkInfo& network : networks) {
        // A network that serves several ad types is listed once by Id, under the name it had
        // first.
        const bool listed = std::any_of(_supportedAdsNetworks.begin(), _supportedAdsNetworks.end(),
                                        [&](const SupportedAdsNetwork& n) { return n.NetworkId == network.Id; });
        if (!listed) _supportedAdsNetworks.push_back({network.Id, network.NetworkName});
    }
}

AdsNetworksSystem::SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(std::int32_t adTypeId) {
    for (AdsNetworksGroup& group : _groups) {
        if (group.TypeId != adTypeId) continue;
        if (const std::optional<Config::AdsNetworkInfo> network = group.Next())
            return {network->Id, network->NetworkName};
        // A TypeId has one group, so a known type with nothing to offer ends the search and shares
        // the log line and the {-1, ""} result of an unknown type.
        break;
    }
    Logger::Error("couldn't find ad type by id.");
    return {};
}

AdsNetworksSystem::SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(const std::string& adTypeName) {
    AdsNetworksGroup* group = GroupNamed(adTypeName);
    if (!group) {
        Logger::Error("couldn't find ad type by name: " + adTypeName);
        return {};
    }
    return NextAdNetworkForType(group->TypeId);
}

// The pointer leads into the group itself, so it must not outlive this system.
const std::vector<AdsNetworksSystem::SupportedAdsNetwork>* AdsNetworksSystem::GetSupportedAdsNetworksForType(
    const std::string& adTypeName) const {
    for (const AdsNetworksGroup& group : _groups)
        if (group.TypeName == adTypeName) return &group.CachedNetworks;
    Logger::Error("couldn't find ad type by name: " + adTypeName);
    return nullptr;
}

void AdsNetworksSystem::ReportAdNetworkSuccess(const std::string& adTypeName, const std::string& networkName) {
    if (AdsNetworksGroup* group = GroupNamed(adTypeName))
        group->ReportNetworkSuccess(networkName);
    else
        Logger::Error("couldn't find ad type by name: " + adTypeName);
}

void AdsNetworksSystem::ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName) {
    if (AdsNetworksGroup* group = GroupNamed(adTypeName))
        group->ReportNetworkFail(networkName);
    else
        Logger::Error("couldn't find ad type by name: " + adTypeName);
}

AdsNetworksSystem::AdsNetworksGroup* AdsNetworksSystem::GroupNamed(const std::string& adTypeName) {
    for (AdsNetworksGroup& group : _groups)
        if (group.TypeName == adTypeName) return &group;
    return nullptr;
}

}  // namespace vantor::AdsNetworks
