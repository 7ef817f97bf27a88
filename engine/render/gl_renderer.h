#pragma once
// The one renderer of the game, on OpenGL 3.3 core: the 3D view of the active
// camera (lit meshes with their materials, the ground and sun shadows) into a
// 4x multisampled sRGB target, then every root canvas of the interface in its
// sorting order over the resolved picture that the window shows and
// screenshots read back.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh.h"
#include "engine/render/pending_view.h"
#include "engine/render/rgba_image.h"
#include "engine/render/sprite_art.h"
#include "engine/ui/font.h"

namespace engine {

class Camera;
class Image;
class TextLabel;
class RectTransform;
class Renderer;
namespace gl {
struct Target;
struct ViewReadback;
}  // namespace gl

/// Draws frames at the screen size (Screen::width x Screen::height) and camera
/// views into off-screen targets.
///
/// The 3D view comes from the enabled base camera without a target that has the
/// highest depth (the first added among equals). Each enabled renderer on an
/// active object draws its mesh: slot 0's material gives the base colour (times
/// its texture and pattern layer; a transparent one is not drawn, a partly
/// transparent one is blended), lit per pixel by a sun and the sky, with the
/// sun's shadows on the ground and on other meshes. Dirt and wounds come from
/// paintable textures on the renderer's object: a later slot holding another
/// visible material is laid over as spots where its texture is unpainted
/// (painting wipes it off), a slot 0 with its own texture shows only as such
/// spots, and where a slot holding a transparent material is painted it is
/// drawn in that material's "_PaintColor" (dark red when not set).
///
/// Then the active objects under each active root canvas are drawn depth first,
/// parents before children: images in their colour times their sprite (see
/// SpriteArt) or texture, with the canvas groups' alpha and their fill amount,
/// dimmed when they belong to a control that cannot be used; texts laid out in
/// their rectangle with their size, colour and alignment, shrunk until they
/// fit, light ones with a dark outline; a RectMask clips what lies below it.
/// Meshes, glyphs, sprites and textures are uploaded once and kept while their
/// owners keep them. In frames, the shadows of what has not moved for a few frames
/// are kept between frames; only what moves is drawn into the shadow map again.
///
/// Where no OpenGL context can be had, nothing is drawn: `available` is false
/// and `unavailableReason` says why.
class GlRenderer {
public:
    /// A renderer on a headless context, with the system fonts and the built-in sprite style.
    GlRenderer();
    /// A renderer on `context` (nullptr: none; `reason` says why).
    explicit GlRenderer(std::unique_ptr<GlContext> context, const std::string& reason = "no OpenGL context");
    /// Lets go of every GPU object.
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// True when frames can be drawn.
    bool available() const { return gpu_ != nullptr; }
    /// Why no frame can be drawn ("" when one can).
    const std::string& unavailableReason() const { return reason_; }
    /// A number no other renderer made in this run has.
    std::uint64_t serial() const { return serial_; }
    /// The renderer and version, e.g. "OpenGL 4.5 (Core Profile) Mesa 22.3.6, llvmpipe (...)".
    const std::string& description() const { return description_; }

    /// Reads sprite descriptions (see SpriteArt::load); false when they are not valid.
    bool loadSprites(const std::string& json, std::string* error = nullptr);
    /// Reads the sprite descriptions of the resource "sprites" when there is one;
    /// false when it is missing or not valid (`error` says why).
    bool loadSpriteResource(std::string* error = nullptr);

    /// Samples a pixel of a frame: 4 on a GPU; 1 on a software renderer (Mesa's
    /// llvmpipe), where four would cost several times the rest of the frame.
    /// Off-screen views (`renderView`) always take 4.
    int frameSamples() const { return frameSamples_; }
    /// Sets the samples a pixel of the next frames (1 or more).
    void setFrameSamples(int samples) { frameSamples_ = samples > 1 ? samples : 1; }
    /// Whether a mesh seen small is drawn with a coarser level of its triangles (see mesh_lod.h), whose
    /// error shows under a pixel: on, unless switched off (then every mesh is drawn whole, as two
    /// renderers that drew a different number of frames must be to give the same pixels).
    bool meshLevels() const { return meshLevels_; }
    void setMeshLevels(bool on) { meshLevels_ = on; }

    /// Draws the current frame on the GPU (see `present` and `render`).
    void draw();
    /// Draws the current frame and reads it back; the picture is the screen's size.
    const RgbaImage& render();
    /// The last frame read back.
    const RgbaImage& frame() const { return frame_; }
    /// Shows the last frame drawn in the current context's window, stretched to
    /// `width` x `height` pixels.
    void present(int width, int height);

    /// What `camera` sees (without the interface), read back as a `width` x
    /// `height` texture (sizes below 1 are taken as 1), cleared to `sky`, with the
    /// camera's projection at the texture's aspect; pixel (0, 0) is the view's
    /// lower-left corner. A sky colour when nothing can be drawn.
    Texture2D renderView(const Camera& camera, int width, int height, Color sky, bool drawGround = false);
    /// The same picture as `renderView` without waiting for it: the view is drawn now, as the scene stands,
    /// into a target of its own, behind a fence; once the driver has drawn it, the view returned has its
    /// samples averaged and read back into a pixel buffer behind a second fence, and its pixels once that
    /// is done (on a software renderer its threads draw meanwhile).
    /// Where nothing can be drawn it has arrived already, as the sky colour.
    PendingView renderViewLater(const Camera& camera, int width, int height, Color sky, bool drawGround = false);
    /// Off-screen views asked for with `renderViewLater` whose pixels have not arrived (nor been dropped).
    int viewsInFlight() const;
    /// Makes, a part a call, a target for `renderViewLater` views of `width` x `height`, so that the frame
    /// that asks for the first of them does not make it whole; true once one is ready.
    bool prepareViewTarget(int width, int height);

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
    /// Meshes drawn in the last frame or view (those the camera sees).
    int meshesDrawn() const { return meshesDrawn_; }
    /// Meshes drawn into the sun's shadow map in the last frame or view (those within the sun's view).
    int shadowCastersDrawn() const { return shadowCastersDrawn_; }
    /// Triangles sent in the last frame or view, the shadow map's and the camera's (kept shadows are not sent).
    std::int64_t trianglesDrawn() const { return trianglesDrawn_; }
    /// Textures uploaded so far (sprites, glyph atlas pages, pictures, meshes' textures).
    std::uint64_t texturesUploaded() const { return texturesUploaded_; }
    /// Meshes uploaded so far.
    std::uint64_t meshesUploaded() const { return meshesUploaded_; }

    /// The camera a frame shows: the enabled base camera on an active object,
    /// without a target, of the highest depth; nullptr when there is none.
    static Camera* viewCamera();

    /// The renderer the game draws with, made on first use on a headless context
    /// (see `useContext`).
    static GlRenderer& shared();
    /// Replaces the shared renderer by one on `context` (the window's).
    static void useContext(std::unique_ptr<GlContext> context);
    /// Lets go of the shared renderer (with its context); the next `shared` makes a headless one.
    static void resetShared();

    struct Gpu;

private:
    /// Draws with every program in every state a frame or a view draws in, into small targets, so
    /// that the driver builds its shaders before the first frame rather than in it.
    void prepareShaders();
    /// Draws what `camera` sees; `frame`: a frame of the screen, whose shadow map keeps the shadows of what
    /// stands still between frames (an off-screen view draws them all).
    void drawScene(const Camera* camera, int width, int height, Color sky, bool drawGround, bool frame);
    void drawInterface(int width, int height);
    void drawImage(const Image& image, const RectTransform& rect, const struct UiClip& area);
    void drawText(const TextLabel& text, const RectTransform& rect, const struct UiClip& area);

    std::unique_ptr<GlContext> context_;
    std::unique_ptr<Gpu> gpu_;
    /// The views on their way back (let go of when the renderer goes first), and the targets of views that
    /// have arrived, kept for the next ones.
    std::vector<std::weak_ptr<gl::ViewReadback>> readbacks_;
    std::vector<gl::Target> spareTargets_;
    /// The spare target of an off-screen view of `width` x `height`, or spareTargets_.end().
    std::vector<gl::Target>::iterator spareTarget(int width, int height);
    /// The target `prepareViewTarget` is making (none while it makes none).
    std::unique_ptr<gl::Target> preparing_;
    std::string reason_;
    std::string description_;
    RgbaImage frame_;
    FontSet fonts_;
    SpriteArt sprites_;
    const Camera* lastCamera_ = nullptr;
    int graphicsDrawn_ = 0;
    int meshesDrawn_ = 0;
    int shadowCastersDrawn_ = 0;
    std::int64_t trianglesDrawn_ = 0;
    std::uint64_t texturesUploaded_ = 0;
    std::uint64_t meshesUploaded_ = 0;
    std::uint64_t serial_ = 0;
    int frameSamples_ = 4;
    bool meshLevels_ = true;
};

}  // namespace engine
