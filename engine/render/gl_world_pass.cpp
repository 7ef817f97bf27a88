// The world pass of the OpenGL renderer: the camera's view of every enabled
// renderer, lit by the sun and the sky, the sun's shadow map over what the
// camera sees, and the ground plane.
#include "engine/render/gl_gpu.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/render/gl_ground.h"
#include "engine/render/mesh_lod.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace engine {

using namespace gl;

namespace {

// The paintable texture of `slot` on the renderer's object, or nullptr. A texture switched off still
// shows what was painted on it: switching off only stops painting (a wound stays drawn between minigames).
const PaintableTexture* textureForSlot(const Renderer& r, int slot) {
    const PaintableTexture* found = nullptr;
    r.gameObject().forEachComponent<PaintableTexture>([&](const PaintableTexture* t) {
        if (!found && t->slot() == slot) found = t;
    });
    return found;
}

// What the layered scene shader lays over the renderer's base colour: its texture, its pattern, and the
// dirt and wounds of its other material slots.
GlRenderer::Gpu::Layers layersOf(const Renderer& r) {
    GlRenderer::Gpu::Layers out;
    const MaterialPtr base = r.sharedMaterial(0);
    const Color baseColour = r.color();
    out.textured = base && base->texture() && !base->texture()->empty();
    out.pattern = base ? static_cast<int>(base->getFloat(kPatternProperty, 0.f)) : 0;
    for (int slot = 0; slot < r.materialCount() && out.count < kMaxOverlays; ++slot) {
        const MaterialPtr m = r.sharedMaterial(slot);
        const PaintableTexture* texture = textureForSlot(r, slot);
        auto& next = out.overlays[static_cast<std::size_t>(out.count)];
        if (slot == 0) {
            if (texture) {
                next = {texture, baseColour, 2};
                ++out.count;
            }
            continue;
        }
        if (!m || m == base) continue;
        if (m->color().a > 0.f) {
            if (m->color() == baseColour) continue;
            next = {texture, m->color(), 0};
            ++out.count;
        } else if (texture && texture->paintedRatio() > 0.f) {
            next = {texture, m->getColor(kPaintColorProperty, Color{0.55f, 0.06f, 0.06f, 1.f}), 1};
            ++out.count;
        }
    }
    return out;
}

// An object's local position, rotation and scale as a matrix.
Mat4 localMatrix(const Transform& t) {
    const Quaternion q = t.localRotation();
    const Vector3 s = t.localScale(), p = t.localPosition();
    const Vector3 axes[3] = {q * Vector3{1, 0, 0}, q * Vector3{0, 1, 0}, q * Vector3{0, 0, 1}};
    const float sizes[3] = {s.x, s.y, s.z};
    Mat4 m = Mat4::identity();
    for (int c = 0; c < 3; ++c) {
        m.at(0, c) = axes[c].x * sizes[c];
        m.at(1, c) = axes[c].y * sizes[c];
        m.at(2, c) = axes[c].z * sizes[c];
    }
    m.at(0, 3) = p.x;
    m.at(1, 3) = p.y;
    m.at(2, 3) = p.z;
    return m;
}

// The model matrix of a renderer's mesh (its objects' transforms from the root
// down, then the mesh's place and scale) and the matrix its normals take.
void modelOf(const Renderer& renderer, Vector3 meshScale, Mat4& model, std::array<float, 9>& normal) {
    Mat4 world = Mat4::identity();
    for (const GameObject* o = &renderer.gameObject(); o; o = o->parent()) world = localMatrix(o->transform()) * world;
    const Vector3 c = renderer.center();
    Mat4 mesh = Mat4::identity();
    mesh.at(0, 0) = meshScale.x;
    mesh.at(1, 1) = meshScale.y;
    mesh.at(2, 2) = meshScale.z;
    mesh.at(0, 3) = c.x;
    mesh.at(1, 3) = c.y;
    mesh.at(2, 3) = c.z;
    model = world * mesh;
    // Normals take the inverse transpose of the upper 3x3 (here its cofactors; the shader normalises).
    const auto a = [&model](int r, int col) { return model.at(r, col); };
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) {
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (col + 1) % 3, c2 = (col + 2) % 3;
            normal[static_cast<std::size_t>(col * 3 + r)] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
        }
}

// The most a unit of the mesh's space grows to in the world under `model`.
float largestScale(const Mat4& model) {
    float most = 0.f;
    for (int c = 0; c < 3; ++c)
        most = std::max(most, model.at(0, c) * model.at(0, c) + model.at(1, c) * model.at(1, c) + model.at(2, c) * model.at(2, c));
    return std::sqrt(most);
}

// Where a level's indices start in its mesh's index buffer, as OpenGL takes it.
const void* indexOffset(const GpuMesh::Level& level) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(level.first) * sizeof(std::uint32_t));
}

// The level of detail of `mesh` to draw where a pixel covers `unitsPerPixel` of the world.
int levelFor(const GpuMesh& mesh, const Mat4& model, float unitsPerPixel) {
    return levelToDraw(mesh.errors.data(), mesh.levelCount - 1, largestScale(model), unitsPerPixel);
}

const Vector3 kSunDirection = Vector3{-0.35f, 0.85f, -0.4f}.normalized();
// The light, linear: the sun, the sky from above and the ground's bounce from below.
constexpr std::array<float, 3> kSunColour{0.62f, 0.6f, 0.55f}, kSkyLight{0.5f, 0.54f, 0.6f}, kGroundBounce{0.36f, 0.35f, 0.32f};

// True unless the eight points (the corners of a box) lie wholly outside one side of the view (clip space).
bool inView(const Mat4& viewProjection, const std::array<Vector3, 8>& corners) {
    int outside[6] = {};
    for (const Vector3& p : corners) {
        float c[4];
        for (int r = 0; r < 4; ++r)
            c[r] = viewProjection.at(r, 0) * p.x + viewProjection.at(r, 1) * p.y + viewProjection.at(r, 2) * p.z +
                   viewProjection.at(r, 3);
        for (int axis = 0; axis < 3; ++axis) {
            outside[axis * 2] += c[axis] < -c[3];
            outside[axis * 2 + 1] += c[axis] > c[3];
        }
    }
    for (int side : outside)
        if (side == 8) return false;
    return true;
}

// True unless the box from `lo` to `hi` lies wholly outside one side of the view.
bool inView(const Mat4& viewProjection, Vector3 lo, Vector3 hi) {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[static_cast<std::size_t>(i)] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    return inView(viewProjection, corners);
}

// The sun's view: its eye, its axes (`ahead` along the light), its half width and its depth.
struct SunView {
    Vector3 eye, right, up, ahead;
    float radius = 1.f, depth = 5.f;
};

// Whether the shadow of the box from `lo` to `hi` can fall on anything the camera sees: the box in the
// sun's view, stretched away from the sun to the end of that view and widened by two shadow-map texels
// (the filtered lookup reads the texels around a point), meets the camera's view. What fails casts its
// shadow only out of sight, so leaving it out of the shadow map changes no pixel of the picture.
bool shadowInView(const Mat4& viewProjection, const SunView& sun, Vector3 lo, Vector3 hi) {
    float x0 = 1e30f, y0 = 1e30f, z0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 8; ++i) {
        const Vector3 p = Vector3{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z} - sun.eye;
        const float x = Vector3::dot(p, sun.right), y = Vector3::dot(p, sun.up), z = Vector3::dot(p, sun.ahead);
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
        z0 = std::min(z0, z);
    }
    const float margin = 2.f * (2.f * sun.radius / static_cast<float>(kShadowSize));
    x0 -= margin, y0 -= margin, x1 += margin, y1 += margin;
    const float z1 = std::max(sun.depth, z0);
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[static_cast<std::size_t>(i)] = sun.eye + sun.right * ((i & 1) ? x1 : x0) + sun.up * ((i & 2) ? y1 : y0) +
                                               sun.ahead * ((i & 4) ? z1 : z0);
    return inView(viewProjection, corners);
}

// The states the world pass draws in, shared with the shaders' preparation (a software renderer
// builds each shader again for each state it is drawn in).
void shadowPassState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.f);
}
void meshPassState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The meshes wind clockwise seen from outside (x right, y up, z ahead).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
}
void blendedMeshState() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}
void groundState(bool begin) {
    if (begin) {
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.f, 4.f);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
    }
}

}  // namespace

void GlRenderer::prepareShaders() {
    Gpu& g = *gpu_;
    // Two triangles over the whole target: the ground's square (x, z) turned to lie across the view.
    Mat4 across = Mat4::identity();
    across.at(1, 1) = 0.f;
    across.at(2, 2) = 0.f;
    across.at(1, 2) = 1.f;
    across.at(2, 1) = 1.f;
    across.at(2, 3) = 0.5f;
    const Mat4 none = Mat4::identity();
    const std::array<float, 9> normal{1, 0, 0, 0, 1, 0, 0, 0, 1};
    const auto square = [&] {
        glBindVertexArray(g.groundVao);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    };

    glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
    glViewport(0, 0, 4, 4);
    shadowPassState();
    glUseProgram(g.depthProgram);
    glUniformMatrix4fv(g.u.depthLight, 1, GL_FALSE, none.m.data());
    glUniformMatrix4fv(g.u.depthModel, 1, GL_FALSE, across.m.data());
    square();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);

    // The frames' samples and the off-screen views' (on a GPU they are the same).
    gl::Target target;
    const int counts[2] = {frameSamples_, kSamples};
    for (int i = 0; i < (frameSamples_ == kSamples ? 1 : 2); ++i) {
        const int samples = counts[i];
        target.ensure(4, 4, samples);
        glBindFramebuffer(GL_FRAMEBUFFER, target.drawFbo());
        glViewport(0, 0, 4, 4);
        glDisable(GL_FRAMEBUFFER_SRGB);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        meshPassState();
        glActiveTexture(GL_TEXTURE4);
        glBindTexture(GL_TEXTURE_2D, g.shadowMap);
        for (const bool blended : {false, true}) {
            if (blended) blendedMeshState();
            for (SceneProgram* p : {&g.plain, &g.layered}) {
                glUseProgram(p->id);
                glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, none.m.data());
                glUniformMatrix4fv(p->lightViewProjection, 1, GL_FALSE, none.m.data());
                glUniformMatrix4fv(p->model, 1, GL_FALSE, across.m.data());
                glUniformMatrix3fv(p->normal, 1, GL_FALSE, normal.data());
                glUniform4f(p->color, 1.f, 1.f, 1.f, 1.f);
                glUniform1i(p->shadows, 1);
                if (p == &g.layered) {
                    glUniform1i(p->hasTexture, 1);
                    glUniform1i(p->overlayCount, 0);
                    glActiveTexture(GL_TEXTURE0);
                    glBindTexture(GL_TEXTURE_2D, g.white);
                    for (int i = 0; i < kMaxOverlays; ++i) {
                        glActiveTexture(static_cast<GLenum>(GL_TEXTURE1 + i));
                        glBindTexture(GL_TEXTURE_2D, g.clearCoverage);
                    }
                }
                square();
            }
            if (!blended) {
                glUseProgram(g.groundProgram);
                glUniformMatrix4fv(g.u.groundModel, 1, GL_FALSE, across.m.data());
                glUniformMatrix4fv(g.u.groundViewProjection, 1, GL_FALSE, none.m.data());
                glUniformMatrix4fv(g.u.groundLight, 1, GL_FALSE, none.m.data());
                glUniform1i(g.u.groundShadows, 1);
                groundState(true);
                // The ground's shadow patches and its lit rest: the first patch and the rest without patches
                // at the mesh pass's depth test, further patches and the rest after patches at GL_LESS.
                for (const GLenum depth : {GL_LEQUAL, GL_LESS}) {
                    glDepthFunc(depth);
                    glUseProgram(g.groundProgram);
                    square();
                    glUseProgram(g.groundLitProgram);
                    glUniformMatrix4fv(g.u.groundLitModel, 1, GL_FALSE, across.m.data());
                    glUniformMatrix4fv(g.u.groundLitViewProjection, 1, GL_FALSE, none.m.data());
                    square();
                }
                glDepthFunc(GL_LEQUAL);
                groundState(false);
            }
        }
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        target.resolve();
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        if (samples == frameSamples_) {
            // The interface over the frame's picture.
            glEnable(GL_FRAMEBUFFER_SRGB);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Both builds of the interface's shader (with and without a filled image's test), each with the
            // smoothing and the nearest texel.
            const std::array<float, 4> whole{0.f, 0.f, 1.f, 0.f}, filled{1.f, 0.f, 0.5f, 0.f};
            g.uiWidth = g.uiHeight = 4;
            for (const auto* fill : {&whole, &filled})
                for (const bool exact : {false, true}) {
                    g.quad(0.f, 0.f, 4.f, 4.f, 0.f, 0.f, 1.f, 1.f, Color::white, *fill, g.white, 1, UiClip{0, 0, 4, 4}, exact);
                    g.flushUi(4, 4);
                }
            glDisable(GL_BLEND);
            glDisable(GL_FRAMEBUFFER_SRGB);
        }
        std::array<std::uint8_t, 4 * 4 * 4> pixels{};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    target.release();
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::drawScene(const Camera* camera, int width, int height, Color skyColour, bool drawGround, bool frame) {
    Gpu& g = *gpu_;
    meshesDrawn_ = 0;
    shadowCastersDrawn_ = 0;
    trianglesDrawn_ = 0;
    glClearColor(std::clamp(skyColour.r, 0.f, 1.f), std::clamp(skyColour.g, 0.f, 1.f), std::clamp(skyColour.b, 0.f, 1.f), 1.f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame) {
        g.addDueLevels();
        g.forgetUnseen();
    }
    if (!camera) return;

    // The camera.
    const Transform& ct = camera->transform();
    const Vector3 eye = ct.position();
    const Quaternion rot = ct.rotation();
    const Vector3 right = rot * Vector3{1, 0, 0}, up = rot * Vector3{0, 1, 0}, ahead = rot * Vector3{0, 0, 1};
    const bool ortho = camera->orthographic();
    float halfHeight = ortho ? camera->orthographicSize()
                             : std::tan(camera->fieldOfView() * 0.5f * std::numbers::pi_v<float> / 180.f);
    if (halfHeight == 0.f) halfHeight = 1e-6f;
    const float halfWidth = halfHeight * static_cast<float>(width) / static_cast<float>(height);
    const float nearPlane = std::max(camera->nearClipPlane(), 1e-4f);
    const float farPlane = std::max(camera->farClipPlane(), nearPlane * 1.001f);
    const Mat4 viewProjection = (ortho ? orthographic(halfWidth, halfHeight, nearPlane, farPlane)
                                       : perspective(halfWidth, halfHeight, nearPlane, farPlane)) *
                                lookMatrix(eye, right, up, ahead);

    // What is drawn: opaque meshes first, then the blended ones from back to front.
    g.draws.clear();
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    collectActive(g.renderers);
    for (const Renderer* renderer : g.renderers) {
        if (!renderer->isActiveAndEnabled()) continue;
        const Color c = renderer->color();
        if (c.a <= 0.f) continue;
        Vector3 meshScale;
        const MeshPtr mesh = renderer->drawnMesh(&meshScale);
        if (!mesh || mesh->indices.empty()) continue;
        Gpu::Draw d{renderer, &g.meshFor(mesh), {}, {}, {}, {}, 0.f, c.a < 0.999f, false, false, 0, 0, {}};
        modelOf(*renderer, meshScale, d.model, d.normal);
        if (frame) d.still = g.standsStill(*renderer, d.mesh->serial, d.model);
        const Bounds b = renderer->bounds();
        d.distance = Vector3::dot(b.center - eye, ahead);
        d.lo = b.min();
        d.hi = b.max();
        // A mesh whose box lies wholly outside the view draws no pixel: it is not sent, which on a
        // software renderer spares the shading of all its vertices.
        d.inView = inView(viewProjection, d.lo, d.hi);
        if (d.inView) {
            // Far or small, a mesh is drawn with the coarsest of its levels whose error shows less than
            // a pixel where its box comes nearest to the eye.
            float unitsPerPixel = 2.f * halfHeight / static_cast<float>(height);
            if (!ortho) {
                const Vector3 nearest{std::clamp(eye.x, d.lo.x, d.hi.x), std::clamp(eye.y, d.lo.y, d.hi.y),
                                      std::clamp(eye.z, d.lo.z, d.hi.z)};
                unitsPerPixel *= std::max((nearest - eye).magnitude(), nearPlane);
            }
            d.level = meshLevels_ ? levelFor(*d.mesh, d.model, unitsPerPixel) : 0;
            d.layers = layersOf(*renderer);
            // The sun's view covers what the camera sees, so that what lies out of
            // sight changes no pixel of the picture.
            lo = {std::min(lo.x, d.lo.x), std::min(lo.y, d.lo.y), std::min(lo.z, d.lo.z)};
            hi = {std::max(hi.x, d.hi.x), std::max(hi.y, d.hi.y), std::max(hi.z, d.hi.z)};
        }
        d.order = static_cast<int>(g.draws.size());
        g.draws.push_back(d);
    }
    // (A plain sort, with the scene's order breaking ties: a stable one would take memory each frame.)
    std::sort(g.draws.begin(), g.draws.end(), [](const Gpu::Draw& a, const Gpu::Draw& b) {
        if (a.blended != b.blended) return !a.blended;
        // The opaque ones of each build of the scene shader together: a software renderer pays for
        // each switch between them.
        if (!a.blended && a.layers.any() != b.layers.any()) return !a.layers.any();
        // Opaque ones near first (hidden pixels are not shaded), blended ones far first.
        if (a.distance != b.distance) return a.blended ? a.distance > b.distance : a.distance < b.distance;
        return a.order < b.order;
    });

    // The sun's view over every drawn mesh, for shadows.
    Mat4 lightViewProjection = Mat4::identity();
    const bool shadows = lo.x <= hi.x;
    const Mat4 lastCamera = g.sunCamera;
    if (frame) g.sunCamera = viewProjection;
    if (shadows) {
        lo.y = std::min(lo.y, 0.f);
        if (frame) {
            // While the camera stays, a frame keeps the last frame's box as long as it holds all and is at most
            // a tenth wider: an animal breathing at the edge of what is seen would otherwise move the sun's
            // view, and with it every kept shadow, each frame. A camera that moved takes the box anew.
            const bool holds = g.sunBoxKept && lastCamera.m == viewProjection.m && g.sunLo.x <= lo.x &&
                               g.sunLo.y <= lo.y && g.sunLo.z <= lo.z && g.sunHi.x >= hi.x && g.sunHi.y >= hi.y &&
                               g.sunHi.z >= hi.z;
            if (holds && (g.sunHi - g.sunLo).magnitude() <= (hi - lo).magnitude() * 1.1f) {
                lo = g.sunLo;
                hi = g.sunHi;
            } else {
                g.sunLo = lo;
                g.sunHi = hi;
                g.sunBoxKept = true;
            }
        }
        const Vector3 centre = (lo + hi) * 0.5f;
        const float radius = std::min(400.f, std::max(0.5f, (hi - lo).magnitude() * 0.5f));
        SunView sun;
        sun.ahead = kSunDirection * -1.f;
        sun.right = Vector3::cross(Vector3{0, 0, 1}, sun.ahead).normalized();
        sun.up = Vector3::cross(sun.ahead, sun.right);
        sun.eye = centre - sun.ahead * (2.f * radius);
        sun.radius = radius;
        // Deep enough for the ground far below what casts the shadows.
        sun.depth = 5.f * radius;
        lightViewProjection = orthographic(radius, radius, 0.f, sun.depth) * lookMatrix(sun.eye, sun.right, sun.up, sun.ahead);
        GLint previous = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        // Only what lies within the sun's view and casts its shadow where the camera sees can darken
        // a pixel of the picture.
        const auto casts = [&](const Gpu::Draw& d) {
            return !d.blended && inView(lightViewProjection, d.lo, d.hi) && shadowInView(viewProjection, sun, d.lo, d.hi);
        };
        // The casters `pick` chooses, each at the coarsest level whose error stays within a texel
        // of the shadow map.
        const float unitsPerTexel = 2.f * radius / static_cast<float>(kShadowSize);
        const auto send = [&](auto pick) {
            for (const Gpu::Draw& d : g.draws) {
                if (!pick(d)) continue;
                const int drawn = meshLevels_ ? levelFor(*d.mesh, d.model, unitsPerTexel) : 0;
                const GpuMesh::Level& level = d.mesh->levels[static_cast<std::size_t>(drawn)];
                trianglesDrawn_ += level.count / 3;
                glUniformMatrix4fv(g.u.depthModel, 1, GL_FALSE, d.model.m.data());
                glBindVertexArray(d.mesh->vao);
                glDrawElements(GL_TRIANGLES, level.count, GL_UNSIGNED_INT, indexOffset(level));
            }
        };
        glViewport(0, 0, kShadowSize, kShadowSize);
        shadowPassState();
        glUseProgram(g.depthProgram);
        glUniformMatrix4fv(g.u.depthLight, 1, GL_FALSE, lightViewProjection.m.data());
        bool keptShadows = false;
        if (frame) {
            // The shadows of what stood still are kept from the frames before unless one of those casters,
            // the set of them or the sun's view changed; they are copied into the map, and what moves is
            // drawn over them. The depth buffer keeps the nearest whatever the order, so the map is the
            // same as if all were drawn.
            g.stillNow.clear();
            for (const Gpu::Draw& d : g.draws)
                if (d.still && casts(d)) g.stillNow.push_back({d.renderer, d.mesh->serial, d.model});
            std::sort(g.stillNow.begin(), g.stillNow.end(),
                      [](const Gpu::Caster& a, const Gpu::Caster& b) { return a.renderer < b.renderer; });
            const auto same = [](const Gpu::Caster& a, const Gpu::Caster& b) {
                return a.renderer == b.renderer && a.mesh == b.mesh && a.model.m == b.model.m;
            };
            const bool kept = g.stillKept && g.stillLight.m == lightViewProjection.m &&
                              std::equal(g.stillNow.begin(), g.stillNow.end(), g.stillCasters.begin(), g.stillCasters.end(), same);
            if (!kept) {
                glBindFramebuffer(GL_FRAMEBUFFER, g.stillShadowFbo);
                glClear(GL_DEPTH_BUFFER_BIT);
                send([&](const Gpu::Draw& d) { return d.still && casts(d); });
                std::swap(g.stillCasters, g.stillNow);
                g.stillLight = lightViewProjection;
                g.stillKept = true;
            }
            shadowCastersDrawn_ += static_cast<int>(g.stillCasters.size());
            glBindFramebuffer(GL_READ_FRAMEBUFFER, g.stillShadowFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g.shadowFbo);
            glBlitFramebuffer(0, 0, kShadowSize, kShadowSize, 0, 0, kShadowSize, kShadowSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
            keptShadows = true;
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        send([&](const Gpu::Draw& d) {
            if ((keptShadows && d.still) || !casts(d)) return false;
            ++shadowCastersDrawn_;
            return true;
        });
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        glViewport(0, 0, width, height);
    }

    // The frame's values, in both builds of the scene shader.
    for (SceneProgram* p : {&g.plain, &g.layered}) {
        glUseProgram(p->id);
        glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, viewProjection.m.data());
        glUniformMatrix4fv(p->lightViewProjection, 1, GL_FALSE, lightViewProjection.m.data());
        glUniform3f(p->sun, kSunDirection.x, kSunDirection.y, kSunDirection.z);
        glUniform3fv(p->sunColor, 1, kSunColour.data());
        glUniform3fv(p->skyColor, 1, kSkyLight.data());
        glUniform3fv(p->groundBounce, 1, kGroundBounce.data());
        glUniform3f(p->eye, eye.x, eye.y, eye.z);
        glUniform1i(p->orthographic, ortho ? 1 : 0);
        glUniform3f(p->viewDirection, ahead.x, ahead.y, ahead.z);
        glUniform1i(p->shadows, shadows ? 1 : 0);
        glUniform1i(p->twoSided, 0);
    }
    glActiveTexture(GL_TEXTURE4);
    glBindTexture(GL_TEXTURE_2D, g.shadowMap);
    meshPassState();

    const auto drawGroundPlane = [&] {
        if (!drawGround || ground.a <= 0.f) return;
        // The ground around the point below the camera, out to the far plane, seen from either side;
        // drawn after the opaque meshes so that what they hide is not shaded.
        const float extent = std::min(farPlane, 5000.f);
        Mat4 model = Mat4::identity();
        model.at(0, 0) = extent;
        model.at(2, 2) = extent;
        model.at(0, 3) = eye.x;
        model.at(2, 3) = eye.z;
        // The scene shader's light for a face of normal (0, +-1, 0), worked out once.
        const bool fromBelow = ortho ? ahead.y > 0.f : eye.y < 0.f;
        const float ny = fromBelow ? -1.f : 1.f;
        const float sunCos = std::max(kSunDirection.y * ny, 0.f);
        const float skyShare = ny * 0.5f + 0.5f;
        const Color gl = toLinear(ground);
        const std::array<float, 3> base{gl.r, gl.g, gl.b};
        std::array<float, 3> sunLit{}, shade{};
        for (std::size_t i = 0; i < 3; ++i) {
            const float sky = base[i] * (kGroundBounce[i] + (kSkyLight[i] - kGroundBounce[i]) * skyShare);
            sunLit[i] = toSrgb(sky + base[i] * kSunColour[i] * sunCos);
            shade[i] = toSrgb(sky);
        }
        // The shadow map is looked up only in the rectangles of the picture where a shadow of a mesh can
        // fall on the ground (each shadow widened by three of its texels, stretched along the ground, for
        // the filtered lookup); the rest of the ground is in the sun. Both draw the same square, so they
        // give its pixels the same depth: once a pixel has its ground, the draws after it (GL_LESS)
        // leave it be.
        std::vector<gl::PixelBox>& patches = g.groundPatches;
        patches.clear();
        const float bias = 0.0015f + 0.003f * (1.f - std::abs(kSunDirection.y));
        if (shadows && sunCos > 0.f) {
            // A large caster counts as the columns of the ground its parts stand over (kept while its mesh and
            // place stay), so that the yard inside a fence is not taken for its shadow.
            std::vector<gl::CasterBox>& casters = g.groundCasters;
            casters.clear();
            if (g.groundColumns.size() > 256) g.groundColumns.clear();
            for (const Gpu::Draw& d : g.draws) {
                if (d.blended) continue;
                if (std::max(d.hi.x - d.lo.x, d.hi.z - d.lo.z) > 8.f) {
                    Gpu::GroundColumns& columns = g.groundColumns[d.renderer];
                    if (columns.mesh != d.mesh->serial || columns.model.m != d.model.m) {
                        Vector3 scale;
                        const MeshPtr mesh = d.renderer->drawnMesh(&scale);
                        columns.mesh = d.mesh->serial;
                        columns.model = d.model;
                        columns.boxes.clear();
                        if (mesh && !mesh->skinned) columns.boxes = gl::meshColumns(*mesh, d.model);
                        if (columns.boxes.empty()) columns.boxes.push_back({d.lo, d.hi});
                    }
                    casters.insert(casters.end(), columns.boxes.begin(), columns.boxes.end());
                    continue;
                }
                casters.push_back({d.lo, d.hi});
            }
            // The sun's view: its texel across, and its depth (0 to 1) per unit along the light. A caster's top
            // h above the ground lies h / y of the sun's direction nearer the sun than its shadow on the
            // ground; less than the bias is no shadow (half of it is taken, to be safe).
            const auto row = [&](int r) {
                return Vector3{lightViewProjection.at(r, 0), lightViewProjection.at(r, 1), lightViewProjection.at(r, 2)}.magnitude();
            };
            const float texel = 2.f / (row(0) * static_cast<float>(kShadowSize));
            const float lowest = 0.5f * bias * kSunDirection.y / (0.5f * row(2));
            gl::groundShadowPatches(casters, kSunDirection, 3.f * texel / kSunDirection.y, lowest, viewProjection, width,
                                    height, patches, g.groundScratch);
        }
        groundState(true);
        glBindVertexArray(g.groundVao);
        if (!patches.empty()) {
            glUseProgram(g.groundProgram);
            glUniformMatrix4fv(g.u.groundModel, 1, GL_FALSE, model.m.data());
            glUniformMatrix4fv(g.u.groundViewProjection, 1, GL_FALSE, viewProjection.m.data());
            glUniformMatrix4fv(g.u.groundLight, 1, GL_FALSE, lightViewProjection.m.data());
            glUniform3fv(g.u.groundSunLit, 1, sunLit.data());
            glUniform3fv(g.u.groundShade, 1, shade.data());
            glUniform1i(g.u.groundShadows, 1);
            glUniform1f(g.u.groundBias, bias);
            glEnable(GL_SCISSOR_TEST);
            for (const gl::PixelBox& b : patches) {
                glScissor(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
                glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
                glDepthFunc(GL_LESS);
            }
            glDisable(GL_SCISSOR_TEST);
        }
        glUseProgram(g.groundLitProgram);
        glUniformMatrix4fv(g.u.groundLitModel, 1, GL_FALSE, model.m.data());
        glUniformMatrix4fv(g.u.groundLitViewProjection, 1, GL_FALSE, viewProjection.m.data());
        glUniform3fv(g.u.groundLitSunLit, 1, sunLit.data());
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        glDepthFunc(GL_LEQUAL);
        groundState(false);
    };

    bool blending = false, groundDrawn = false;
    for (const Gpu::Draw& d : g.draws) {
        if (!d.inView) continue;
        const Renderer& r = *d.renderer;
        if (d.blended && !groundDrawn) {
            drawGroundPlane();
            groundDrawn = true;
        }
        if (d.blended && !blending) {
            blendedMeshState();
            blending = true;
        }
        const MaterialPtr base = r.sharedMaterial(0);
        const Color baseColour = r.color();
        const Gpu::Layers& layer = d.layers;
        const bool textured = layer.textured;
        const int pattern = layer.pattern;
        const auto& overlays = layer.overlays;
        const int count = layer.count;

        const bool layers = layer.any();
        const SceneProgram& p = layers ? g.layered : g.plain;
        glUseProgram(p.id);
        const Color lin = toLinear(baseColour);
        glUniformMatrix4fv(p.model, 1, GL_FALSE, d.model.m.data());
        glUniformMatrix3fv(p.normal, 1, GL_FALSE, d.normal.data());
        glUniform4f(p.color, lin.r, lin.g, lin.b, lin.a);
        if (layers) {
            glUniform1i(p.hasTexture, textured ? 1 : 0);
            // Each unit the layers read holds a texture of its one kind, whatever this mesh uses: a
            // software renderer builds the shader again for each other kind of texture it finds bound.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, textured ? g.textureFor(base->texture()) : g.white);
            glUniform1i(p.pattern, pattern);
            glUniform1i(p.localMarks, base && base->getFloat(kPatternSpaceProperty, 0.f) > 0.5f ? 1 : 0);
            if (pattern != 0) {
                const Color pc = toLinear(base->getColor(kPatternColorProperty, Color{0.2f, 0.15f, 0.1f, 1.f}));
                glUniform4f(p.patternColor, pc.r, pc.g, pc.b, pc.a);
                glUniform1f(p.patternScale, base->getFloat(kPatternScaleProperty, 0.08f));
            }
            GLint kinds[kMaxOverlays] = {};
            float colours[kMaxOverlays * 4] = {};
            for (int i = 0; i < count; ++i) {
                const Gpu::Overlay& o = overlays[static_cast<std::size_t>(i)];
                const Color l = toLinear(o.colour);
                kinds[i] = o.kind;
                colours[i * 4] = l.r;
                colours[i * 4 + 1] = l.g;
                colours[i * 4 + 2] = l.b;
                colours[i * 4 + 3] = 1.f;
                glActiveTexture(static_cast<GLenum>(GL_TEXTURE1 + i));
                glBindTexture(GL_TEXTURE_2D, o.texture ? g.coverageFor(*o.texture) : g.clearCoverage);
            }
            for (int i = count; i < kMaxOverlays; ++i) {
                glActiveTexture(static_cast<GLenum>(GL_TEXTURE1 + i));
                glBindTexture(GL_TEXTURE_2D, g.clearCoverage);
            }
            glUniform1i(p.overlayCount, count);
            if (count > 0) {
                const Bounds box = r.bounds();
                glUniform1iv(p.overlayKind, kMaxOverlays, kinds);
                glUniform4fv(p.overlayColor, kMaxOverlays, colours);
                const Vector3 bmin = box.min(), bsize = box.size();
                glUniform4f(p.box, bmin.x, bmin.z, bsize.x, bsize.z);
                const Vector3 e = box.extents;
                glUniform1f(p.spotCell, std::max(0.01f, std::max({e.x, e.y, e.z}) * 0.2f));
            }
        }
        const GpuMesh::Level& level = d.mesh->levels[static_cast<std::size_t>(d.level)];
        glBindVertexArray(d.mesh->vao);
        glDrawElements(GL_TRIANGLES, level.count, GL_UNSIGNED_INT, indexOffset(level));
        ++meshesDrawn_;
        trianglesDrawn_ += level.count / 3;
    }
    if (!groundDrawn) drawGroundPlane();
    if (blending) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
