#pragma once
#include <optional>
#include <vector>

#include "game/services/vantor/Config/Configuration.h"

namespace vantor::AdsNetworks {

// How a group of networks of one ad type picks the network to try next.
class IAdsShowBehaviour {
public:
    using AdsNetworkInfo = Config::AdsNetworkInfo;
    virtual ~IAdsShowBehaviour() = default;
    virtual void Initialize(const std::vector<AdsNetworkInfo>& networks) = 0;
    virtual void ReportNetworkSuccess(const AdsNetworkInfo& network) = 0;
    virtual void ReportNetworkFail(const AdsNetworkInfo& network) = 0;
    // The network to try next; none when the strategy has none to offer.
    virtual std::optional<AdsNetworkInfo> Next() = 0;
};

// Networks by weight, highest first; equal weights keep their configuration order.
std::vector<Config::AdsNetworkInfo> SortedByWeight(std::vector<Config::AdsNetworkInfo> networks);

}  // namespace vantor::AdsNetworks
