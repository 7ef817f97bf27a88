#pragma once
// One frame of the game as a player sees it: the 3D view of the active camera,
// then every root canvas of the interface in its sorting order.
#include <cstdint>
#include <string>

#include "engine/font.h"
#include "engine/math.h"
#include "engine/raster.h"
#include "engine/sprite_art.h"

namespace engine {

class Camera;
class Image;
class TextLabel;
class RectTransform;

/// Draws frames at the screen size (Screen::width x Screen::height).
///
/// The 3D view comes from the enabled base camera without a target that has the
/// highest depth (the first added among equals). Then the active objects under
/// each active root canvas are drawn depth first, parents before children:
/// images in their colour times their sprite (see SpriteArt), with the canvas
/// groups' alpha and their fill amount, dimmed when they belong to a control
/// that cannot be used; texts laid out in their rectangle with their size,
/// colour and alignment, shrunk until they fit; a RectMask clips what lies
/// below it. Glyphs, laid-out texts and
/// sprite pictures are kept between frames.
class FrameRenderer {
public:
    /// A renderer with the system fonts and the built-in sprite style.
    FrameRenderer();

    /// Reads sprite descriptions (see SpriteArt::load); false when they are not valid.
    bool loadSprites(const std::string& json, std::string* error = nullptr);
    /// Reads the sprite descriptions of the resource "sprites" when there is one;
    /// false when it is missing or not valid (`error` says why).
    bool loadSpriteResource(std::string* error = nullptr);

    /// Draws the current frame and returns it; the picture is the screen's size.
    const RgbaImage& render();
    /// The last frame drawn.
    const RgbaImage& frame() const { return frame_; }

    /// The colour behind the 3D view (also the whole frame when no camera is drawn).
    Color sky{0.53f, 0.72f, 0.9f, 1.f};
    /// The colour of the ground plane behind the 3D view (transparent: none).
    Color ground{0.56f, 0.74f, 0.45f, 1.f};

    /// The fonts texts are drawn with.
    FontSet& fonts() { return fonts_; }
    /// The sprite descriptions and pictures.
    SpriteArt& sprites() { return sprites_; }
    /// The camera drawn in the last frame, or nullptr.
    const Camera* lastCamera() const { return lastCamera_; }
    /// Images and texts drawn in the last frame.
    int graphicsDrawn() const { return graphicsDrawn_; }

    /// The camera a frame shows: the enabled base camera on an active object,
    /// without a target, of the highest depth; nullptr when there is none.
    static Camera* viewCamera();

    /// Pixels a graphic may cover: x0 <= x < x1, rows y0 <= y < y1 from the top.
    struct Clip {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

private:
    void drawImage(const Image& image, const RectTransform& rect, const Clip& area);
    void drawText(const TextLabel& text, const RectTransform& rect, const Clip& area);

    RgbaImage frame_;
    SceneRasterizer raster_;
    FontSet fonts_;
    SpriteArt sprites_;
    const Camera* lastCamera_ = nullptr;
    int graphicsDrawn_ = 0;
};

}  // namespace engine
