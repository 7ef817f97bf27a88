/*
 * Turns a single asset into promotion data and emits it before Parse returns, so a listener has to
 * be connected beforehand.
 */
#include "game/services/vantor/CrossPromo/CrossPromoDataParser.h"

#include <optional>

#include "engine/render/png_codec.h"
#include "game/services/vantor/Logger.h"

namespace vantor::CrossPromo {

void CrossPromoDataParser::Parse(const Content::ContentAsset& asset) {
    switch (asset.Type) {
        case Config::ContentType::Video:
            OnFinishedParsing.emit(std::make_shared<CrossPromoData>(asset));
            return;
        case Config::ContentType::Image: {
            std::optional<engine::Texture2D> frame;
            if (asset.Bytes) frame = engine::decodePng(*asset.Bytes);
            // Covers both an asset without bytes and bytes that do not decode.
            if (!frame) {
                Utils::Logger::Error("Couldn't extract a texture from asset");
                OnFinishedParsing.emit(nullptr);
                return;
            }
            // Made only once the picture has decoded: the constructor may refill the stored
            // counter, and a broken image should leave that alone.
            auto data = std::make_shared<CrossPromoData>(asset);
            data->StaticFrame = std::make_shared<engine::Texture2D>(std::move(*frame));
            OnFinishedParsing.emit(std::move(data));
            return;
        }
        case Config::ContentType::Gif:
        case Config::ContentType::Unknown:
            return;
    }
}

}  // namespace vantor::CrossPromo
