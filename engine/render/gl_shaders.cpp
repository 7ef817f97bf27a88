/*
 * Holds the GLSL sources for the scene, the ground, the shadow map and the interface, and turns
 * sources into linked GL programs. ProgramCache::link first tries a driver binary stored by an
 * earlier run, and otherwise compiles the sources and stores the result; SceneProgram::build goes
 * through it, then looks up uniforms and assigns texture units. A failed build gives 0 and adds
 * the driver's messages to the caller's log, while trouble with a stored file only costs a
 * compile. The scene and ground shaders write sRGB values themselves but the interface writes
 * linear light, so GL_FRAMEBUFFER_SRGB must be off for the former and on for the latter.
 * Compiling, linking and asking the driver about binaries all need a current GL context.
 */
#include "engine/render/gl_shaders.h"

#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/file_util.h"
#include "engine/core/log.h"

namespace engine::gl {

// Reads attributes 0 to 2 of the layout uploadMesh sets up; joints and weights are not used here.
// vLocal carries the position before uModel so that patterns and spots can stick to the mesh
// instead of the world. vNormal may have any length, since the fragment shader normalizes it after
// interpolation.
const char* const kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vLocal;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vLocal = aPosition;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vLight = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Compiled twice: plain (base colour and light only: the ground and most meshes)
// and with LAYERS set for meshes with a texture, a pattern or dirt and wounds.
const char* const kSceneFragment = R"(
in vec3 vWorld;
in vec3 vLocal;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLight;
uniform vec4 uColor;            // linear, straight alpha
uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform int uPattern;           // 0 none, 1 spots, 2 stripes, 3 patches
uniform vec4 uPatternColor;     // linear; alpha is the strength
uniform float uPatternScale;
uniform bool uLocalMarks;       // the pattern and dirt spots laid on the mesh (its z across the stripes), else on the world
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
// Linear light to the sRGB values the picture stores, within half a step of 255
// (three square roots cost a software renderer far less than a power).
vec3 toSrgb(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return clamp(0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3, 0.0, 1.0);
}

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
// Round blots, one in most cells of a grid, each off the cell's centre by its own amount.
bool spotAt(vec3 p) {
    vec3 q = p / uSpotCell;
    uint h = hash3(ivec3(floor(q)));
    if ((h & 255u) >= 190u) return false;
    vec3 centre = 0.5 + 0.2 * (vec3(float((h >> 8u) & 15u), float((h >> 12u) & 15u), float((h >> 16u) & 15u)) / 7.5 - 1.0);
    vec3 d = fract(q) - centre;
    return dot(d, d) < 0.2;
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
    if (uPattern != 0) base.rgb = mix(base.rgb, uPatternColor.rgb, uPatternColor.a * patternAt(uLocalMarks ? vLocal.zyx : vWorld));
    for (int i = 0; i < uOverlayCount; ++i) {
        float painted = coverageAt(i);
        if (uOverlayKind[i] == 1) {
            base.rgb = mix(base.rgb, uOverlayColor[i].rgb, min(1.0, painted));
        } else {
            bool spot = painted < 0.5 && spotAt(uLocalMarks ? vLocal : vWorld);
            if (uOverlayKind[i] == 2 && !spot) discard;
            if (uOverlayKind[i] == 0 && spot) base.rgb = mix(base.rgb, uOverlayColor[i].rgb, 0.85);
        }
    }
#endif
    float sun = max(dot(n, uSunDirection), 0.0) * sunShadow(n);
    vec3 sky = mix(uGroundBounce, uSkyColor, n.y * 0.5 + 0.5);
    fragColor = vec4(toSrgb(base.rgb * (uSunColor * sun + sky)), base.a);
}
)";

// The ground: flat, so its light is the same everywhere but for the sun's shadow,
// which is looked up only where the sun's view reaches. Where no shadow can fall
// the ground is drawn by kGroundLitFragment, which looks up nothing.
const char* const kGroundVertex = R"(#version 330 core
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

// vLight arrives already mapped to 0 to 1, so it indexes the shadow map directly; outside the map
// the ground counts as sunlit. The shadow lookup is filtered and can give values between 0 and 1:
// at 0.25 the colour lies a quarter of the way from uShade to uSunLit. Both colours are sRGB
// already, so nothing is converted on output.
const char* const kGroundFragment = R"(#version 330 core
in vec3 vLight;
uniform vec3 uSunLit;   // sRGB: the ground where the sun reaches it
uniform vec3 uShade;    // sRGB: the ground in the shadow
uniform bool uShadows;
uniform float uBias;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
void main() {
    float sun = 1.0;
    if (uShadows && all(greaterThan(vLight.xy, vec2(0.0))) && all(lessThan(vLight.xy, vec2(1.0))) && vLight.z < 1.0)
        sun = texture(uShadowMap, vec3(vLight.xy, vLight.z - uBias));
    fragColor = vec4(mix(uShade, uSunLit, sun), 1.0);
}
)";

// Gives the same colour as kGroundFragment does with sun at 1, so ground drawn by either one
// matches where they meet.
const char* const kGroundLitFragment = R"(#version 330 core
uniform vec3 uSunLit;   // sRGB: the ground where the sun reaches it
out vec4 fragColor;
void main() { fragColor = vec4(uSunLit, 1.0); }
)";

// Needs the same uLightViewProjection as the scene and ground shaders that later read the map;
// with another matrix their lookups would land on the wrong texels.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Empty on purpose: the depth is written by the pipeline itself, and the shadow map needs no
// colour.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// Turns pixels with y down into clip space with y up: on a screen 800 wide, x = 200 becomes 200 /
// 800 * 2 - 1 = -0.5, and y = 0 becomes 1, the top edge. Colours are made linear here because the
// interface blends in linear light. vFill is flat since its method and origin are codes that must
// not be interpolated, so the vertices of one image should all carry the same aFill.
const char* const kUiVertex = R"(#version 330 core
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

// Compiled twice: plain, and with FILLS set for batches where some image shows only a part of itself
// (a software renderer runs every branch of a shader for every pixel, taken or not).
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vFill;
in vec2 vLocal;
uniform int uMode;  // 0 flat, 1 picture, 2 glyph coverage
uniform sampler2D uTexture;
out vec4 fragColor;
#if FILLS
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
#endif
void main() {
#if FILLS
    if (!filled(vLocal)) discard;
#endif
    vec4 t = texture(uTexture, vUv);  // one lookup for every mode
    vec4 c = vColor * (uMode == 1 ? t : uMode == 2 ? vec4(1.0, 1.0, 1.0, t.r) : vec4(1.0));
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// Returns the shader even when it did not compile: the reason is added to `log`, and the failure
// then shows at linking, because a program with such a shader does not link. The caller deletes
// the shader.
GLuint compile(GLenum kind, const char* source, std::string& log) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Longer messages are cut to fit, with room for the closing zero.
        char text[2048] = {};
        glGetShaderInfoLog(s, sizeof text, nullptr, text);
        log += text;
    }
    return s;
}

// Builds straight from the sources, without any stored binary. `fragmentHeader` is put before the
// fragment source; for kSceneFragment and kUiFragment it must bring the #version line and a value
// for LAYERS or FILLS, which those sources test but do not define. It may be empty but not null.
// The caller owns the program returned; 0 means failure.
GLuint link(const char* vertex, const char* fragment, std::string& log, const char* fragmentHeader) {
    const GLuint p = glCreateProgram();
    const std::string fragmentSource = std::string(fragmentHeader) + fragment;
    const GLuint v = compile(GL_VERTEX_SHADER, vertex, log), f = compile(GL_FRAGMENT_SHADER, fragmentSource.c_str(), log);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // While attached, the shaders are only marked for deletion; they go when the program does, so
    // it stays usable.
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

namespace {

// A program binary's file: this header, then the binary.
struct BinaryHeader {
    // The struct is copied to and from the file as raw memory: 8 + 8 + 8 + 4 + 4 = 32 bytes with
    // no padding. Changing its layout calls for a new kBinaryMagic, because the sources key does
    // not cover the layout and old files would otherwise be misread.
    char magic[8];            // "LVPROG1\0"
    std::uint64_t sources;    // what it was built from and by (see `sourcesKey`)
    std::uint64_t checksum;   // of the binary's bytes
    std::uint32_t format;     // the driver's binary format
    std::uint32_t size;       // the binary's bytes
};
constexpr char kBinaryMagic[8] = {'L', 'V', 'P', 'R', 'O', 'G', '1', '\0'};

// Passing an earlier result as `h` continues that hash, as if the bytes had been joined; empty
// input returns `h` unchanged. Bytes are taken as unsigned so that values from 128 up do not
// spread their sign over the upper bits.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The sources and the driver a binary belongs to, folded into one number.
std::uint64_t sourcesKey(const std::string& driver, const char* vertex, const char* fragment, const char* header) {
    std::uint64_t h = fnv1a(driver);
    // The closing zero of each part is hashed too, so moving text from one part to the next
    // changes the input: "ab", "c" and "a", "bc" do not feed in the same bytes.
    for (const char* part : {vertex, header, fragment}) h = fnv1a(std::string_view(part, std::strlen(part) + 1), h);
    return h;
}

// Serves after glLinkProgram and glProgramBinary alike, as both report through the link status.
bool linked(GLuint program) {
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    return ok != 0;
}

}  // namespace

// A driver may offer the calls and still list no formats, in which case nothing could be stored;
// hence the count decides, not the version alone.
bool ProgramCache::driverKeepsBinaries() {
    GLint formats = 0;
    // The count is asked for only where the enum exists; elsewhere the query would raise a GL
    // error and `formats` stays 0.
    if (epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary"))
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

ProgramCache::ProgramCache(std::filesystem::path folder, std::string driver) : driver_(std::move(driver)) {
    // The folder is tested first, so an empty one makes no GL call. Where binaries cannot be kept,
    // folder_ stays empty.
    if (!folder.empty() && driverKeepsBinaries()) folder_ = std::move(folder);
}

// Returns a linked program the caller owns, or 0 when the sources do not build. `name` alone picks
// the file, so each set of sources and header needs its own name: two variants sharing one would
// keep overwriting each other's binary and compile on each start.
GLuint ProgramCache::link(const std::string& name, const char* vertex, const char* fragment, std::string& log,
                          const char* fragmentHeader) {
    if (!enabled()) {
        ++compiled_;
        // Qualified, since a plain `link` would find this member function instead.
        return gl::link(vertex, fragment, log, fragmentHeader);
    }
    const std::filesystem::path file = folder_ / (name + ".bin");
    // A changed shader, header or driver gives another key, so an outdated file is passed over and
    // then overwritten by the new build.
    const std::uint64_t key = sourcesKey(driver_, vertex, fragment, fragmentHeader);
    if (const auto bytes = readFile(file)) {
        BinaryHeader h{};
        // A file shorter than the header leaves `h` zeroed, and the magic test below turns it
        // down.
        if (bytes->size() >= sizeof h) std::memcpy(&h, bytes->data(), sizeof h);
        const std::string_view binary = bytes->size() >= sizeof h ? std::string_view(*bytes).substr(sizeof h) : std::string_view();
        // The size is compared before the checksum, which has to walk all the bytes. A header that
        // says 1000 over a file with only 900 bytes after it is refused at the size, before the
        // driver sees any of it.
        if (std::memcmp(h.magic, kBinaryMagic, sizeof h.magic) == 0 && h.sources == key && h.size == binary.size() &&
            h.size > 0 && h.checksum == fnv1a(binary)) {
            const GLuint p = glCreateProgram();
            glProgramBinary(p, h.format, binary.data(), static_cast<GLsizei>(binary.size()));
            // Even an intact binary with the right key can be refused by the driver, so only the
            // link status tells whether it was taken.
            if (linked(p)) {
                ++loaded_;
                return p;
            }
            glDeleteProgram(p);  // the driver no longer takes it: built again below
        }
    }
    // Counts attempts, including builds that fail below.
    ++compiled_;
    const GLuint p = glCreateProgram();
    const std::string fragmentSource = std::string(fragmentHeader) + fragment;
    const GLuint v = compile(GL_VERTEX_SHADER, vertex, log), f = compile(GL_FRAGMENT_SHADER, fragmentSource.c_str(), log);
    glAttachShader(p, v);
    glAttachShader(p, f);
    // Has to be set before glLinkProgram, as it takes effect at the next link. This is why the
    // steps of gl::link are repeated here rather than called.
    glProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    if (!linked(p)) {
        char text[2048] = {};
        glGetProgramInfoLog(p, sizeof text, nullptr, text);
        log += text;
        glDeleteProgram(p);
        return 0;
    }
    GLint length = 0;
    glGetProgramiv(p, GL_PROGRAM_BINARY_LENGTH, &length);
    // From here on the program is good: if the driver gives no binary, it is returned all the same
    // and simply not stored.
    if (length <= 0) return p;
    std::string out(sizeof(BinaryHeader) + static_cast<std::size_t>(length), '\0');
    GLenum format = 0;
    GLsizei written = 0;
    // Written behind the space left for the header, which is filled in once the size and checksum
    // are known.
    glGetProgramBinary(p, length, &written, &format, out.data() + sizeof(BinaryHeader));
    if (written <= 0) return p;
    // `written` may be less than `length`; the surplus is cut off before hashing, so that the size
    // and checksum match what a later read finds after the header.
    out.resize(sizeof(BinaryHeader) + static_cast<std::size_t>(written));
    BinaryHeader h{};
    std::memcpy(h.magic, kBinaryMagic, sizeof h.magic);
    h.sources = key;
    h.format = format;
    h.size = static_cast<std::uint32_t>(written);
    h.checksum = fnv1a(std::string_view(out).substr(sizeof h));
    std::memcpy(out.data(), &h, sizeof h);
    std::error_code ec;
    // Its error is not looked at here: if the folder cannot be made, the write below fails and
    // says so.
    std::filesystem::create_directories(folder_, ec);
    std::string error;
    // Failing to store the binary is only a warning, since the program itself works; the next
    // start compiles it again.
    if (!writeFileAtomic(file, out, &error)) Log::warning("The shader program " + name + " is not kept for the next start: " + error);
    return p;
}

// Builds one variant of the scene shader, chosen by `header`, and leaves its program in use. On
// failure `id` is 0 and the locations keep their earlier values.
bool SceneProgram::build(ProgramCache& cache, const std::string& name, const char* header, std::string& log) {
    id = cache.link(name, kSceneVertex, kSceneFragment, log, header);
    if (!id) return false;
    // A uniform the variant does not use, such as uTexture without LAYERS, gives -1, and GL
    // ignores values set at -1. The same record and the same setting code therefore fit both
    // variants.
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
    localMarks = at("uLocalMarks");
    overlayCount = at("uOverlayCount");
    // An array's plain name gives the location of its first element, from which all three can be
    // set in one call.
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
    // glUniform calls act on the program in use, so it must be made current before the units are
    // set.
    glUseProgram(id);
    // Units are fixed once, as they stay with the program: 0 for the mesh's texture, 1 to 3 for
    // the coverage textures, 4 for the shadow map. They must be set for a program loaded from a
    // binary too, because its uniforms start from their defaults.
    glUniform1i(texture, 0);
    const GLint units[3] = {1, 2, 3};
    glUniform1iv(coverage, 3, units);
    // Needs a unit apart from the others: samplers start at unit 0, and GL refuses to draw when a
    // sampler2D and a sampler2DShadow point at the same unit.
    glUniform1i(shadowMap, 4);
    return true;
}

}  // namespace engine::gl
