/*
 * Builds, caches and frees the renderer's GPU objects. setUp makes the shader programs, shadow
 * targets and fixed buffers and needs a current context. After it, meshFor, textureFor and
 * coverageFor upload scene objects on demand into maps keyed by address; as an address can be
 * reused, they also compare the stored owner before using an entry. sweep drops meshes and
 * textures whose owners are gone and coverage that went undrawn. framesDrawn, advanced by
 * forgetUnseen, is the clock for standsStill and for the levels of detail that meshFor requests
 * and addDueLevels adds.
 */
#include "engine/render/gl_gpu.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/paths.h"

namespace engine {

using namespace gl;

namespace {

// A square depth texture of `size` and a framebuffer that draws only into it. A texture the shaders `sample`
// is smoothed, clamped at its edges and compared with the fragment's depth; one that is only copied is not.
void makeDepthTarget(int size, bool sample, GLuint& texture, GLuint& fbo) {
    const GLint filter = sample ? GL_LINEAR : GL_NEAREST;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The null pointer reserves storage without filling it, so the depths are undefined until
    // something is drawn or copied in.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    if (sample) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a lookup gives the share of texels that pass rather than a depth.
        // Under GL_LEQUAL a stored depth of 0.5 passes a fragment at 0.4 and fails one at 0.6, and
        // linear filtering blends such results into softer shadow edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, so colour drawing and reading are turned off; OpenGL 3.3 may
    // otherwise call the framebuffer incomplete. It stays bound on return, so callers must bind
    // the target they want next.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

}  // namespace


GlRenderer::Gpu::~Gpu() {
    // With the context gone its objects cannot be deleted through OpenGL; otherwise the context
    // must be current here.
    if (contextLost) return;
    frameTarget.release();
    viewTarget.release();
    for (auto& [k, m] : meshes) releaseMesh(m);
    for (auto& [k, t] : textures) glDeleteTextures(1, &t.id);
    for (auto& [k, t] : sprites) glDeleteTextures(1, &t.id);
    for (auto& [k, c] : coverage) glDeleteTextures(1, &c.id);
    atlas.release();
    // OpenGL ignores the name 0 in these deletions, so this also works after a setUp that stopped
    // early.
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &clearCoverage);
    glDeleteTextures(1, &shadowMap);
    glDeleteFramebuffers(1, &shadowFbo);
    glDeleteTextures(1, &stillShadowMap);
    glDeleteFramebuffers(1, &stillShadowFbo);
    glDeleteVertexArrays(1, &uiVao);
    glDeleteSamplers(1, &nearestSampler);
    glDeleteBuffers(1, &uiVbo);
    glDeleteVertexArrays(1, &groundVao);
    glDeleteBuffers(1, &groundVbo);
    glDeleteBuffers(1, &groundIbo);
    glDeleteProgram(plain.id);
    glDeleteProgram(layered.id);
    glDeleteProgram(depthProgram);
    glDeleteProgram(groundProgram);
    glDeleteProgram(groundLitProgram);
    glDeleteProgram(uiProgram);
    glDeleteProgram(uiFillProgram);
}

bool GlRenderer::Gpu::setUp(std::string& error) {
    std::string log;
    // Linked programs are kept under the data folder where the driver hands them out.
    if (ProgramCache::driverKeepsBinaries())
        programs = ProgramCache(Paths::persistentDataPath() / "shaders", GlContext::describeCurrent());
    const bool scene = plain.build(programs, "scene", "#version 330 core\n#define LAYERS 0\n", log) &&
                       layered.build(programs, "scene-layered", "#version 330 core\n#define LAYERS 1\n", log);
    depthProgram = programs.link("depth", kDepthVertex, kDepthFragment, log);
    uiProgram = programs.link("interface", kUiVertex, kUiFragment, log, "#version 330 core\n#define FILLS 0\n");
    uiFillProgram = programs.link("interface-fills", kUiVertex, kUiFragment, log, "#version 330 core\n#define FILLS 1\n");
    groundProgram = programs.link("ground", kGroundVertex, kGroundFragment, log);
    groundLitProgram = programs.link("ground-lit", kGroundVertex, kGroundLitFragment, log);
    // Returning here leaves the textures and buffers unmade; programs that did link keep their
    // names and are freed by the destructor.
    if (!scene || !depthProgram || !uiProgram || !uiFillProgram || !groundProgram || !groundLitProgram) {
        error = "the shaders do not build: " + log;
        return false;
    }
    // Locations belong to one linked program, so the same uniform name is looked up again for each
    // program that has it.
    u.depthModel = glGetUniformLocation(depthProgram, "uModel");
    u.depthLight = glGetUniformLocation(depthProgram, "uLightViewProjection");
    u.uiScreen = glGetUniformLocation(uiProgram, "uScreen");
    u.uiMode = glGetUniformLocation(uiProgram, "uMode");
    u.uiFillScreen = glGetUniformLocation(uiFillProgram, "uScreen");
    u.uiFillMode = glGetUniformLocation(uiFillProgram, "uMode");
    for (const GLuint p : {uiProgram, uiFillProgram}) {
        glUseProgram(p);
        // A sampler uniform keeps its value in the program, so setting the texture unit once is
        // enough.
        glUniform1i(glGetUniformLocation(p, "uTexture"), 0);
    }
    const auto groundAt = [this](const char* name) { return glGetUniformLocation(groundProgram, name); };
    u.groundModel = groundAt("uModel");
    u.groundViewProjection = groundAt("uViewProjection");
    u.groundLight = groundAt("uLightViewProjection");
    u.groundSunLit = groundAt("uSunLit");
    u.groundShade = groundAt("uShade");
    u.groundShadows = groundAt("uShadows");
    u.groundBias = groundAt("uBias");
    glUseProgram(groundProgram);
    // Whoever draws with groundProgram must have the shadow map bound to texture unit 4.
    glUniform1i(groundAt("uShadowMap"), 4);
    u.groundLitModel = glGetUniformLocation(groundLitProgram, "uModel");
    u.groundLitViewProjection = glGetUniformLocation(groundLitProgram, "uViewProjection");
    u.groundLitSunLit = glGetUniformLocation(groundLitProgram, "uSunLit");

    // Every picture a shader samples is an sRGB texture with alpha, smoothed, so that a software
    // renderer makes one build of each shader for them all (it builds one per kind of texture bound).
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    white = makeTexture(GL_SRGB8_ALPHA8, 1, 1, GL_RGBA, whitePixel, true);
    const std::uint8_t none = 0;
    clearCoverage = makeTexture(GL_R8, 1, 1, GL_RED, &none, false);

    // The shadows of what stood still, copied under the moving casters' each frame (same format: a plain copy).
    makeDepthTarget(kShadowSize, false, stillShadowMap, stillShadowFbo);

    makeDepthTarget(kShadowSize, true, shadowMap, shadowFbo);

    // While bound to a texture unit, a sampler object overrides the texture's own filter and wrap
    // settings, so one texture can be read smoothed or nearest without changing it.
    glGenSamplers(1, &nearestSampler);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    // Each attribute reads `count` floats in a row from the named field, so the order of
    // UiVertex's fields matters. The vertex array records the buffer bound at this moment, which
    // is why uiVbo is bound beforehand.
    const auto attribute = [](GLuint index, int count, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(UiVertex, x));
    attribute(1, 2, offsetof(UiVertex, u));
    attribute(2, 4, offsetof(UiVertex, r));
    attribute(3, 4, offsetof(UiVertex, fillMethod));
    attribute(4, 2, offsetof(UiVertex, lx));
    glBindVertexArray(0);

    // The ground: a square of side 2 at y = 0, scaled to the view.
    Mesh ground;
    for (int i = 0; i < 4; ++i) {
        MeshVertex v;
        // Bit 0 of i picks the side in x and bit 1 the side in z: i = 1 gives (1, 0, -1) and i = 2
        // gives (-1, 0, 1).
        v.position = {(i & 1) ? 1.f : -1.f, 0.f, (i & 2) ? 1.f : -1.f};
        v.normal = {0, 1, 0};
        ground.vertices.push_back(v);
    }
    // Two triangles share the diagonal from corner 0 to corner 3 and wind the same way, so face
    // culling treats them alike.
    ground.indices = {0, 1, 3, 0, 3, 2};
    // Uploaded directly rather than through meshFor: the ground has no owner to expire, so sweep
    // never frees it and its three names are kept as fields.
    GpuMesh g = gl::uploadMesh(ground);
    if (meshesUploaded) ++*meshesUploaded;
    groundVao = g.vao;
    groundVbo = g.vbo;
    groundIbo = g.ibo;
    // Room for 682 whole quads of six vertices (4096 / 6) before the vector has to grow.
    uiVertices.reserve(4096);
    return true;
}

GLuint GlRenderer::Gpu::makeTexture(GLenum internal, int w, int h, GLenum format, const void* pixels, bool smooth) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are read tightly packed. Five RGB pixels take 15 bytes, and the default alignment of 4
    // would step 16 bytes to the next row and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texturesUploaded) ++*texturesUploaded;
    return id;
}

const gl::GpuMesh& GlRenderer::Gpu::meshFor(const MeshPtr& mesh) {
    auto it = meshes.find(mesh.get());
    // The weak owner must still lead to this very mesh; an expired one locks to null and so cannot
    // match a new mesh at the old address.
    if (it != meshes.end() && it->second.owner.lock() == mesh) return it->second;
    if (it != meshes.end()) {
        forgetMesh(it->second);
        meshes.erase(it);
    }
    GpuMesh g = gl::uploadMesh(*mesh);
    if (meshesUploaded) ++*meshesUploaded;
    g.serial = ++meshSerials;
    g.owner = mesh;
    if (mesh->triangleCount() >= kFewestTrianglesWithLevels) {
        g.levelTicket = levelMaker.request(mesh);
        // A mesh uploaded when framesDrawn is 5 gets its levels once framesDrawn reaches 25,
        // however soon they are ready.
        g.levelsDue = framesDrawn + kLevelFrames;
        meshesAwaitingLevels.push_back(mesh.get());
    }
    // References into an unordered_map survive later insertions and rehashing, so the result stays
    // valid until this mesh's entry is erased.
    return meshes.emplace(mesh.get(), g).first->second;
}

void GlRenderer::Gpu::addDueLevels() {
    // Returning true takes the mesh off the waiting list. The stored pointer serves only as a key
    // and is never dereferenced, as its mesh may be gone.
    std::erase_if(meshesAwaitingLevels, [&](const Mesh* key) {
        const auto it = meshes.find(key);
        // The entry was swept, or its ticket is already used. The second case also clears a
        // duplicate left when a new mesh took an address still on the list.
        if (it == meshes.end() || it->second.levelTicket == 0) return true;
        GpuMesh& g = it->second;
        if (g.levelsDue > framesDrawn) return false;
        const MeshPtr mesh = g.owner.lock();
        // Taken even if the mesh has died, so that the ticket is used up; the levels are then
        // discarded.
        const std::vector<MeshLevel> levels = levelMaker.take(g.levelTicket);
        g.levelTicket = 0;
        if (mesh && !levels.empty()) {
            gl::uploadLevels(g, *mesh, levels);
            // Drawn otherwise from now on: as a new upload (a kept shadow of it is drawn again).
            g.serial = ++meshSerials;
        }
        return true;
    });
}

void GlRenderer::Gpu::forgetMesh(GpuMesh& mesh) {
    // An outstanding request is dropped along with the mesh; ticket 0 means that none is
    // outstanding.
    if (mesh.levelTicket != 0) levelMaker.drop(mesh.levelTicket);
    mesh.levelTicket = 0;
    releaseMesh(mesh);
}

GLuint GlRenderer::Gpu::textureFor(const std::shared_ptr<const Texture2D>& texture) {
    auto it = textures.find(texture.get());
    if (it != textures.end() && it->second.owner.lock() == texture) return it->second.id;
    if (it != textures.end()) {
        // Queued quads may still name the old texture, so they are drawn before it is deleted.
        flushUi(uiWidth, uiHeight);
        glDeleteTextures(1, &it->second.id);
        textures.erase(it);
    }
    GpuTexture t;
    t.owner = texture;
    // The source has three channels; OpenGL fills the missing alpha with 1.
    t.id = makeTexture(GL_SRGB8_ALPHA8, texture->width(), texture->height(), GL_RGB, texture->data().data(), true);
    textures.emplace(texture.get(), t);
    return t.id;
}

GLuint GlRenderer::Gpu::coverageFor(const PaintableTexture& paint) {
    // Creates an empty entry on first use, with id 0, which forces an upload below.
    Coverage& c = coverage[&paint];
    c.seen = true;
    if (c.owner.get() != &paint) {
        c.owner = &paint;
        // The new owner's counter could happen to equal the old one's, so the stored count is
        // reset to force an upload.
        c.changes = ~0ull;
    }
    if (c.id && c.changes == paint.changeCounter() && c.width == paint.width() && c.height == paint.height()) return c.id;
    // The scratch buffer is kept between calls, so its memory is reused. Cells are laid out row by
    // row: in a texture 4 wide, cell (1, 2) lands at index 9.
    coverageScratch.resize(static_cast<std::size_t>(paint.width()) * static_cast<std::size_t>(paint.height()));
    for (int y = 0; y < paint.height(); ++y)
        for (int x = 0; x < paint.width(); ++x)
            coverageScratch[static_cast<std::size_t>(y * paint.width() + x)] = paint.coverage(x, y);
    // Only a first upload or a change of size needs new storage; otherwise the cells are replaced
    // in place and the texture keeps its name.
    if (!c.id || c.width != paint.width() || c.height != paint.height()) {
        glDeleteTextures(1, &c.id);
        glGenTextures(1, &c.id);
        glBindTexture(GL_TEXTURE_2D, c.id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, paint.width(), paint.height(), 0, GL_RED, GL_FLOAT, coverageScratch.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, c.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, paint.width(), paint.height(), GL_RED, GL_FLOAT, coverageScratch.data());
    }
    // Recorded after the upload, so that the next call can return early until the paint or its
    // size changes.
    c.changes = paint.changeCounter();
    c.width = paint.width();
    c.height = paint.height();
    return c.id;
}

void GlRenderer::Gpu::forgetUnseen() {
    for (auto it = stillness.begin(); it != stillness.end();) {
        // standsStill stamps entries with framesDrawn, so an older stamp means the renderer was
        // not drawn in the frame just ended. This must run before the new frame's first
        // standsStill; a renderer that misses a frame starts its count again.
        if (it->second.seen != framesDrawn)
            it = stillness.erase(it);
        else
            ++it;
    }
    ++framesDrawn;
}

bool GlRenderer::Gpu::standsStill(const Renderer& renderer, std::uint64_t mesh, const Mat4& model) {
    // try_emplace leaves an existing entry untouched, so the previous mesh and matrix are still
    // there to compare with. The renderer's address is only a key.
    const auto [it, added] = stillness.try_emplace(&renderer, Stillness{mesh, model, 0, framesDrawn});
    Stillness& s = it->second;
    if (!added) {
        if (s.mesh == mesh && s.model.m == model.m) {
            // Capped at the threshold, so the count cannot overflow. The first sighting counts 0,
            // so a renderer first drawn in frame 100 and unchanged since counts as still from
            // frame 110.
            s.frames = std::min(s.frames + 1, gl::kStillFrames);
        } else {
            s.mesh = mesh;
            s.model = model;
            // The matrix must match exactly; the slightest movement starts the wait again.
            s.frames = 0;
        }
        s.seen = framesDrawn;
    }
    return s.frames >= gl::kStillFrames;
}

void GlRenderer::Gpu::sweep() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.owner.expired()) {
            // Drops any levels still being made too; the address left in meshesAwaitingLevels is
            // cleared later by addDueLevels.
            forgetMesh(it->second);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = coverage.begin(); it != coverage.end();) {
        // Coverage goes by use rather than by owner: coverageFor sets the mark and each sweep
        // clears it, so an entry survives one sweep after its last use and is freed by the next.
        if (!it->second.seen) {
            glDeleteTextures(1, &it->second.id);
            it = coverage.erase(it);
        } else {
            it->second.seen = false;
            ++it;
        }
    }
}

}  // namespace engine
