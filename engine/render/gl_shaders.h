#pragma once
// The OpenGL renderer's shaders: the lit meshes (with or without their layers),
// the ground, the sun's depth, and the interface; compiled and linked here.
#include <epoxy/gl.h>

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
/// GLSL source (see gl_shaders.cpp).
extern const char* const kDepthVertex;
/// GLSL source (see gl_shaders.cpp).
extern const char* const kDepthFragment;
/// GLSL source (see gl_shaders.cpp).
extern const char* const kUiVertex;
/// GLSL source (see gl_shaders.cpp).
extern const char* const kUiFragment;

/// Compiles one shader stage; what the compiler says of a failure is added to `log`.
GLuint compile(GLenum kind, const char* source, std::string& log);
/// Links a program of the two sources (`fragmentHeader` put before the fragment
/// source); 0 with the reasons in `log` when it does not build.
GLuint link(const char* vertex, const char* fragment, std::string& log, const char* fragmentHeader = "");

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
    bool build(const char* header, std::string& log);
};

}  // namespace engine::gl
