#pragma once
#include <memory>
#include <optional>
#include <stack>
#include <vector>

#include "game/services/vantor/AdsNetworks/IAdsShowBehaviour.h"

namespace vantor::AdsNetworks {

// Offers the lowest-weight network until it fails, then the next one up; a
// success or the last failure starts from the lowest again ("show_type" 3).
class AdsShowBehaviourWeightIsPriorityAndForce : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<AdsNetworkInfo>& networks) override;
    void ReportNetworkSuccess(const AdsNetworkInfo& network) override;
    void ReportNetworkFail(const AdsNetworkInfo& network) override;
    std::optional<AdsNetworkInfo> Next() override;

private:
    void Refill();
    std::vector<AdsNetworkInfo> _networks;
    std::stack<AdsNetworkInfo> _networksStacks;
};

}  // namespace vantor::AdsNetworks
