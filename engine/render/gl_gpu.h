#pragma once
// What the OpenGL renderer keeps on the GPU between frames, shared by its world
// and interface passes: the shader programs, the targets, the shadow map, and
// the meshes, pictures, atlas pages and paint coverage uploaded for the scene's
// objects, each kept while its owner lives.
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/gl_ground.h"
#include "engine/render/gl_math.h"
#include "engine/render/gl_mesh_upload.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/gl_target.h"
#include "engine/render/gl_ui_atlas.h"
#include "engine/render/paint.h"
#include "engine/scene/scene.h"

namespace engine {

class Canvas;
class GameObject;

namespace gl {
/// Every component of type T on the active objects of the loaded scenes, in hierarchy order (as
/// SceneManager::findObjectsOfType finds them), put into `out` without taking memory once it is large enough.
template <class T>
void collectActive(std::vector<T*>& out) {
    out.clear();
    const auto visit = [&out](const GameObject* o, const auto& self) -> void {
        if (!o->activeInHierarchy()) return;
        o->template forEachComponent<T>([&out](T* t) { out.push_back(t); });
        for (int i = 0; i < o->childCount(); ++i) self(o->child(i), self);
    };
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        SceneManager::getSceneAt(i)->forEachRoot([&](const GameObject* root) { visit(root, visit); });
}
/// Samples a pixel of off-screen views, and of frames on a GPU.
constexpr int kSamples = 4;
/// The side of the sun's shadow map in texels.
constexpr int kShadowSize = 1024;
/// Frames a renderer is drawn alike (same mesh, same place) before its shadow is kept between frames.
constexpr int kStillFrames = 10;
/// The frames drawn after a mesh's upload before its levels of detail are added (they are made meanwhile).
constexpr std::uint64_t kLevelFrames = 20;
/// Dirt and wound layers laid over one mesh at most.
constexpr int kMaxOverlays = 3;
/// Sprite pictures larger than an atlas page kept on the GPU before they are all let go (about 64 MB).
constexpr std::size_t kSpritePixelBudget = 16u * 1024u * 1024u;
}  // namespace gl

struct GlRenderer::Gpu {
    using GpuMesh = gl::GpuMesh;
    using GpuTexture = gl::GpuTexture;
    using Mat4 = gl::Mat4;
    using UiAtlas = gl::UiAtlas;
    using UiBatch = gl::UiBatch;
    using UiVertex = gl::UiVertex;

    /// Where linked programs are kept between runs.
    gl::ProgramCache programs;
    /// The scene shader without and with its layers (texture, pattern, dirt and wounds).
    gl::SceneProgram plain, layered;
    /// The sun's depth, the interface's and the ground's programs (the ground's where it may lie in a
    /// shadow, and where it lies in the sun).
    GLuint depthProgram = 0, uiProgram = 0, groundProgram = 0, groundLitProgram = 0;
    /// The interface's program for batches where some image shows only a part of itself (a filled image).
    GLuint uiFillProgram = 0;
    /// The interface's vertex array and buffer, and the buffer's size in bytes.
    GLuint uiVao = 0, uiVbo = 0;
    /// A sampler that takes the nearest texel, for the interface's batches of exact quads (a software
    /// renderer reads one texel for it instead of four).
    GLuint nearestSampler = 0;
    std::size_t uiVboCapacity = 0;
    /// A white texel, and a coverage texel of nothing painted.
    GLuint white = 0, clearCoverage = 0;
    /// The sun's shadow map and its framebuffer.
    GLuint shadowFbo = 0, shadowMap = 0;
    /// The shadow map of the casters that stood still, kept between frames and copied under the moving
    /// casters each frame, and its framebuffer.
    GLuint stillShadowFbo = 0, stillShadowMap = 0;
    /// A caster as a shadow map drew it: its renderer, its mesh's upload and its model matrix.
    struct Caster {
        const Renderer* renderer;
        std::uint64_t mesh;
        Mat4 model;
    };
    /// A renderer's mesh upload and model matrix in the last frame, the frames since either changed, and
    /// the frame it was last seen in.
    struct Stillness {
        std::uint64_t mesh;
        Mat4 model;
        int frames;
        std::uint64_t seen;
    };
    std::unordered_map<const Renderer*, Stillness> stillness;
    std::uint64_t framesDrawn = 0;
    /// The casters in the kept shadow map (by renderer) and the sun's view it was drawn in; whether it holds
    /// them; and the still casters of the frame being drawn.
    std::vector<Caster> stillCasters, stillNow;
    Mat4 stillLight;
    bool stillKept = false;
    /// The box the sun's view of the last frames covers (see drawScene), whether there is one, and the
    /// camera's view of the last frame.
    Vector3 sunLo, sunHi;
    Mat4 sunCamera;
    bool sunBoxKept = false;
    /// The last upload's serial.
    std::uint64_t meshSerials = 0;
    /// The ground's square.
    GLuint groundVao = 0, groundVbo = 0, groundIbo = 0;
    /// A large caster's columns (gl::meshColumns) for the ground's shadow patches, with the mesh upload
    /// and model matrix they were made for, by renderer.
    struct GroundColumns {
        std::uint64_t mesh = 0;
        Mat4 model;
        std::vector<gl::CasterBox> boxes;
    };
    std::unordered_map<const Renderer*, GroundColumns> groundColumns;
    /// A frame's casters of the ground's shadow, its shadow patches and what they are worked out in.
    std::vector<gl::CasterBox> groundCasters;
    std::vector<gl::PixelBox> groundPatches;
    gl::PatchScratch groundScratch;
    /// Where frames are drawn, and where off-screen views are.
    gl::Target frameTarget, viewTarget;
    /// The interface's sprites and glyphs.
    UiAtlas atlas;
    /// Meshes and pictures uploaded, by their objects' addresses.
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    /// Makes the uploaded meshes' levels of detail; the meshes whose levels are asked for and not yet added.
    MeshLevelMaker levelMaker;
    std::vector<const Mesh*> meshesAwaitingLevels;
    std::unordered_map<const Texture2D*, GpuTexture> textures;
    /// A sprite picture too large for an atlas page, as a texture of its own.
    struct SpriteTexture {
        GLuint id = 0;
        std::size_t pixels = 0;
    };
    std::unordered_map<const SpriteBitmap*, SpriteTexture> sprites;
    /// The sprite generation the pictures were made in, and the pixels of `sprites`.
    std::uint64_t spriteGeneration = 0;
    std::size_t spritePixels = 0;
    /// A paintable texture's painted cells as a texture.
    struct Coverage {
        Ref<const PaintableTexture> owner;  ///< another texture may later live at the same address
        GLuint id = 0;
        std::uint64_t changes = ~0ull;      ///< the owner's change counter when uploaded
        int width = 0, height = 0;
        bool seen = false;                  ///< drawn since the last sweep
    };
    std::unordered_map<const PaintableTexture*, Coverage> coverage;
    std::vector<float> coverageScratch;
    /// The interface's quads queued since the last flush, and the size they are drawn at.
    std::vector<UiVertex> uiVertices;
    int uiWidth = 1, uiHeight = 1;
    std::vector<UiBatch> uiBatches;
    /// A frame's pixels as read back.
    std::vector<std::uint8_t> readback;
    /// The root canvases of a frame, and the objects still to visit under one.
    std::vector<Canvas*> canvases;
    struct Visit {
        GameObject* object;
        UiClip clip;
    };
    std::vector<Visit> visits;
    /// A layer laid over a mesh's base colour: dirt or a wound painted on `texture` (see the scene
    /// shader's uOverlayKind for `kind`).
    struct Overlay {
        const PaintableTexture* texture = nullptr;
        Color colour;
        int kind = 0;
    };
    /// What the layered build of the scene shader adds to a mesh: its texture, its pattern, its overlays.
    struct Layers {
        bool textured = false;
        int pattern = 0;
        std::array<Overlay, gl::kMaxOverlays> overlays{};
        int count = 0;
        /// Whether the mesh needs the layered build.
        bool any() const { return textured || pattern != 0 || count > 0; }
    };
    /// A mesh of the scene this frame, with its matrices, its world box, distance along the view, whether
    /// it is blended and whether the camera sees its box.
    struct Draw {
        const Renderer* renderer;
        const GpuMesh* mesh;
        Mat4 model;
        std::array<float, 9> normal;
        Vector3 lo, hi;
        float distance;
        bool blended;
        bool inView;
        bool still;  ///< drawn alike for some frames: its shadow is kept between frames
        int order;   ///< its place in the scene's order
        int level;   ///< the level of detail the camera sees it at
        Layers layers;
    };
    std::vector<Draw> draws;
    /// The scene's renderers found for a frame or view.
    std::vector<Renderer*> renderers;
    /// The uniforms of the programs other than the scene shader.
    struct Uniforms {
        GLint depthModel, depthLight;
        GLint uiScreen, uiMode, uiFillScreen, uiFillMode;
        GLint groundModel, groundViewProjection, groundLight, groundSunLit, groundShade, groundShadows, groundBias;
        GLint groundLitModel, groundLitViewProjection, groundLitSunLit;
    } u{};
    /// The renderer's counters of uploads.
    std::uint64_t* texturesUploaded = nullptr;
    std::uint64_t* meshesUploaded = nullptr;
    /// The context is gone: no OpenGL call may be made.
    bool contextLost = false;

    /// Lets go of every GPU object (unless the context is gone).
    ~Gpu();
    /// Builds the programs, the shadow map and the fixed buffers; false with `error` set when they cannot be.
    bool setUp(std::string& error);

    // ---- uploads (gl_gpu.cpp)
    /// A texture of `w` x `h` pixels in `format` (rows as given), smoothed or not, clamped at its edges.
    GLuint makeTexture(GLenum internal, int w, int h, GLenum format, const void* pixels, bool smooth);
    /// `mesh` on the GPU, uploaded the first time it is drawn; its levels of detail are asked for then and
    /// added `kLevelFrames` frames later (see addDueLevels).
    const GpuMesh& meshFor(const MeshPtr& mesh);
    /// Adds the levels of detail due by this frame, waiting for those not yet made: a mesh gets its levels
    /// on the same frame whatever the machine, so that pictures do not depend on its speed.
    void addDueLevels();
    /// Lets go of an uploaded mesh and of its levels asked for.
    void forgetMesh(GpuMesh& mesh);
    /// A picture shown by an image or material, uploaded once while its owner keeps it.
    GLuint textureFor(const std::shared_ptr<const Texture2D>& texture);
    /// The painted cells of a paintable texture as a coverage texture, uploaded again after each change.
    GLuint coverageFor(const PaintableTexture& paint);
    /// Lets go of what belongs to objects that are gone (and of coverage not drawn since the last sweep).
    void sweep();
    /// Starts a frame's count of still renderers: forgets those the last frame did not draw.
    void forgetUnseen();
    /// Notes that `renderer` is drawn with the upload `mesh` at `model` this frame; true when it has been
    /// drawn so for kStillFrames frames.
    bool standsStill(const Renderer& renderer, std::uint64_t mesh, const Mat4& model);

    // ---- the interface's batches (gl_interface_pass.cpp)
    /// A texture and its corners (u0, v0 top-left; u1, v1 bottom-right) showing a picture.
    struct Picture {
        GLuint texture = 0;
        float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
    };
    /// A sprite picture: its place in the atlas, or a texture of its own when it is larger than a page.
    Picture spritePicture(const SpriteBitmap& bitmap, std::uint64_t generation);
    /// A glyph's place in the atlas; false when it is larger than a page.
    bool glyphPicture(const Glyph& glyph, Picture& out);
    /// The place in the atlas of the layers under a light glyph's face at an outline of `offset` pixels
    /// (gl::outlinePicture), and their pad; false when it is larger than a page.
    bool outlinePicture(const Glyph& glyph, float offset, Picture& out, int& pad);
    /// The corners of a place in its page.
    Picture atlasPicture(const UiAtlas::Place& p) const;
    /// A texture with a white texel for flat rectangles: the atlas page the queued quads use, if any.
    Picture flatPicture();
    /// Runs `add`; when every page is full, draws what is queued, starts the pages anew and tries once more.
    template <class Add>
    bool placeInAtlas(Add add) {
        if (add()) return true;
        flushUi(uiWidth, uiHeight);
        atlas.reset();
        return add();
    }
    /// Copies the queued vertices into the interface's buffer, growing it when needed.
    void ensureUiBuffer();
    /// Draws the queued quads, batch by batch, at a screen of `width` x `height` pixels.
    void flushUi(int width, int height);
    /// Queues a quad from (x0, y0) to (x1, y1) in pixels from the top-left, texture corners (u0, v0) at the
    /// top-left, in colour `c` with a filled image's `fill`, clipped to `clip`. `exact`: the quad lies on whole
    /// pixels and shows its texels one to a pixel, so that the nearest texel is what smoothing would give.
    void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c,
              const std::array<float, 4>& fill, GLuint texture, int mode, const UiClip& clip, bool exact = false) {
        if (uiBatches.empty() || uiBatches.back().texture != texture || uiBatches.back().mode != mode ||
            uiBatches.back().exact != exact || uiBatches.back().clip.x0 != clip.x0 || uiBatches.back().clip.y0 != clip.y0 ||
            uiBatches.back().clip.x1 != clip.x1 || uiBatches.back().clip.y1 != clip.y1)
            uiBatches.push_back({static_cast<GLsizei>(uiVertices.size()), 0, texture, mode, clip, false, exact});
        const auto vertex = [&](float x, float y, float u, float v, float lx, float ly) {
            uiVertices.push_back({x, y, u, v, c.r, c.g, c.b, c.a, fill[0], fill[1], fill[2], fill[3], lx, ly});
        };
        vertex(x0, y0, u0, v0, 0.f, 1.f);
        vertex(x1, y0, u1, v0, 1.f, 1.f);
        vertex(x1, y1, u1, v1, 1.f, 0.f);
        vertex(x0, y0, u0, v0, 0.f, 1.f);
        vertex(x1, y1, u1, v1, 1.f, 0.f);
        vertex(x0, y1, u0, v1, 0.f, 0.f);
        uiBatches.back().count += 6;
        if (fill[0] != 0.f) uiBatches.back().fills = true;
    }
};

}  // namespace engine
