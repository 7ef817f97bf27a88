#pragma once
// The OpenGL renderer's shaders: the lit meshes (with or without their layers),
// the ground, the sun's depth, and the interface; compiled and linked here.
#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::gl {

/// GLSL source (see gl_shaders.cpp).
extern const char* const kSceneVertex;
/// GLSL source (see gl_shaders.cpp).
extern const char* const kSceneFragment;
/// GLSL source (see gl_shaders.cpp).
extern const char* const kGroundVertex;
/// GLSL source (see gl_shaders.cpp).
extern const char* const kGroundFragment;
/// The ground where no shadow falls on it (its vertex shader is kGroundVertex).
extern const char* const kGroundLitFragment;
/// GLSL source (see gl_shaders.cpp).
extern const char* const kDepthVertex;
/// GLSL source (see gl_shaders.cpp).
extern const char* const kDepthFragment;
/// GLSL source (see gl_shaders.cpp).
extern const char* const kUiVertex;
/// GLSL source (see gl_shaders.cpp), after a header with the version and FILLS set to 0 or 1.
extern const char* const kUiFragment;

/// Compiles one shader stage; what the compiler says of a failure is added to `log`.
GLuint compile(GLenum kind, const char* source, std::string& log);
/// Links a program of the two sources (`fragmentHeader` put before the fragment
/// source); 0 with the reasons in `log` when it does not build.
GLuint link(const char* vertex, const char* fragment, std::string& log, const char* fragmentHeader = "");

/// Linked programs kept in files of a folder between runs, where the driver hands
/// out program binaries (GL_ARB_get_program_binary): a program whose file holds a
/// binary of the same sources made by the same driver is loaded from it instead of
/// being compiled. A file that is damaged, of other sources or another driver, or
/// that the driver refuses is replaced by the binary of a fresh build.
class ProgramCache {
public:
    /// No folder: every program is compiled.
    ProgramCache() = default;
    /// Programs kept in `folder` (made when the first one is written), when the
    /// current context's driver hands out binaries; `driver` names the driver
    /// and its version (a binary of another driver is not loaded).
    ProgramCache(std::filesystem::path folder, std::string driver);

    /// The program `name` of the two sources (`fragmentHeader` put before the
    /// fragment source): loaded from its file, else linked (and its binary written);
    /// 0 with the compiler's reasons in `log` when it does not build.
    GLuint link(const std::string& name, const char* vertex, const char* fragment, std::string& log,
                const char* fragmentHeader = "");

    /// Whether the current context's driver hands out program binaries.
    static bool driverKeepsBinaries();
    /// Whether programs are kept in files at all.
    bool enabled() const { return !folder_.empty(); }
    /// Programs loaded from their files, and programs compiled, so far.
    int loaded() const { return loaded_; }
    int compiled() const { return compiled_; }

private:
    std::filesystem::path folder_;
    std::string driver_;
    int loaded_ = 0, compiled_ = 0;
};

/// A build of the scene shader and where its uniforms are.
struct SceneProgram {
    /// The program (0: none).
    GLuint id = 0;
    /// Its uniforms' locations.
    GLint model, normal, viewProjection, lightViewProjection, color, hasTexture, texture, pattern, patternColor,
        patternScale, localMarks, overlayCount, overlayKind, overlayColor, coverage, box, spotCell, sun, sunColor, skyColor,
        groundBounce, shadows, shadowMap, eye, orthographic, viewDirection, twoSided;

    /// Builds the program with `header` (the version line and LAYERS) before the
    /// fragment source and finds its uniforms; false with the compiler's words in `log`.
    bool build(ProgramCache& cache, const std::string& name, const char* header, std::string& log);
};

}  // namespace engine::gl
