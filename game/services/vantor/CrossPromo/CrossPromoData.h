#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "game/services/vantor/Content/ContentAsset.h"

namespace vantor::CrossPromo {

// One promotion video with its show counter and the timestamps the counter was
// last reset at, kept in the preferences under the video's id.
class CrossPromoData {
public:
    // Resets the stored counter to the video's limit when the video is newer
    // than what was stored, or nothing was stored.
    explicit CrossPromoData(Content::ContentAsset videoAsset);

    Content::ContentAsset VideoAsset;
    // The still frame; absent until set.
    std::shared_ptr<engine::Texture2D> StaticFrame;

    const std::string& PrefId() const { return VideoAsset.Id; }
    std::int32_t ShowCounter() const;
    void ShowCounter(std::int32_t value) const;
    std::int64_t FileTimestamp() const;
    std::int64_t MetaTimestamp() const;
};

}  // namespace vantor::CrossPromo
