/*
 * Keeps a promotion video's remaining shows and last seen timestamps in the preferences, under
 * keys ending in the video's id. Making an object can therefore write to the preferences, and
 * objects made for the same id share one counter.
 */
#include "game/services/vantor/CrossPromo/CrossPromoData.h"

#include "engine/core/preferences.h"
#include "game/services/vantor/NumberText.h"

namespace vantor::CrossPromo {
namespace {

// Text that does not read as a whole number gives 0, which the constructor takes as nothing
// stored.
std::int64_t storedNumber(const std::string& key) {
    std::int64_t value = 0;
    std::string error;
    return Utils::NumberText::ToInt64(engine::Preferences::getString(key), value, error) ? value : 0;
}

}  // namespace

CrossPromoData::CrossPromoData(Content::ContentAsset videoAsset) : VideoAsset(std::move(videoAsset)) {
    const std::int64_t file = FileTimestamp(), meta = MetaTimestamp();
    // With 100 and 50 stored, an asset stamped 100 and 60 refills the counter, while one stamped
    // 100 and 50 leaves the shows already used up.
    if (VideoAsset.FileTimestamp > file || VideoAsset.MetaTimestamp > meta || file == 0 || meta == 0) {
        ShowCounter(VideoAsset.ShowLimit);
        engine::Preferences::setString("FileTimestamp_" + PrefId(), std::to_string(VideoAsset.FileTimestamp));
        engine::Preferences::setString("MetaTimestamp_" + PrefId(), std::to_string(VideoAsset.MetaTimestamp));
    }
}

std::int32_t CrossPromoData::ShowCounter() const { return engine::Preferences::getInt("ShowCounter_" + PrefId(), 0); }
void CrossPromoData::ShowCounter(std::int32_t value) const { engine::Preferences::setInt("ShowCounter_" + PrefId(), value); }
std::int64_t CrossPromoData::FileTimestamp() const { return storedNumber("FileTimestamp_" + PrefId()); }
std::int64_t CrossPromoData::MetaTimestamp() const { return storedNumber("MetaTimestamp_" + PrefId()); }

}  // namespace vantor::CrossPromo
