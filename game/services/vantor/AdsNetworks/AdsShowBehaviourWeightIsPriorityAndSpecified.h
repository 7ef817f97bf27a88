#pragma once
#include <memory>
#include <optional>
#include <stack>
#include <vector>

#include "game/services/vantor/AdsNetworks/IAdsShowBehaviour.h"

namespace vantor::AdsNetworks {

// Offers each network, from the lowest weight up, as many times in a row as the
// metadata count under its name says (1 without a count, 0 skips it) ("show_type" 2).
class AdsShowBehaviourWeightIsPriorityAndSpecified : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<AdsNetworkInfo>& networks) override;
    void ReportNetworkSuccess(const AdsNetworkInfo&) override {}
    void ReportNetworkFail(const AdsNetworkInfo& network) override;
    // None when no network has a count of at least 1.
    std::optional<AdsNetworkInfo> Next() override;

private:
    void Refill();
    void PopTop();
    void TakeTopCount();
    std::vector<AdsNetworkInfo> _networks;
    std::int32_t _currentNetworkLeft = 0;
    std::stack<AdsNetworkInfo> _networksStacks;
};

}  // namespace vantor::AdsNetworks
