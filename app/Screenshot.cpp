/*
 * Prepares the shared renderer once per renderer serial and saves its current frame as a PNG file.
 */
#include "app/Screenshot.h"

#include "engine/core/log.h"
#include "engine/render/png_codec.h"

engine::GlRenderer& SharedFrameRenderer() {
    static std::uint64_t prepared = 0;
    engine::GlRenderer& renderer = engine::GlRenderer::shared();
    if (prepared != renderer.serial()) {
        // Noted before loading, so a failed load is warned about once and not tried again until
        // the serial changes.
        prepared = renderer.serial();
        std::string error;
        if (!renderer.loadSpriteResource(&error)) engine::Log::warning("Sprites drawn plain: " + error);
        if (renderer.fonts().faceCount() == 0) engine::Log::warning("No font found: texts are drawn as boxes");
    }
    return renderer;
}

bool SaveScreenshot(const std::string& file, std::string& error) {
    // Needs a character before the ending: "a.png" passes, while ".png" and "a.PNG" are refused.
    if (file.size() < 5 || file.compare(file.size() - 4, 4, ".png") != 0) {
        error = "the file name must end in .png";
        return false;
    }
    engine::GlRenderer& renderer = SharedFrameRenderer();
    if (!renderer.available()) {
        error = "no pictures can be drawn: " + renderer.unavailableReason();
        return false;
    }
    const engine::RgbaImage& frame = renderer.render();
    return engine::savePng(file, frame.toTexture(), &error);
}
