#pragma once
// Generated sprites: each sprite name the interface uses is drawn as a simple
// shape with colours, an optional symbol and an optional short label, as a
// description file says. Pictures are made once per name and pixel size.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rgba_image.h"

namespace engine {

class FontSet;

/// How one sprite looks.
struct SpriteStyle {
    /// Outline: "rect", "roundRect", "circle", "pill", "diamond", "star", "heart", "triangle" or "none".
    std::string shape = "roundRect";
    Color fill{0.9f, 0.88f, 0.84f, 1.f};  ///< colour at the top
    Color fill2{0.9f, 0.88f, 0.84f, 1.f}; ///< colour at the bottom (a vertical gradient)
    Color edge = Color::clear;            ///< border colour (clear: no border)
    float edgeWidth = 0.06f;              ///< border width as a share of the shorter side
    float radius = 0.22f;                 ///< corner radius of "roundRect" as a share of the shorter side
    /// A mark in the middle: "plus", "cross", "check", "arrowLeft", "arrowRight", "heart", "star",
    /// "paw", "dot", "drop", "bars", "padlock", "ring", "person" (a smiling head and shoulders, kept
    /// inside the shape) or "" for none.
    std::string symbol;
    Color symbolColor = Color::white;     ///< colour of the mark (the skin of "person")
    Color hairColor{0.36f, 0.25f, 0.2f, 1.f};  ///< hair of "person"
    Color shirtColor{0.26f, 0.63f, 0.28f, 1.f}; ///< clothes of "person"
    Color hatColor = Color::clear;        ///< cap of "person" (clear: none)
    float symbolScale = 0.6f;             ///< size of the mark as a share of the shorter side
    std::string label;                    ///< a short text drawn in the middle ("" for none)
    Color labelColor = Color::white;      ///< colour of the label
    float aspect = 1.f;                   ///< width over height, for images that keep their aspect

    /// True when the sprite is one flat colour over its whole rectangle.
    bool isFlat() const { return shape == "rect" && edge.a <= 0.f && symbol.empty() && label.empty() && fill == fill2; }
};

/// A picture with straight (not premultiplied) alpha, rows from the top.
struct SpriteBitmap {
    int width = 0;                ///< width in pixels
    int height = 0;               ///< height in pixels
    std::vector<Rgba32> pixels;   ///< width x height pixels
};

/// Sprite descriptions by name, and the pictures made from them.
///
/// A description file is JSON: {"default": STYLE, "sprites": {NAME: STYLE},
/// "rules": [{"prefix"|"suffix"|"contains": TEXT, ...STYLE}]}. A name is looked
/// up among "sprites" first, then the rules in order, then "default". A STYLE
/// holds any of SpriteStyle's fields by name; colours are "#RRGGBB" or "#RRGGBBAA".
class SpriteArt {
public:
    /// Sprites drawn in the built-in default style until descriptions are loaded.
    SpriteArt() = default;
    /// Reads descriptions from JSON text; false (and nothing changes) when it is not valid.
    bool load(const std::string& json, std::string* error = nullptr);
    /// The style for a sprite name (see the look-up order above).
    const SpriteStyle& style(const std::string& name) const;
    /// True when a name is described (among "sprites" or by a rule), not only drawn in the default style.
    bool describes(const std::string& name) const { return &style(name) != &default_; }
    /// The sprite at a pixel size (each at least 1, at most 4096), made once and kept;
    /// `font` draws labels (none: no labels).
    const SpriteBitmap& bitmap(const std::string& name, int width, int height, FontSet* font);
    /// Pictures made (not found in the cache) so far.
    std::uint64_t bitmapsMade() const { return made_; }
    /// Goes up by one whenever the kept pictures are let go (so copies made of them are stale).
    std::uint64_t generation() const { return generation_; }

private:
    struct Rule {
        enum class Kind { Prefix, Suffix, Contains } kind;
        std::string text;
        SpriteStyle style;
    };
    SpriteStyle default_;
    std::unordered_map<std::string, SpriteStyle> named_;
    std::vector<Rule> rules_;
    mutable std::unordered_map<std::string, const SpriteStyle*> lookups_;
    std::unordered_map<std::string, SpriteBitmap> cache_;
    std::size_t cachedPixels_ = 0;
    std::uint64_t made_ = 0;
    std::uint64_t generation_ = 0;
};

/// Draws a style into a new picture of the given size (each at least 1).
SpriteBitmap drawSprite(const SpriteStyle& style, int width, int height, FontSet* font);

/// Parses "#RRGGBB" or "#RRGGBBAA"; nullopt otherwise.
std::optional<Color> parseHexColor(const std::string& text);

}  // namespace engine
