#pragma once
// Materials: a main colour, a texture name and named float and colour values.
// Renderers refer to materials through shared pointers, so one material can be
// shown by several renderers; `clone()` makes an independent copy.
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Material;
/// The second pattern layer of a coat, as named values: "_Pattern" is 0 (none),
/// 1 (spots), 2 (stripes) or 3 (patches), "_PatternColor" its colour (its alpha
/// the strength) and "_PatternScale" the size of a spot or stripe in world units.
inline constexpr const char* kPatternProperty = "_Pattern";
/// The colour of the pattern layer.
inline constexpr const char* kPatternColorProperty = "_PatternColor";
/// The size of the pattern's marks in world units (default 0.08).
inline constexpr const char* kPatternScaleProperty = "_PatternScale";
/// Where the pattern and the dirt spots are laid: 0 (default) on the world, for objects
/// that stay put; 1 on the mesh itself, so that they move with the object (a coat), the
/// stripes running across the mesh's z axis.
inline constexpr const char* kPatternSpaceProperty = "_PatternSpace";

/// The colour a slot holding a transparent material shows where its paintable
/// texture is painted (a wound's dark red when not set; a bandage sets its own).
inline constexpr const char* kPaintColorProperty = "_PaintColor";

/// A reference to a material that may be shared by several renderers.
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks: colour, texture and extra named values.
class Material {
public:
    /// An unnamed white material.
    Material() = default;
    /// A material with a name and a main colour.
    explicit Material(std::string name, Color color = Color::white)
        : name_(std::move(name)), color_(color) {}

    /// The material's name.
    const std::string& name() const { return name_; }
    /// Renames the material.
    void setName(const std::string& name) { name_ = name; }
    /// The main colour (white by default).
    Color color() const { return color_; }
    /// Sets the main colour.
    void setColor(Color color) { color_ = color; }
    /// Name of the main texture ("" for none).
    const std::string& textureName() const { return textureName_; }
    /// Sets the main texture by name.
    void setTextureName(const std::string& name) { textureName_ = name; }

    /// The colour texture drawn times the main colour (nullptr: none). Uploaded once
    /// when first drawn: show a changed picture by setting a new texture.
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    /// Sets the colour texture.
    void setTexture(std::shared_ptr<const Texture2D> texture) { texture_ = std::move(texture); }

    /// True when a float value of that name was set.
    bool hasFloat(const std::string& property) const { return floats_.count(property) > 0; }
    /// The float value of that name, or `fallback` when it was never set.
    float getFloat(const std::string& property, float fallback = 0.f) const;
    /// Sets a float value.
    void setFloat(const std::string& property, float value) { floats_[property] = value; }
    /// True when a colour value of that name was set.
    bool hasColor(const std::string& property) const { return colors_.count(property) > 0; }
    /// The colour value of that name, or `fallback` when it was never set.
    Color getColor(const std::string& property, Color fallback = Color::clear) const;
    /// Sets a colour value.
    void setColor(const std::string& property, Color value) { colors_[property] = value; }

    /// A new material with the same name, colour, texture and values; changing
    /// either afterwards leaves the other alone.
    MaterialPtr clone() const { return std::make_shared<Material>(*this); }
    /// A new material holding a copy of `material`.
    static MaterialPtr make(const Material& material) { return std::make_shared<Material>(material); }

private:
    std::string name_;
    Color color_ = Color::white;
    std::string textureName_;
    std::shared_ptr<const Texture2D> texture_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

}  // namespace engine
