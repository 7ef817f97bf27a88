#pragma once
#include <memory>
#include <optional>
#include <stack>
#include <vector>

#include "game/services/vantor/AdsNetworks/IAdsShowBehaviour.h"

namespace vantor::AdsNetworks {

// Cycles through the networks from the highest weight to the lowest ("show_type" 1).
class AdsShowBehaviourWeightIsPriority : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<AdsNetworkInfo>& networks) override;
    void ReportNetworkSuccess(const AdsNetworkInfo&) override {}
    void ReportNetworkFail(const AdsNetworkInfo&) override {}
    std::optional<AdsNetworkInfo> Next() override;

private:
    std::vector<AdsNetworkInfo> _networks;
    std::int32_t _currentIndex = 0;
};

}  // namespace vantor::AdsNetworks
