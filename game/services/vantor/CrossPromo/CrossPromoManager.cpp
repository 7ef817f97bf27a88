/*
 * Chooses one promotion video from the cached assets, counts its shows and retires videos once
 * their target was clicked. The counters live in the preferences through CrossPromoData, so
 * wrapping an asset again reaches the same counter.
 */
#include "game/services/vantor/CrossPromo/CrossPromoManager.h"

#include <cstring>

#include "engine/render/png_codec.h"
#include "game/services/vantor/ListExtensions.h"
#include "game/services/vantor/Logger.h"
#include "game/services/vantor/TimeUtils.h"

namespace vantor::CrossPromo {

void CrossPromoManager::FeedWithAssets(const std::vector<Content::ContentAsset>& assets) {
    std::vector<Content::ContentAsset> candidates;
    const std::int64_t now = Utils::TimeUtils::NowSeconds();
    for (const Content::ContentAsset& asset : assets) {
        // rfind with position 0 tests only the start of the id, so it works as a prefix check.
        if (asset.Type != Config::ContentType::Video || asset.Id.rfind(VideoPrefix, 0) != 0) continue;
        _assets.push_back(asset);
        // Wrapping comes before the counter is read, because it refills the counter of a new or
        // updated video.
        const CrossPromoData data(asset);
        // A ValidTo of 0 means no end; otherwise the video is out from that very second on.
        if (data.ShowCounter() > 0 && (asset.ValidTo == 0 || now < asset.ValidTo)) candidates.push_back(asset);
    }
    if (const std::optional<Content::ContentAsset> pick = Utils::ListExtensions::RandomItem(candidates)) {
        _currentPromoData = std::make_shared<CrossPromoData>(*pick);
        // The frame shares the rest of the id: "crosspromo_abc" looks for "crosspromostatic_abc".
        const std::string frameId = StaticFramePrefix + pick->Id.substr(std::strlen(VideoPrefix));
        for (const Content::ContentAsset& asset : assets) {
            if (asset.Id != frameId) continue;
            if (asset.Type == Config::ContentType::Image && asset.Bytes)
                if (std::optional<engine::Texture2D> frame = engine::decodePng(*asset.Bytes))
                    _currentPromoData->StaticFrame = std::make_shared<engine::Texture2D>(std::move(*frame));
            break;
        }
    }
    OnInitialized.emit();
}

std::shared_ptr<CrossPromoData> CrossPromoManager::GetPromoData() {
    if (!_currentPromoData) return nullptr;
    // The show is spent when the data is handed out, whether or not the caller displays it.
    _currentPromoData->ShowCounter(_currentPromoData->ShowCounter() - 1);
    return _currentPromoData;
}

void CrossPromoManager::CrossPromoAdClicked(const CrossPromoData* crossPromoData) {
    if (!crossPromoData) {
        Utils::Logger::Error("Cross Promo Data in CrossPromoAdClicked function is null");
        return;
    }
    // Different videos can lead to the same target, so the counter of each one is set to 0.
    for (const Content::ContentAsset& asset : _assets)
        if (asset.TargetUrl == crossPromoData->VideoAsset.TargetUrl) CrossPromoData(asset).ShowCounter(0);
}

}  // namespace vantor::CrossPromo
