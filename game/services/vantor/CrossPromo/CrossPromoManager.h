#pragma once
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "game/services/vantor/Content/ContentAsset.h"
#include "game/services/vantor/CrossPromo/CrossPromoData.h"

namespace vantor::CrossPromo {

// Picks, once per start, a promotion video that may still be shown.
class CrossPromoManager {
public:
    static constexpr const char* VideoPrefix = "crosspromo_";
    static constexpr const char* StaticFramePrefix = "crosspromostatic_";

    // Takes the promotion videos among `assets`, picks one with shows left and
    // still valid, attaches its still frame; raises OnInitialized in every case.
    void FeedWithAssets(const std::vector<Content::ContentAsset>& assets);
    bool Ready() const { return _currentPromoData != nullptr; }
    // The current promotion, counting one show; nullptr when there is none.
    std::shared_ptr<CrossPromoData> GetPromoData();
    // A click: no video with the same target is offered again.
    void CrossPromoAdClicked(const CrossPromoData* crossPromoData);

    engine::Signal<> OnInitialized;

private:
    std::shared_ptr<CrossPromoData> _currentPromoData;
    std::vector<Content::ContentAsset> _assets;
};

}  // namespace vantor::CrossPromo
