#pragma once
// Materials: a main colour, a texture name and named float and colour values.
// Renderers refer to materials through shared pointers, so one material can be
// shown by several renderers; `clone()` makes an independent copy.
#include <map>
#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {

class Material;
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
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

}  // namespace engine
