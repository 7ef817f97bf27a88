#pragma once
// Pictures in memory: RGBA frames as read back from the renderer, rows from the top.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// A colour packed into 32 bits: red in the lowest byte, then green, blue and
/// alpha, so that in memory the bytes read r, g, b, a.
using Rgba32 = std::uint32_t;

/// The colour rounded to 8 bits a channel, each clamped to [0, 1].
Rgba32 packRgba(Color c);
/// Red of a packed colour.
constexpr std::uint8_t redOf(Rgba32 p) { return static_cast<std::uint8_t>(p); }
/// Green of a packed colour.
constexpr std::uint8_t greenOf(Rgba32 p) { return static_cast<std::uint8_t>(p >> 8); }
/// Blue of a packed colour.
constexpr std::uint8_t blueOf(Rgba32 p) { return static_cast<std::uint8_t>(p >> 16); }
/// Alpha of a packed colour.
constexpr std::uint8_t alphaOf(Rgba32 p) { return static_cast<std::uint8_t>(p >> 24); }
/// Packs four 8-bit channels.
constexpr Rgba32 makeRgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return static_cast<Rgba32>(r) | static_cast<Rgba32>(g) << 8 | static_cast<Rgba32>(b) << 16 |
           static_cast<Rgba32>(a) << 24;
}

/// A picture of packed RGBA pixels, rows from the top down (the order windows
/// and PNG files use). Screen points count from the lower-left corner, so
/// screen row y is picture row height - 1 - y.
class RgbaImage {
public:
    /// An empty picture.
    RgbaImage() = default;
    /// A picture of that size (negative sizes are taken as 0), transparent black.
    RgbaImage(int width, int height) { resize(width, height); }

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// Changes the size; the pixels are cleared to transparent black.
    void resize(int width, int height);
    /// Sets every pixel.
    void fill(Rgba32 colour);
    /// The pixel at column x of row y (from the top); 0 outside.
    Rgba32 at(int x, int y) const { return inside(x, y) ? pixels_[index(x, y)] : 0u; }
    /// The pixel at screen point (x, y) from the lower-left corner; 0 outside.
    Rgba32 atScreen(int x, int y) const { return at(x, height_ - 1 - y); }
    /// Sets the pixel at column x of row y; ignored outside.
    void set(int x, int y, Rgba32 colour) {
        if (inside(x, y)) pixels_[index(x, y)] = colour;
    }
    /// True when (x, y) is a pixel of the picture.
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    /// The first pixel of row y (from the top); rows are `width` pixels apart.
    Rgba32* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    /// The first pixel of row y, read only.
    const Rgba32* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    /// Every pixel, row by row from the top.
    const std::vector<Rgba32>& pixels() const { return pixels_; }
    /// The picture as an RGB texture (alpha dropped; the texture's rows run from the bottom).
    Texture2D toTexture() const;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba32> pixels_;
};

}  // namespace engine
