#include "engine/render/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/screen.h"
#include "engine/render/paint.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"

namespace engine {

/// Pixels a graphic may cover: x0 <= x < x1, rows y0 <= y < y1 from the top.
struct UiClip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

namespace {

constexpr int kSamples = 4;
constexpr int kShadowSize = 1024;
constexpr int kGlyphAtlasSize = 1024;
constexpr int kMaxOverlays = 3;
// Sprite pictures kept on the GPU before they are all let go (about 64 MB).
constexpr std::size_t kSpritePixelBudget = 16u * 1024u * 1024u;

// ---- 4x4 matrices, column-major as OpenGL reads them ----
struct Mat4 {
    std::array<float, 16> m{};
    float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }
    static Mat4 identity() {
        Mat4 r;
        for (int i = 0; i < 4; ++i) r.at(i, i) = 1.f;
        return r;
    }
    friend Mat4 operator*(const Mat4& a, const Mat4& b) {
        Mat4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0.f;
                for (int k = 0; k < 4; ++k) s += a.at(i, k) * b.at(k, j);
                r.at(i, j) = s;
            }
        return r;
    }
};

// World to a view whose axes are `right`, `up` and `ahead` (left-handed: x right, y up, z ahead).
Mat4 lookMatrix(Vector3 eye, Vector3 right, Vector3 up, Vector3 ahead) {
    Mat4 v = Mat4::identity();
    const Vector3 rows[3] = {right, up, ahead};
    for (int r = 0; r < 3; ++r) {
        v.at(r, 0) = rows[r].x;
        v.at(r, 1) = rows[r].y;
        v.at(r, 2) = rows[r].z;
        v.at(r, 3) = -Vector3::dot(rows[r], eye);
    }
    return v;
}

Mat4 perspective(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
    Mat4 p;
    p.at(0, 0) = 1.f / halfWidth;
    p.at(1, 1) = 1.f / halfHeight;
    p.at(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    p.at(2, 3) = -2.f * farPlane * nearPlane / (farPlane - nearPlane);
    p.at(3, 2) = 1.f;
    return p;
}

Mat4 orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
    Mat4 p = Mat4::identity();
    p.at(0, 0) = 1.f / halfWidth;
    p.at(1, 1) = 1.f / halfHeight;
    p.at(2, 2) = 2.f / (farPlane - nearPlane);
    p.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return p;
}

// ---- shaders ----
const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vLight = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Compiled twice: plain (base colour and light only: the ground and most meshes)
// and with LAYERS set for meshes with a texture, a pattern or dirt and wounds.
const char* kSceneFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLight;
uniform vec4 uColor;            // linear, straight alpha
uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform int uPattern;           // 0 none, 1 spots, 2 stripes, 3 patches
uniform vec4 uPatternColor;     // linear; alpha is the strength
uniform float uPatternScale;
uniform int uOverlayCount;
uniform int uOverlayKind[3];    // 0 spots where unpainted, 1 paint where painted, 2 base only as spots
uniform vec4 uOverlayColor[3];
uniform sampler2D uCoverage[3];
uniform vec4 uBox;              // the renderer's world box: min x, min z, size x, size z
uniform float uSpotCell;
uniform vec3 uSunDirection;     // towards the sun
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundBounce;
uniform bool uShadows;
uniform sampler2DShadow uShadowMap;
uniform vec3 uEye;
uniform bool uOrthographic;
uniform vec3 uViewDirection;
uniform bool uTwoSided;         // the ground is lit from either side
out vec4 fragColor;

uint hash3(ivec3 c) {
    uint h = uint(c.x) * 73856093u ^ uint(c.y) * 19349663u ^ uint(c.z) * 83492791u;
    h ^= h >> 13u;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15u);
}
float noise3(vec3 p) {
    vec3 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float n = 0.0;
    for (int k = 0; k < 8; ++k) {
        ivec3 o = ivec3(k & 1, (k >> 1) & 1, (k >> 2) & 1);
        float v = float(hash3(ivec3(i) + o) & 1023u) / 1023.0;
        vec3 w = mix(1.0 - f, f, vec3(o));
        n += v * w.x * w.y * w.z;
    }
    return n;
}
float patternAt(vec3 p) {
    float s = max(uPatternScale, 1e-3);
    if (uPattern == 1) return smoothstep(0.6, 0.66, noise3(p / s));  // round blobs about s across
    if (uPattern == 2) return 1.0 - smoothstep(0.16, 0.22, abs(fract(p.x / s + 0.4 * noise3(p / (2.0 * s))) - 0.5));
    if (uPattern == 3) return smoothstep(0.46, 0.52, noise3(p / (2.0 * s)));
    return 0.0;
}
float coverageAt(int i) {
    vec2 uv = vec2(uBox.z > 0.0 ? (vWorld.x - uBox.x) / uBox.z : 0.0, uBox.w > 0.0 ? (vWorld.z - uBox.y) / uBox.w : 0.0);
    uv = clamp(uv, 0.0, 1.0);
    if (i == 0) return texture(uCoverage[0], uv).r;
    if (i == 1) return texture(uCoverage[1], uv).r;
    return texture(uCoverage[2], uv).r;
}
bool spotAt(vec3 p) {
    ivec3 c = ivec3(floor(p / uSpotCell));
    return (hash3(c) & 255u) < 100u;
}
float sunShadow(vec3 n) {
    if (!uShadows) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = 0.0015 + 0.003 * (1.0 - abs(dot(n, uSunDirection)));
    return texture(uShadowMap, vec3(p.xy, p.z - bias));  // filtered: four texels compared and blended
}
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = uOrthographic ? -uViewDirection : normalize(uEye - vWorld);
    if (uTwoSided && dot(n, toEye) < 0.0) n = -n;  // the ground seen from below
    vec4 base = uColor;
#if LAYERS
    if (uHasTexture) base *= texture(uTexture, vUv);
    if (uPattern != 0) base.rgb = mix(base.rgb, uPatternColor.rgb, uPatternColor.a * patternAt(vWorld));
    for (int i = 0; i < uOverlayCount; ++i) {
        float painted = coverageAt(i);
        if (uOverlayKind[i] == 1) {
            base.rgb = mix(base.rgb, uOverlayColor[i].rgb, min(1.0, painted));
        } else {
            bool spot = painted < 0.5 && spotAt(vWorld);
            if (uOverlayKind[i] == 2 && !spot) discard;
            if (uOverlayKind[i] == 0 && spot) base.rgb = mix(base.rgb, uOverlayColor[i].rgb, 0.85);
        }
    }
#endif
    float sun = max(dot(n, uSunDirection), 0.0) * sunShadow(n);
    vec3 sky = mix(uGroundBounce, uSkyColor, n.y * 0.5 + 0.5);
    fragColor = vec4(base.rgb * (uSunColor * sun + sky), base.a);
}
)";

// The ground: flat, so its light is the same everywhere but for the sun's shadow,
// which is looked up only where the sun's view reaches.
const char* kGroundVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vLight = (uLightViewProjection * world).xyz * 0.5 + 0.5;  // the sun's view is orthographic
    gl_Position = uViewProjection * world;
}
)";

const char* kGroundFragment = R"(#version 330 core
in vec3 vLight;
uniform vec3 uSunLit;   // linear: the sun's share where it reaches the ground
uniform vec3 uShade;    // linear: the sky's share, everywhere
uniform bool uShadows;
uniform float uBias;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
void main() {
    float sun = 1.0;
    if (uShadows && all(greaterThan(vLight.xy, vec2(0.0))) && all(lessThan(vLight.xy, vec2(1.0))) && vLight.z < 1.0)
        sun = texture(uShadowMap, vec3(vLight.xy, vLight.z - uBias));
    fragColor = vec4(uSunLit * sun + uShade, 1.0);
}
)";

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;   // pixels from the top-left corner
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;      // sRGB, straight alpha
layout(location = 3) in vec4 aFill;       // method + 1 (0: none), origin, amount, clockwise
layout(location = 4) in vec2 aLocal;      // 0 to 1 across the image's box, v up
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vFill;
out vec2 vLocal;
vec3 toLinear(vec3 c) { return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c)); }
void main() {
    vUv = aUv;
    vColor = vec4(toLinear(clamp(aColor.rgb, 0.0, 1.0)), aColor.a);
    vFill = aFill;
    vLocal = aLocal;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in vec4 vFill;
in vec2 vLocal;
uniform int uMode;  // 0 flat, 1 picture, 2 glyph coverage
uniform bool uFills;  // some quad of the batch shows only a part (a filled image)
uniform sampler2D uTexture;
out vec4 fragColor;
const float PI = 3.14159265;
bool filled(vec2 p) {
    int method = int(vFill.x + 0.5) - 1;
    float f = vFill.z;
    if (method < 0 || f >= 1.0) return true;
    if (f <= 0.0) return false;
    int origin = int(vFill.y + 0.5) & 3;
    if (method == 0) return origin == 1 ? p.x >= 1.0 - f : p.x <= f;
    if (method == 1) return origin == 1 ? p.y >= 1.0 - f : p.y <= f;
    vec2 c = vec2(0.5);
    float start = 0.0, sweep = 2.0 * PI;
    if (method == 4) {
        start = origin == 0 ? -PI / 2.0 : origin == 1 ? 0.0 : origin == 2 ? PI / 2.0 : PI;
    } else if (method == 3) {
        sweep = PI;
        c = origin == 0 ? vec2(0.5, 0.0) : origin == 1 ? vec2(0.0, 0.5) : origin == 2 ? vec2(0.5, 1.0) : vec2(1.0, 0.5);
        start = origin == 0 ? PI : origin == 1 ? PI / 2.0 : origin == 2 ? 0.0 : -PI / 2.0;
    } else {
        sweep = PI / 2.0;
        c = origin == 0 ? vec2(0.0) : origin == 1 ? vec2(0.0, 1.0) : origin == 2 ? vec2(1.0) : vec2(1.0, 0.0);
        start = origin == 0 ? PI / 2.0 : origin == 1 ? 0.0 : origin == 2 ? -PI / 2.0 : PI;
    }
    float a = atan(p.y - c.y, p.x - c.x) - start;
    if (vFill.w > 0.5) a = -a;
    a = mod(a, 2.0 * PI);
    return a <= f * sweep;
}
void main() {
    if (uFills && !filled(vLocal)) discard;
    vec4 c = vColor;
    if (uMode == 1) c *= texture(uTexture, vUv);
    if (uMode == 2) c.a *= texture(uTexture, vUv).r;
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

GLuint compile(GLenum kind, const char* source, std::string& log) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetShaderInfoLog(s, sizeof text, nullptr, text);
        log += text;
    }
    return s;
}

GLuint link(const char* vertex, const char* fragment, std::string& log, const char* fragmentHeader = "") {
    const GLuint p = glCreateProgram();
    const std::string fragmentSource = std::string(fragmentHeader) + fragment;
    const GLuint v = compile(GL_VERTEX_SHADER, vertex, log), f = compile(GL_FRAGMENT_SHADER, fragmentSource.c_str(), log);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetProgramInfoLog(p, sizeof text, nullptr, text);
        log += text;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

Color toLinear(Color c) {
    const auto ch = [](float v) {
        v = std::clamp(v, 0.f, 1.f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return {ch(c.r), ch(c.g), ch(c.b), std::clamp(c.a, 0.f, 1.f)};
}

// A 4x multisampled colour and depth target with a single-sample picture it resolves into.
struct Target {
    GLuint msFbo = 0, msColour = 0, msDepth = 0;
    GLuint fbo = 0, picture = 0;
    int width = 0, height = 0;

    void release() {
        glDeleteFramebuffers(1, &msFbo);
        glDeleteRenderbuffers(1, &msColour);
        glDeleteRenderbuffers(1, &msDepth);
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &picture);
        *this = {};
    }
    void ensure(int w, int h) {
        if (w == width && h == height && fbo) return;
        release();
        width = w;
        height = h;
        glGenRenderbuffers(1, &msColour);
        glBindRenderbuffer(GL_RENDERBUFFER, msColour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_SRGB8_ALPHA8, w, h);
        glGenRenderbuffers(1, &msDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_DEPTH_COMPONENT24, w, h);
        glGenFramebuffers(1, &msFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth);
        glGenTextures(1, &picture);
        glBindTexture(GL_TEXTURE_2D, picture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    }
    void resolve() const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
};

struct GpuMesh {
    std::weak_ptr<const Mesh> owner;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

struct GpuTexture {
    std::weak_ptr<const Texture2D> owner;
    GLuint id = 0;
};

struct UiVertex {
    float x, y, u, v;
    float r, g, b, a;
    float fillMethod, fillOrigin, fillAmount, fillClockwise;
    float lx, ly;
};

struct UiBatch {
    GLsizei first = 0, count = 0;
    GLuint texture = 0;
    int mode = 0;
    UiClip clip;
    bool fills = false;
};

// A shelf-packed page of glyph coverage.
struct GlyphAtlas {
    GLuint id = 0;
    int shelfX = 0, shelfY = 0, shelfH = 0;
    struct Place {
        int x, y, w, h;
    };
    std::unordered_map<const Glyph*, Place> places;

    void reset() {
        places.clear();
        shelfX = shelfY = shelfH = 0;
    }
    // Where the glyph lies in the page, uploading it when new; false when the page is full.
    bool find(const Glyph& g, Place& out) {
        if (auto it = places.find(&g); it != places.end()) {
            out = it->second;
            return true;
        }
        const int w = g.width + 1, h = g.height + 1;
        if (w > kGlyphAtlasSize || h > kGlyphAtlasSize) return false;
        if (shelfX + w > kGlyphAtlasSize) {
            shelfX = 0;
            shelfY += shelfH;
            shelfH = 0;
        }
        if (shelfY + h > kGlyphAtlasSize) return false;
        out = {shelfX, shelfY, g.width, g.height};
        if (g.width > 0 && g.height > 0) {
            glBindTexture(GL_TEXTURE_2D, id);
            glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX, shelfY, g.width, g.height, GL_RED, GL_UNSIGNED_BYTE, g.coverage.data());
        }
        shelfX += w;
        shelfH = std::max(shelfH, h);
        places.emplace(&g, out);
        return true;
    }
};

}  // namespace

// A build of the scene shader and where its uniforms are.
struct SceneProgram {
    GLuint id = 0;
    GLint model, normal, viewProjection, lightViewProjection, color, hasTexture, texture, pattern, patternColor,
        patternScale, overlayCount, overlayKind, overlayColor, coverage, box, spotCell, sun, sunColor, skyColor,
        groundBounce, shadows, shadowMap, eye, orthographic, viewDirection, twoSided;

    bool build(const char* header, std::string& log) {
        id = link(kSceneVertex, kSceneFragment, log, header);
        if (!id) return false;
        const auto at = [this](const char* name) { return glGetUniformLocation(id, name); };
        model = at("uModel");
        normal = at("uNormalMatrix");
        viewProjection = at("uViewProjection");
        lightViewProjection = at("uLightViewProjection");
        color = at("uColor");
        hasTexture = at("uHasTexture");
        texture = at("uTexture");
        pattern = at("uPattern");
        patternColor = at("uPatternColor");
        patternScale = at("uPatternScale");
        overlayCount = at("uOverlayCount");
        overlayKind = at("uOverlayKind");
        overlayColor = at("uOverlayColor");
        coverage = at("uCoverage");
        box = at("uBox");
        spotCell = at("uSpotCell");
        sun = at("uSunDirection");
        sunColor = at("uSunColor");
        skyColor = at("uSkyColor");
        groundBounce = at("uGroundBounce");
        shadows = at("uShadows");
        shadowMap = at("uShadowMap");
        eye = at("uEye");
        orthographic = at("uOrthographic");
        viewDirection = at("uViewDirection");
        twoSided = at("uTwoSided");
        glUseProgram(id);
        glUniform1i(texture, 0);
        const GLint units[3] = {1, 2, 3};
        glUniform1iv(coverage, 3, units);
        glUniform1i(shadowMap, 4);
        return true;
    }
};

struct GlRenderer::Gpu {
    SceneProgram plain, layered;
    GLuint depthProgram = 0, uiProgram = 0, groundProgram = 0;
    GLuint uiVao = 0, uiVbo = 0;
    std::size_t uiVboCapacity = 0;
    GLuint white = 0, clearCoverage = 0;
    GLuint shadowFbo = 0, shadowMap = 0;
    GLuint groundVao = 0, groundVbo = 0, groundIbo = 0;
    Target frameTarget, viewTarget;
    GlyphAtlas glyphs;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Texture2D*, GpuTexture> textures;
    struct SpriteTexture {
        GLuint id = 0;
        std::size_t pixels = 0;
    };
    std::unordered_map<const SpriteBitmap*, SpriteTexture> sprites;
    std::uint64_t spriteGeneration = 0;
    std::size_t spritePixels = 0;
    struct Coverage {
        Ref<const PaintableTexture> owner;  // another texture may later live at the same address
        GLuint id = 0;
        std::uint64_t changes = ~0ull;
        int width = 0, height = 0;
        bool seen = false;
    };
    std::unordered_map<const PaintableTexture*, Coverage> coverage;
    std::vector<float> coverageScratch;
    std::vector<UiVertex> uiVertices;
    int uiWidth = 1, uiHeight = 1;  // the size the queued interface is drawn at
    std::vector<UiBatch> uiBatches;
    std::vector<std::uint8_t> readback;
    std::vector<Canvas*> canvases;
    struct Visit {
        GameObject* object;
        UiClip clip;
    };
    std::vector<Visit> visits;
    struct Draw {
        const Renderer* renderer;
        const GpuMesh* mesh;
        Mat4 model;
        std::array<float, 9> normal;
        float distance;
        bool blended;
    };
    std::vector<Draw> draws;
    struct Uniforms {
        GLint depthModel, depthLight;
        GLint uiScreen, uiMode, uiTexture, uiFills;
        GLint groundModel, groundViewProjection, groundLight, groundSunLit, groundShade, groundShadows, groundBias;
    } u{};
    std::uint64_t* texturesUploaded = nullptr;
    std::uint64_t* meshesUploaded = nullptr;

    bool contextLost = false;  // the context is gone: no OpenGL call may be made

    ~Gpu() {
        if (contextLost) return;
        frameTarget.release();
        viewTarget.release();
        for (auto& [k, m] : meshes) releaseMesh(m);
        for (auto& [k, t] : textures) glDeleteTextures(1, &t.id);
        for (auto& [k, t] : sprites) glDeleteTextures(1, &t.id);
        for (auto& [k, c] : coverage) glDeleteTextures(1, &c.id);
        glDeleteTextures(1, &glyphs.id);
        glDeleteTextures(1, &white);
        glDeleteTextures(1, &clearCoverage);
        glDeleteTextures(1, &shadowMap);
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteVertexArrays(1, &uiVao);
        glDeleteBuffers(1, &uiVbo);
        glDeleteVertexArrays(1, &groundVao);
        glDeleteBuffers(1, &groundVbo);
        glDeleteBuffers(1, &groundIbo);
        glDeleteProgram(plain.id);
        glDeleteProgram(layered.id);
        glDeleteProgram(depthProgram);
        glDeleteProgram(groundProgram);
        glDeleteProgram(uiProgram);
    }

    static void releaseMesh(GpuMesh& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }

    bool setUp(std::string& error) {
        std::string log;
        const bool scene = plain.build("#version 330 core\n#define LAYERS 0\n", log) &&
                           layered.build("#version 330 core\n#define LAYERS 1\n", log);
        depthProgram = link(kDepthVertex, kDepthFragment, log);
        uiProgram = link(kUiVertex, kUiFragment, log);
        groundProgram = link(kGroundVertex, kGroundFragment, log);
        if (!scene || !depthProgram || !uiProgram || !groundProgram) {
            error = "the shaders do not build: " + log;
            return false;
        }
        u.depthModel = glGetUniformLocation(depthProgram, "uModel");
        u.depthLight = glGetUniformLocation(depthProgram, "uLightViewProjection");
        u.uiScreen = glGetUniformLocation(uiProgram, "uScreen");
        u.uiMode = glGetUniformLocation(uiProgram, "uMode");
        u.uiTexture = glGetUniformLocation(uiProgram, "uTexture");
        u.uiFills = glGetUniformLocation(uiProgram, "uFills");
        glUseProgram(uiProgram);
        glUniform1i(u.uiTexture, 0);
        const auto groundAt = [this](const char* name) { return glGetUniformLocation(groundProgram, name); };
        u.groundModel = groundAt("uModel");
        u.groundViewProjection = groundAt("uViewProjection");
        u.groundLight = groundAt("uLightViewProjection");
        u.groundSunLit = groundAt("uSunLit");
        u.groundShade = groundAt("uShade");
        u.groundShadows = groundAt("uShadows");
        u.groundBias = groundAt("uBias");
        glUseProgram(groundProgram);
        glUniform1i(groundAt("uShadowMap"), 4);

        const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
        white = makeTexture(GL_RGBA8, 1, 1, GL_RGBA, whitePixel, false);
        const std::uint8_t none = 0;
        clearCoverage = makeTexture(GL_R8, 1, 1, GL_RED, &none, false);
        glyphs.id = makeTexture(GL_R8, kGlyphAtlasSize, kGlyphAtlasSize, GL_RED, nullptr, false);

        glGenTextures(1, &shadowMap);
        glBindTexture(GL_TEXTURE_2D, shadowMap);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);

        glGenVertexArrays(1, &uiVao);
        glGenBuffers(1, &uiVbo);
        glBindVertexArray(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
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
            v.position = {(i & 1) ? 1.f : -1.f, 0.f, (i & 2) ? 1.f : -1.f};
            v.normal = {0, 1, 0};
            ground.vertices.push_back(v);
        }
        ground.indices = {0, 1, 3, 0, 3, 2};
        GpuMesh g = upload(ground);
        groundVao = g.vao;
        groundVbo = g.vbo;
        groundIbo = g.ibo;
        uiVertices.reserve(4096);
        return true;
    }

    GLuint makeTexture(GLenum internal, int w, int h, GLenum format, const void* pixels, bool smooth) {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (texturesUploaded) ++*texturesUploaded;
        return id;
    }

    GpuMesh upload(const Mesh& mesh) {
        GpuMesh g;
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribIPointer(3, 4, GL_UNSIGNED_SHORT, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, joints)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, weights)));
        glBindVertexArray(0);
        g.indexCount = static_cast<GLsizei>(mesh.indices.size());
        if (meshesUploaded) ++*meshesUploaded;
        return g;
    }

    const GpuMesh& meshFor(const MeshPtr& mesh) {
        auto it = meshes.find(mesh.get());
        if (it != meshes.end() && it->second.owner.lock() == mesh) return it->second;
        if (it != meshes.end()) {
            releaseMesh(it->second);
            meshes.erase(it);
        }
        GpuMesh g = upload(*mesh);
        g.owner = mesh;
        return meshes.emplace(mesh.get(), g).first->second;
    }

    // A picture shown by an image or material, uploaded once while its owner keeps it.
    GLuint textureFor(const std::shared_ptr<const Texture2D>& texture) {
        auto it = textures.find(texture.get());
        if (it != textures.end() && it->second.owner.lock() == texture) return it->second.id;
        if (it != textures.end()) {
            flushUi(uiWidth, uiHeight);
            glDeleteTextures(1, &it->second.id);
            textures.erase(it);
        }
        GpuTexture t;
        t.owner = texture;
        t.id = makeTexture(GL_SRGB8, texture->width(), texture->height(), GL_RGB, texture->data().data(), true);
        textures.emplace(texture.get(), t);
        return t.id;
    }

    GLuint spriteTexture(const SpriteBitmap& bitmap, std::uint64_t generation) {
        if (generation != spriteGeneration || spritePixels > kSpritePixelBudget) {
            flushUi(uiWidth, uiHeight);  // queued quads may show the pictures let go here
            for (auto& [k, t] : sprites) glDeleteTextures(1, &t.id);
            sprites.clear();
            spritePixels = 0;
            spriteGeneration = generation;
        }
        if (auto it = sprites.find(&bitmap); it != sprites.end()) return it->second.id;
        SpriteTexture t;
        t.id = makeTexture(GL_SRGB8_ALPHA8, bitmap.width, bitmap.height, GL_RGBA, bitmap.pixels.data(), true);
        t.pixels = bitmap.pixels.size();
        spritePixels += t.pixels;
        sprites.emplace(&bitmap, t);
        return t.id;
    }

    // The painted cells of a paintable texture as a coverage texture, uploaded again after each change.
    GLuint coverageFor(const PaintableTexture& paint) {
        Coverage& c = coverage[&paint];
        c.seen = true;
        if (c.owner.get() != &paint) {
            c.owner = &paint;
            c.changes = ~0ull;
        }
        if (c.id && c.changes == paint.changeCounter() && c.width == paint.width() && c.height == paint.height()) return c.id;
        coverageScratch.resize(static_cast<std::size_t>(paint.width()) * static_cast<std::size_t>(paint.height()));
        for (int y = 0; y < paint.height(); ++y)
            for (int x = 0; x < paint.width(); ++x)
                coverageScratch[static_cast<std::size_t>(y * paint.width() + x)] = paint.coverage(x, y);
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
        c.changes = paint.changeCounter();
        c.width = paint.width();
        c.height = paint.height();
        return c.id;
    }

    // Lets go of what belongs to objects that are gone.
    void sweep() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.owner.expired()) {
                releaseMesh(it->second);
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
            if (!it->second.seen) {
                glDeleteTextures(1, &it->second.id);
                it = coverage.erase(it);
            } else {
                it->second.seen = false;
                ++it;
            }
        }
    }

    void ensureUiBuffer() {
        const std::size_t bytes = uiVertices.size() * sizeof(UiVertex);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        if (bytes > uiVboCapacity) {
            uiVboCapacity = std::max(bytes, uiVboCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVboCapacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), uiVertices.data());
    }

    void flushUi(int width, int height) {
        if (uiBatches.empty()) return;
        ensureUiBuffer();
        glUseProgram(uiProgram);
        glUniform2f(u.uiScreen, static_cast<float>(width), static_cast<float>(height));
        glBindVertexArray(uiVao);
        glEnable(GL_SCISSOR_TEST);
        glActiveTexture(GL_TEXTURE0);
        for (const UiBatch& b : uiBatches) {
            glScissor(b.clip.x0, height - b.clip.y1, b.clip.x1 - b.clip.x0, b.clip.y1 - b.clip.y0);
            glUniform1i(u.uiMode, b.mode);
            glUniform1i(u.uiFills, b.fills ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : white);
            glDrawArrays(GL_TRIANGLES, b.first, b.count);
        }
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        uiVertices.clear();
        uiBatches.clear();
    }

    // A quad from (x0, y0) to (x1, y1) in pixels from the top-left, texture corners (u0, v0) at the top-left.
    void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c,
              const std::array<float, 4>& fill, GLuint texture, int mode, const UiClip& clip) {
        if (uiBatches.empty() || uiBatches.back().texture != texture || uiBatches.back().mode != mode ||
            uiBatches.back().clip.x0 != clip.x0 || uiBatches.back().clip.y0 != clip.y0 ||
            uiBatches.back().clip.x1 != clip.x1 || uiBatches.back().clip.y1 != clip.y1)
            uiBatches.push_back({static_cast<GLsizei>(uiVertices.size()), 0, texture, mode, clip});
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

namespace {

// A texture switched off still shows what was painted on it: switching off only stops painting
// (an animal's wound stays drawn between the minigames).
const PaintableTexture* textureForSlot(const Renderer& r, int slot) {
    for (const PaintableTexture* t : r.gameObject().getComponents<PaintableTexture>())
        if (t->slot() == slot) return t;
    return nullptr;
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

void collectRootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : SceneManager::findObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
}

UiClip toPixels(const Rect& r, int height) {
    UiClip b;
    b.x0 = static_cast<int>(std::lround(r.xMin()));
    b.x1 = static_cast<int>(std::lround(r.xMax()));
    b.y0 = height - static_cast<int>(std::lround(r.yMax()));
    b.y1 = height - static_cast<int>(std::lround(r.yMin()));
    return b;
}

UiClip intersect(const UiClip& a, const UiClip& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

const Vector3 kSunDirection = Vector3{-0.35f, 0.85f, -0.4f}.normalized();
// The light, linear: the sun, the sky from above and the ground's bounce from below.
constexpr std::array<float, 3> kSunColour{0.62f, 0.6f, 0.55f}, kSkyLight{0.5f, 0.54f, 0.6f}, kGroundBounce{0.36f, 0.35f, 0.32f};

// True unless the box lies wholly outside one side of the view (clip space).
bool inView(const Mat4& viewProjection, Vector3 lo, Vector3 hi) {
    int outside[6] = {};
    for (int i = 0; i < 8; ++i) {
        const float p[3] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        float c[4];
        for (int r = 0; r < 4; ++r)
            c[r] = viewProjection.at(r, 0) * p[0] + viewProjection.at(r, 1) * p[1] + viewProjection.at(r, 2) * p[2] +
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

}  // namespace

GlRenderer::GlRenderer() : GlRenderer(nullptr, "") {}

GlRenderer::GlRenderer(std::unique_ptr<GlContext> context, const std::string& reason) {
    static std::uint64_t made = 0;
    serial_ = ++made;
    for (const auto& file : FontSet::systemFontFiles()) fonts_.addFace(file);
    if (!context) {
        if (!reason.empty()) {
            reason_ = reason;
            return;
        }
        context = GlContext::headless(&reason_);
        if (!context) return;
    }
    if (!context->makeCurrent()) {
        reason_ = "the OpenGL context cannot be made current";
        return;
    }
    context_ = std::move(context);
    auto gpu = std::make_unique<Gpu>();
    gpu->texturesUploaded = &texturesUploaded_;
    gpu->meshesUploaded = &meshesUploaded_;
    if (!gpu->setUp(reason_)) return;
    gpu_ = std::move(gpu);
    reason_.clear();
    description_ = GlContext::describeCurrent();
}

GlRenderer::~GlRenderer() {
    // Without its context the GPU objects went with it: only the memory is let go.
    if (gpu_ && !(context_ && context_->makeCurrent())) gpu_->contextLost = true;
    gpu_.reset();
}

bool GlRenderer::loadSprites(const std::string& json, std::string* error) { return sprites_.load(json, error); }

bool GlRenderer::loadSpriteResource(std::string* error) {
    const auto text = Resources::loadText("sprites");
    if (!text) {
        if (error) *error = "no sprite descriptions (sprites.json) in the resources folder";
        return false;
    }
    return sprites_.load(*text, error);
}

Camera* GlRenderer::viewCamera() {
    Camera* best = nullptr;
    for (Camera* c : Camera::allCameras()) {
        if (!c->isBase() || c->hasTarget()) continue;
        if (!best || c->depth() > best->depth()) best = c;
    }
    return best;
}

namespace {
std::unique_ptr<GlRenderer>& sharedSlot() {
    static std::unique_ptr<GlRenderer> renderer;
    return renderer;
}
}  // namespace

GlRenderer& GlRenderer::shared() {
    auto& slot = sharedSlot();
    if (!slot) {
        slot = std::make_unique<GlRenderer>();
        if (slot->available())
            Log::info("Renderer: " + slot->description());
        else
            Log::warning("No OpenGL: " + slot->unavailableReason() + "; the game runs without pictures");
    }
    return *slot;
}

void GlRenderer::resetShared() { sharedSlot().reset(); }

void GlRenderer::useContext(std::unique_ptr<GlContext> context) {
    auto& slot = sharedSlot();
    slot.reset();
    const bool given = context != nullptr;
    slot = std::make_unique<GlRenderer>(std::move(context), given ? "" : "no OpenGL context");
    if (slot->available())
        Log::info("Renderer: " + slot->description());
    else
        Log::warning("No OpenGL: " + slot->unavailableReason() + "; the game runs without pictures");
}

void GlRenderer::drawScene(const Camera* camera, int width, int height, Color skyColour, bool drawGround) {
    Gpu& g = *gpu_;
    meshesDrawn_ = 0;
    const Color skyLinear = toLinear({skyColour.r, skyColour.g, skyColour.b, 1.f});
    glClearColor(skyLinear.r, skyLinear.g, skyLinear.b, 1.f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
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
    for (const Renderer* renderer : SceneManager::findObjectsOfType<Renderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const Color c = renderer->color();
        if (c.a <= 0.f) continue;
        Vector3 meshScale;
        const MeshPtr mesh = renderer->drawnMesh(&meshScale);
        if (!mesh || mesh->indices.empty()) continue;
        Gpu::Draw d{renderer, &g.meshFor(mesh), {}, {}, 0.f, c.a < 0.999f};
        modelOf(*renderer, meshScale, d.model, d.normal);
        const Bounds b = renderer->bounds();
        d.distance = Vector3::dot(b.center - eye, ahead);
        const Vector3 bl = b.min(), bh = b.max();
        if (inView(viewProjection, bl, bh)) {
            // The sun's view covers what the camera sees, so that what lies out of
            // sight changes no pixel of the picture.
            lo = {std::min(lo.x, bl.x), std::min(lo.y, bl.y), std::min(lo.z, bl.z)};
            hi = {std::max(hi.x, bh.x), std::max(hi.y, bh.y), std::max(hi.z, bh.z)};
        }
        g.draws.push_back(d);
    }
    std::stable_sort(g.draws.begin(), g.draws.end(), [](const Gpu::Draw& a, const Gpu::Draw& b) {
        if (a.blended != b.blended) return !a.blended;
        // Opaque ones near first (hidden pixels are not shaded), blended ones far first.
        return a.blended ? a.distance > b.distance : a.distance < b.distance;
    });

    // The sun's view over every drawn mesh, for shadows.
    Mat4 lightViewProjection = Mat4::identity();
    const bool shadows = lo.x <= hi.x;
    if (shadows) {
        lo.y = std::min(lo.y, 0.f);
        const Vector3 centre = (lo + hi) * 0.5f;
        const float radius = std::min(400.f, std::max(0.5f, (hi - lo).magnitude() * 0.5f));
        const Vector3 lAhead = kSunDirection * -1.f;
        const Vector3 lRight = Vector3::cross(Vector3{0, 0, 1}, lAhead).normalized();
        const Vector3 lUp = Vector3::cross(lAhead, lRight);
        // Deep enough for the ground far below what casts the shadows.
        lightViewProjection = orthographic(radius, radius, 0.f, 5.f * radius) *
                              lookMatrix(centre - lAhead * (2.f * radius), lRight, lUp, lAhead);
        GLint previous = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFbo);
        glViewport(0, 0, kShadowSize, kShadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.f);
        glUseProgram(g.depthProgram);
        glUniformMatrix4fv(g.u.depthLight, 1, GL_FALSE, lightViewProjection.m.data());
        for (const Gpu::Draw& d : g.draws) {
            if (d.blended) continue;
            glUniformMatrix4fv(g.u.depthModel, 1, GL_FALSE, d.model.m.data());
            glBindVertexArray(d.mesh->vao);
            glDrawElements(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        }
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
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_FRAMEBUFFER_SRGB);
    // The meshes wind clockwise seen from outside (x right, y up, z ahead).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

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
            sunLit[i] = base[i] * kSunColour[i] * sunCos;
            shade[i] = base[i] * (kGroundBounce[i] + (kSkyLight[i] - kGroundBounce[i]) * skyShare);
        }
        glUseProgram(g.groundProgram);
        glUniformMatrix4fv(g.u.groundModel, 1, GL_FALSE, model.m.data());
        glUniformMatrix4fv(g.u.groundViewProjection, 1, GL_FALSE, viewProjection.m.data());
        glUniformMatrix4fv(g.u.groundLight, 1, GL_FALSE, lightViewProjection.m.data());
        glUniform3fv(g.u.groundSunLit, 1, sunLit.data());
        glUniform3fv(g.u.groundShade, 1, shade.data());
        glUniform1i(g.u.groundShadows, shadows && sunCos > 0.f ? 1 : 0);
        glUniform1f(g.u.groundBias, 0.0015f + 0.003f * (1.f - std::abs(kSunDirection.y)));
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.f, 4.f);
        glBindVertexArray(g.groundVao);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
    };
    glEnable(GL_CULL_FACE);

    bool blending = false, groundDrawn = false;
    for (const Gpu::Draw& d : g.draws) {
        const Renderer& r = *d.renderer;
        if (d.blended && !groundDrawn) {
            drawGroundPlane();
            groundDrawn = true;
        }
        if (d.blended && !blending) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            blending = true;
        }
        const MaterialPtr base = r.sharedMaterial(0);
        const Color baseColour = r.color();
        const bool textured = base && base->texture() && !base->texture()->empty();
        const int pattern = base ? static_cast<int>(base->getFloat(kPatternProperty, 0.f)) : 0;

        // Dirt and wounds laid over the base colour.
        struct Overlay {
            const PaintableTexture* texture;
            Color colour;
            int kind;
        };
        std::array<Overlay, kMaxOverlays> overlays{};
        int count = 0;
        for (int slot = 0; slot < r.materialCount() && count < kMaxOverlays; ++slot) {
            const MaterialPtr m = r.sharedMaterial(slot);
            const PaintableTexture* texture = textureForSlot(r, slot);
            if (slot == 0) {
                if (texture) overlays[static_cast<std::size_t>(count++)] = {texture, baseColour, 2};
                continue;
            }
            if (!m || m == base) continue;
            if (m->color().a > 0.f) {
                if (m->color() == baseColour) continue;
                overlays[static_cast<std::size_t>(count++)] = {texture, m->color(), 0};
            } else if (texture && texture->paintedRatio() > 0.f) {
                overlays[static_cast<std::size_t>(count++)] = {texture, m->getColor(kPaintColorProperty, Color{0.55f, 0.06f, 0.06f, 1.f}), 1};
            }
        }

        const bool layers = textured || pattern != 0 || count > 0;
        const SceneProgram& p = layers ? g.layered : g.plain;
        glUseProgram(p.id);
        const Color lin = toLinear(baseColour);
        glUniformMatrix4fv(p.model, 1, GL_FALSE, d.model.m.data());
        glUniformMatrix3fv(p.normal, 1, GL_FALSE, d.normal.data());
        glUniform4f(p.color, lin.r, lin.g, lin.b, lin.a);
        if (layers) {
            glUniform1i(p.hasTexture, textured ? 1 : 0);
            if (textured) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, g.textureFor(base->texture()));
            }
            glUniform1i(p.pattern, pattern);
            if (pattern != 0) {
                const Color pc = toLinear(base->getColor(kPatternColorProperty, Color{0.2f, 0.15f, 0.1f, 1.f}));
                glUniform4f(p.patternColor, pc.r, pc.g, pc.b, pc.a);
                glUniform1f(p.patternScale, base->getFloat(kPatternScaleProperty, 0.08f));
            }
            GLint kinds[kMaxOverlays] = {};
            float colours[kMaxOverlays * 4] = {};
            for (int i = 0; i < count; ++i) {
                const Overlay& o = overlays[static_cast<std::size_t>(i)];
                const Color l = toLinear(o.colour);
                kinds[i] = o.kind;
                colours[i * 4] = l.r;
                colours[i * 4 + 1] = l.g;
                colours[i * 4 + 2] = l.b;
                colours[i * 4 + 3] = 1.f;
                glActiveTexture(static_cast<GLenum>(GL_TEXTURE1 + i));
                glBindTexture(GL_TEXTURE_2D, o.texture ? g.coverageFor(*o.texture) : g.clearCoverage);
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
        glBindVertexArray(d.mesh->vao);
        glDrawElements(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++meshesDrawn_;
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

void GlRenderer::draw() {
    const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    graphicsDrawn_ = 0;
    lastCamera_ = viewCamera();
    if (!gpu_ || !context_->makeCurrent()) return;
    Gpu& g = *gpu_;
    g.sweep();
    g.frameTarget.ensure(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, g.frameTarget.msFbo);
    glViewport(0, 0, w, h);
    glEnable(GL_FRAMEBUFFER_SRGB);
    drawScene(lastCamera_, w, h, sky, true);
    g.frameTarget.resolve();
    // The interface goes over the resolved picture: its rectangles are axis-aligned and its
    // pictures smooth their own edges, so it needs no samples of its own.
    glBindFramebuffer(GL_FRAMEBUFFER, g.frameTarget.fbo);
    drawInterface(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

const RgbaImage& GlRenderer::render() {
    draw();
    const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    if (frame_.width() != w || frame_.height() != h) frame_.resize(w, h);
    if (!gpu_) return frame_;
    Gpu& g = *gpu_;
    g.readback.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.frameTarget.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, g.readback.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // OpenGL's rows run from the bottom; the frame's from the top.
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = g.readback.data() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
        Rgba32* dst = frame_.row(y);
        for (int x = 0; x < w; ++x) dst[x] = makeRgba(src[4 * x], src[4 * x + 1], src[4 * x + 2], 255);
    }
    return frame_;
}

void GlRenderer::present(int width, int height) {
    if (!gpu_ || !gpu_->frameTarget.fbo || !context_->makeCurrent()) return;
    const Target& t = gpu_->frameTarget;
    glDisable(GL_FRAMEBUFFER_SRGB);  // the picture already holds sRGB values
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      t.width == width && t.height == height ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Texture2D GlRenderer::renderView(const Camera& camera, int width, int height, Color skyColour, bool drawGround) {
    width = std::max(1, width);
    height = std::max(1, height);
    Texture2D out(width, height, {skyColour.r, skyColour.g, skyColour.b, 1.f});
    if (!gpu_ || !context_->makeCurrent()) return out;
    Gpu& g = *gpu_;
    g.viewTarget.ensure(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, g.viewTarget.msFbo);
    glViewport(0, 0, width, height);
    glEnable(GL_FRAMEBUFFER_SRGB);
    drawScene(&camera, width, height, skyColour, drawGround);
    g.viewTarget.resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.viewTarget.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Texture rows run from the bottom up, as OpenGL reads them.
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, out.data().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return out;
}

void GlRenderer::drawInterface(int w, int h) {
    Gpu& g = *gpu_;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    g.uiWidth = w;
    g.uiHeight = h;
    collectRootCanvases(g.canvases);
    const UiClip whole{0, 0, w, h};
    for (Canvas* canvas : g.canvases) {
        g.visits.clear();
        g.visits.push_back({&canvas->gameObject(), whole});
        while (!g.visits.empty()) {
            auto [o, clipBox] = g.visits.back();
            g.visits.pop_back();
            if (!o->activeInHierarchy()) continue;
            if (auto* rect = o->getComponent<RectTransform>()) {
                if (auto* mask = o->getComponent<RectMask>(); mask && mask->enabled())
                    clipBox = intersect(clipBox, toPixels(rect->screenRect(), h));
                if (clipBox.empty()) continue;
                for (Graphic* gr : o->getComponents<Graphic>()) {
                    if (!gr->enabled()) continue;
                    if (auto* img = dynamic_cast<Image*>(gr))
                        drawImage(*img, *rect, clipBox);
                    else if (auto* text = dynamic_cast<TextLabel*>(gr))
                        drawText(*text, *rect, clipBox);
                }
            }
            const auto children = o->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) g.visits.push_back({*it, clipBox});
        }
    }
    g.flushUi(w, h);
    glDisable(GL_BLEND);
}

void GlRenderer::drawImage(const Image& img, const RectTransform& rect, const UiClip& area) {
    Gpu& g = *gpu_;
    Color colour = img.color();
    float alpha = CanvasGroup::alphaAt(img.gameObject());
    if (const auto* control = img.getComponent<Selectable>(); control && !control->isInteractableInHierarchy()) {
        colour = {colour.r * 0.62f, colour.g * 0.62f, colour.b * 0.62f, colour.a};
        alpha *= 0.75f;
    }
    if (alpha <= 0.003f) return;
    const int h = Screen::height();
    UiClip box = toPixels(rect.screenRect(), std::max(1, h));
    if (box.empty()) return;
    const SpriteStyle& style = sprites_.style(img.spriteName());
    if (img.preserveAspect() && !img.spriteName().empty()) {
        const float bw = static_cast<float>(box.x1 - box.x0), bh = static_cast<float>(box.y1 - box.y0);
        float fw = bw, fh = bw / style.aspect;
        if (fh > bh) {
            fh = bh;
            fw = bh * style.aspect;
        }
        const int cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        box = {cx - static_cast<int>(fw / 2), cy - static_cast<int>(fh / 2), cx - static_cast<int>(fw / 2) + static_cast<int>(fw),
               cy - static_cast<int>(fh / 2) + static_cast<int>(fh)};
        if (box.empty()) return;
    }
    const UiClip vis = intersect(box, area);
    if (vis.empty()) return;
    ++graphicsDrawn_;
    const bool filled = img.imageType() == ImageType::Filled && img.fillAmount() < 1.f;
    if (filled && img.fillAmount() <= 0.f) return;
    const std::array<float, 4> fill =
        filled ? std::array<float, 4>{static_cast<float>(static_cast<int>(img.fillMethod()) + 1),
                                      static_cast<float>(((img.fillOrigin() % 4) + 4) % 4), img.fillAmount(),
                                      img.fillClockwise() ? 1.f : 0.f}
               : std::array<float, 4>{0.f, 0.f, 1.f, 0.f};
    const auto x0 = static_cast<float>(box.x0), y0 = static_cast<float>(box.y0), x1 = static_cast<float>(box.x1),
               y1 = static_cast<float>(box.y1);
    Color c{colour.r, colour.g, colour.b, colour.a * alpha};

    if (const auto texture = img.texture(); texture && !texture->empty()) {
        // Texture rows run from the bottom: v = 1 is the top.
        g.quad(x0, y0, x1, y1, 0.f, 1.f, 1.f, 0.f, c, fill, g.textureFor(texture), 1, area);
        return;
    }
    if (img.spriteName().empty() || style.isFlat()) {
        if (!img.spriteName().empty()) c = Color{c.r * style.fill.r, c.g * style.fill.g, c.b * style.fill.b, c.a * style.fill.a};
        if (c.a <= 0.f) return;
        g.quad(x0, y0, x1, y1, 0.f, 0.f, 1.f, 1.f, c, fill, 0, 0, area);
        return;
    }
    // The picture is made at the rectangle's own size, so that a scale animation
    // reuses it, and stretched over the scaled box.
    const Rect local = rect.rect();
    const float unit = rect.scaleFactor();
    int pw = box.x1 - box.x0, ph = box.y1 - box.y0;
    const float ownW = local.width * unit, ownH = local.height * unit;
    if (ownW >= 1.f && ownH >= 1.f && std::fabs(ownW - (x1 - x0)) + std::fabs(ownH - (y1 - y0)) > 2.f && !img.preserveAspect()) {
        pw = static_cast<int>(std::lround(ownW));
        ph = static_cast<int>(std::lround(ownH));
    }
    const SpriteBitmap& bitmap = sprites_.bitmap(img.spriteName(), pw, ph, &fonts_);
    // Bitmap rows run from the top: v = 0 is the top.
    g.quad(x0, y0, x1, y1, 0.f, 0.f, 1.f, 1.f, c, fill, g.spriteTexture(bitmap, sprites_.generation()), 1, area);
}

void GlRenderer::drawText(const TextLabel& text, const RectTransform& rect, const UiClip& area) {
    if (text.text().empty()) return;
    Gpu& g = *gpu_;
    const Color colour = text.color();
    const float alpha = CanvasGroup::alphaAt(text.gameObject()) * colour.a;
    if (alpha <= 0.003f) return;
    const Rect r = rect.screenRect();
    if (r.width <= 0.f || r.height <= 0.f) return;
    const Rect local = rect.rect();
    const float scale = rect.scaleFactor() * (local.width > 0.f ? r.width / (local.width * rect.scaleFactor()) : 1.f);
    int px = std::max(1, static_cast<int>(std::lround(text.fontSize() * scale)));
    if (px < 3) return;
    // Shrink until the text fits its rectangle.
    const TextLayout* layout = &fonts_.layout(text.text(), px, r.width);
    while (px > 6 && (layout->height > r.height * 1.08f || layout->width > r.width * 1.02f || layout->brokeWords)) {
        px = std::max(6, px * 9 / 10);
        layout = &fonts_.layout(text.text(), px, r.width);
    }
    ++graphicsDrawn_;

    const TextAlignment al = text.alignment();
    const int column = static_cast<int>(al) % 3;  // 0 left, 1 centre, 2 right
    const int band = static_cast<int>(al) / 3;    // 0 top, 1 middle, 2 bottom
    const float top = static_cast<float>(Screen::height()) - r.yMax();
    float blockTop = top;
    if (band == 1) blockTop = top + (r.height - layout->height) * 0.5f;
    if (band == 2) blockTop = top + r.height - layout->height;

    // Light text gets a dark outline and shadow, so that it reads on light cards too.
    const bool light = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b > 0.6f;
    const float o = std::max(1.f, static_cast<float>(px) / 16.f);
    struct Pass {
        float dx, dy;
        Color c;
    };
    const Color dark{0.2f, 0.13f, 0.1f, alpha};
    const std::array<Pass, 6> passes{Pass{o, o * 1.5f, Color{0.12f, 0.08f, 0.08f, alpha * 0.55f}},
                                     Pass{-o, 0.f, dark},
                                     Pass{o, 0.f, dark},
                                     Pass{0.f, -o, dark},
                                     Pass{0.f, o, dark},
                                     Pass{0.f, 0.f, Color{colour.r, colour.g, colour.b, alpha}}};
    const std::array<float, 4> noFill{0.f, 0.f, 1.f, 0.f};
    const float atlas = static_cast<float>(kGlyphAtlasSize);
    for (std::size_t pass = light ? 0 : passes.size() - 1; pass < passes.size(); ++pass) {
        for (const auto& p : layout->glyphs) {
            const Glyph& gl = *p.glyph;
            if (gl.width <= 0 || gl.height <= 0) continue;
            GlyphAtlas::Place place{};
            if (!g.glyphs.find(gl, place)) {
                // The page is full: draw what uses it, then start it anew.
                g.flushUi(g.uiWidth, g.uiHeight);
                g.glyphs.reset();
                if (!g.glyphs.find(gl, place)) continue;
            }
            const float lineWidth = layout->lineWidths[static_cast<std::size_t>(p.line)];
            float x0 = r.xMin();
            if (column == 1) x0 = r.xMin() + (r.width - lineWidth) * 0.5f;
            if (column == 2) x0 = r.xMax() - lineWidth;
            const float gx = static_cast<float>(std::lround(x0 + p.x) + gl.left) + passes[pass].dx;
            const float baseline = blockTop + layout->ascender + layout->lineHeight * static_cast<float>(p.line);
            const float gy = static_cast<float>(std::lround(baseline) - gl.top) + passes[pass].dy;
            g.quad(gx, gy, gx + static_cast<float>(gl.width), gy + static_cast<float>(gl.height),
                   static_cast<float>(place.x) / atlas, static_cast<float>(place.y) / atlas,
                   static_cast<float>(place.x + place.w) / atlas, static_cast<float>(place.y + place.h) / atlas,
                   passes[pass].c, noFill, g.glyphs.id, 2, area);
        }
    }
}

}  // namespace engine
