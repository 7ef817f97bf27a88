#include "app/Screenshot.h"

#include <memory>

#include "engine/log.h"
#include "engine/png_codec.h"

engine::FrameRenderer& SharedFrameRenderer() {
    static std::unique_ptr<engine::FrameRenderer> renderer;
    if (!renderer) {
        renderer = std::make_unique<engine::FrameRenderer>();
        std::string error;
        if (!renderer->loadSpriteResource(&error)) engine::Log::warning("Sprites drawn plain: " + error);
        if (renderer->fonts().faceCount() == 0) engine::Log::warning("No font found: texts are drawn as boxes");
    }
    return *renderer;
}

bool SaveScreenshot(const std::string& file, std::string& error) {
    if (file.size() < 5 || file.compare(file.size() - 4, 4, ".png") != 0) {
        error = "the file name must end in .png";
        return false;
    }
    const engine::RgbaImage& frame = SharedFrameRenderer().render();
    return engine::savePng(file, frame.toTexture(), &error);
}
