#pragma once
#include <memory>
#include <optional>
#include <stack>
#include <vector>

#include "game/services/vantor/AdsNetworks/IAdsShowBehaviour.h"
#include "game/services/vantor/Utils/RandomWeightedPicker.h"

namespace vantor::AdsNetworks {

// Each try draws a network in proportion to its weight ("show_type" 0 and unknown values).
class AdsShowBehaviourRandom : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<AdsNetworkInfo>& networks) override;
    void ReportNetworkSuccess(const AdsNetworkInfo&) override {}
    void ReportNetworkFail(const AdsNetworkInfo&) override {}
    std::optional<AdsNetworkInfo> Next() override;

private:
    std::vector<AdsNetworkInfo> _networks;
    std::unique_ptr<Utils::RandomWeightedPicker<AdsNetworkInfo>> _randomPicker;
};

}  // namespace vantor::AdsNetworks
