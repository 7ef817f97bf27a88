#pragma once
// Interface graphics: the base with colour and raycast flag, images and text
// labels. Nothing is drawn; the values are kept for the game and its tests.
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {
class Texture2D;
}

namespace engine {

class Canvas;
class RectTransform;

/// Something shown on a canvas: a colour and whether it takes touches. Its
/// area is the RectTransform on the same object (none: never hit).
class Graphic : public Component {
public:
    /// Tint colour (default white).
    Color color() const { return color_; }
    /// Sets the tint colour.
    void setColor(Color c) { color_ = c; }
    /// The colour's alpha.
    float alpha() const { return color_.a; }
    /// Sets the colour's alpha.
    void setAlpha(float a) { color_.a = a; }
    /// Alpha times the alphas of the canvas groups above.
    float effectiveAlpha() const;
    /// Whether it takes touches (default true; text labels default to false).
    bool raycastTarget() const { return raycastTarget_; }
    /// Sets whether it takes touches.
    void setRaycastTarget(bool value) { raycastTarget_ = value; }
    /// The rectangle on the same object, or nullptr.
    RectTransform* rectTransform() const;
    /// The nearest canvas at or above the object, or nullptr.
    Canvas* canvas() const;

protected:
    /// A graphic that takes touches unless `raycastTarget` is false.
    explicit Graphic(bool raycastTarget = true) : raycastTarget_(raycastTarget) {}

private:
    Color color_ = Color::white;
    bool raycastTarget_;
};

/// How an Image fills its rectangle.
enum class ImageType {
    Simple,  ///< the sprite stretched over the rectangle
    Sliced,  ///< nine-slice: corners kept, edges and middle stretched
    Filled,  ///< only a part shown, by fill method and amount
};

/// Which part of a Filled image shows.
enum class FillMethod {
    Horizontal,  ///< from one side to the other
    Vertical,    ///< from bottom to top or top to bottom
    Radial90,    ///< a quarter circle around a corner
    Radial180,   ///< a half circle around an edge
    Radial360,   ///< a full circle around the middle
};

/// A sprite on a rectangle, by sprite name.
class Image : public Graphic {
public:
    /// Name of the shown sprite ("" for none).
    const std::string& spriteName() const { return spriteName_; }
    /// Sets the shown sprite by name.
    void setSpriteName(const std::string& name) { spriteName_ = name; }
    /// A texture shown instead of the sprite (a rendered picture); nullptr when none
    /// is set or the texture was let go since.
    std::shared_ptr<const Texture2D> texture() const { return texture_.lock(); }
    /// Shows `texture` instead of the sprite. The image does not keep the texture
    /// alive: once its owner lets it go, nothing is shown.
    void setTexture(const std::shared_ptr<const Texture2D>& texture) { texture_ = texture; }
    /// How the sprite fills the rectangle (default Simple).
    ImageType imageType() const { return imageType_; }
    /// Sets how the sprite fills the rectangle.
    void setImageType(ImageType type) { imageType_ = type; }
    /// Part shown of a Filled image, 0 to 1 (default 1).
    float fillAmount() const { return fillAmount_; }
    /// Sets the part shown, clamped to [0, 1].
    void setFillAmount(float amount);
    /// Fill method of a Filled image (default Radial360).
    FillMethod fillMethod() const { return fillMethod_; }
    /// Sets the fill method.
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    /// Side, corner or edge the fill starts from (0 = left, bottom or first corner; default 0).
    int fillOrigin() const { return fillOrigin_; }
    /// Sets where the fill starts.
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    /// Whether a radial fill runs clockwise (default true).
    bool fillClockwise() const { return fillClockwise_; }
    /// Sets the radial fill direction.
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    /// Whether the sprite keeps its aspect ratio inside the rectangle (default false).
    bool preserveAspect() const { return preserveAspect_; }
    /// Sets whether the sprite keeps its aspect ratio.
    void setPreserveAspect(bool value) { preserveAspect_ = value; }

    /// Sets a float value of the image's material.
    void setMaterialFloat(const std::string& name, float value) { materialFloats_[name] = value; }
    /// A float value of the material, or `fallback` when never set.
    float materialFloat(const std::string& name, float fallback = 0.f) const;
    /// True when the material value was set.
    bool hasMaterialFloat(const std::string& name) const { return materialFloats_.count(name) != 0; }
    /// Every material value set, by name.
    const std::map<std::string, float>& materialFloats() const { return materialFloats_; }

private:
    std::string spriteName_;
    std::weak_ptr<const Texture2D> texture_;
    ImageType imageType_ = ImageType::Simple;
    float fillAmount_ = 1.f;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    std::map<std::string, float> materialFloats_;
};

/// Placement of text inside its rectangle.
enum class TextAlignment {
    TopLeft,       ///< top edge, left
    Top,           ///< top edge, centred
    TopRight,      ///< top edge, right
    Left,          ///< middle, left
    Center,        ///< middle, centred
    Right,         ///< middle, right
    BottomLeft,    ///< bottom edge, left
    Bottom,        ///< bottom edge, centred
    BottomRight,   ///< bottom edge, right
};

/// A text shown on a rectangle. Takes no touches unless asked.
class TextLabel : public Graphic {
public:
    /// A label that takes no touches.
    TextLabel() : Graphic(false) {}
    /// The shown text.
    const std::string& text() const { return text_; }
    /// Sets the shown text.
    void setText(const std::string& text) { text_ = text; }
    /// Font size in canvas units (default 36).
    float fontSize() const { return fontSize_; }
    /// Sets the font size.
    void setFontSize(float size) { fontSize_ = size; }
    /// Placement of the text (default TopLeft).
    TextAlignment alignment() const { return alignment_; }
    /// Sets the placement of the text.
    void setAlignment(TextAlignment a) { alignment_ = a; }

private:
    std::string text_;
    float fontSize_ = 36.f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
};

}  // namespace engine
