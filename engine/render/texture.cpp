/*
 * Keeps a picture in one byte array, row after row, three bytes per pixel. Colours pass through
 * one rounding step before they are stored, and access by coordinates checks the bounds first, so
 * a stray position never reaches the array.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t channel(float v) {
    if (!(v > 0.f)) return 0;  // also NaN
    if (v >= 1.f) return 255;
    // The checks above keep the product within a byte; 0.5 gives 127.5, which lround takes to 128.
    return static_cast<std::uint8_t>(std::lround(v * 255.f));
}

}  // namespace

Rgb8 Rgb8::fromColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b)}; }

Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    // One zero side empties both, so a 5 x 0 texture compares equal to a default one.
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    data_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
    this->fill(fill);
}

Rgb8 Texture2D::getPixel32(int x, int y) const {
    if (!inside(x, y)) return {};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
    return {data_[i], data_[i + 1], data_[i + 2]};
}

void Texture2D::setPixel32(int x, int y, Rgb8 pixel) {
    if (!inside(x, y)) return;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
    data_[i] = pixel.r;
    data_[i + 1] = pixel.g;
    data_[i + 2] = pixel.b;
}

void Texture2D::fill(Color color) {
    const Rgb8 p = Rgb8::fromColor(color);
    for (std::size_t i = 0; i + 2 < data_.size(); i += 3) {
        data_[i] = p.r;
        data_[i + 1] = p.g;
        data_[i + 2] = p.b;
    }
}

}  // namespace engine
