#pragma once
// Textures held in memory: 8-bit red, green and blue per pixel. Pixel (0, 0) is
// the lower-left corner, as for screen points.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One pixel: red, green and blue from 0 to 255.
struct Rgb8 {
    std::uint8_t r = 0;  ///< red
    std::uint8_t g = 0;  ///< green
    std::uint8_t b = 0;  ///< blue

    /// The colour rounded to 8 bits per channel (each clamped to [0, 1]; alpha ignored).
    static Rgb8 fromColor(Color c);
    /// The pixel as an opaque colour.
    Color toColor() const { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }
    /// Same channels.
    friend bool operator==(Rgb8 a, Rgb8 b) = default;
};

/// A picture of width x height RGB pixels.
class Texture2D {
public:
    /// An empty texture (0 x 0).
    Texture2D() = default;
    /// A texture of that size (negative sizes are taken as 0) filled with `fill`.
    Texture2D(int width, int height, Color fill = Color::black);

    /// Width in pixels.
    int width() const { return width_; }
    /// Height in pixels.
    int height() const { return height_; }
    /// True when it has no pixels.
    bool empty() const { return width_ == 0 || height_ == 0; }
    /// The texture's name ("" by default).
    const std::string& name() const { return name_; }
    /// Renames the texture.
    void setName(const std::string& name) { name_ = name; }

    /// True when (x, y) is a pixel of the texture.
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    /// The pixel at (x, y); black outside the texture.
    Rgb8 getPixel32(int x, int y) const;
    /// Sets the pixel at (x, y); ignored outside the texture.
    void setPixel32(int x, int y, Rgb8 pixel);
    /// The pixel at (x, y) as a colour; opaque black outside the texture.
    Color getPixel(int x, int y) const { return getPixel32(x, y).toColor(); }
    /// Sets the pixel at (x, y) from a colour; ignored outside the texture.
    void setPixel(int x, int y, Color color) { setPixel32(x, y, Rgb8::fromColor(color)); }
    /// Sets every pixel.
    void fill(Color color);

    /// The pixels row by row from the bottom row up, 3 bytes (r, g, b) each.
    const std::vector<std::uint8_t>& data() const { return data_; }
    /// The pixels for writing, same layout; keep the size.
    std::vector<std::uint8_t>& data() { return data_; }

    /// Same size and pixels (names are not compared).
    friend bool operator==(const Texture2D& a, const Texture2D& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.data_ == b.data_;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    std::vector<std::uint8_t> data_;
};

}  // namespace engine
