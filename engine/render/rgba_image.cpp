/*
 * Packs float colours into 32-bit pixels, and sizes, fills and converts pictures made of them.
 */
#include "engine/render/rgba_image.h"

#include <algorithm>

namespace engine {

Rgba32 packRgba(Color c) {
    const auto channel = [](float v) {
        v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
        // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>(v * 255.f + 0.5f);
    };
    return makeRgba(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

void RgbaImage::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // assign clears the old pixels even when the size stays the same; pointers taken from row()
    // must not be kept across this.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0u);
}

void RgbaImage::fill(Rgba32 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

Texture2D RgbaImage::toTexture() const {
    Texture2D texture(width_, height_);
    std::vector<std::uint8_t>& data = texture.data();
    for (int y = 0; y < height_; ++y) {
        // Flips the picture: texture row 0 is the bottom, so it comes from the last picture row.
        const Rgba32* src = row(height_ - 1 - y);
        std::uint8_t* dst = data.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 3;
        for (int x = 0; x < width_; ++x) {
            dst[3 * x] = redOf(src[x]);
            dst[3 * x + 1] = greenOf(src[x]);
            dst[3 * x + 2] = blueOf(src[x]);
        }
    }
    return texture;
}

}  // namespace engine
