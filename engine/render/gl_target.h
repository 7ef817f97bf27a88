#pragma once
// Where the 3D view is drawn: a colour and depth target, multisampled or not,
// and the single-sample picture the interface is drawn over and read back from.
#include <epoxy/gl.h>

namespace engine::gl {

/// A colour and depth target drawn with `samples` samples a pixel, with the
/// single-sample sRGB picture it resolves into (with one sample it is drawn into
/// directly). Its colour holds sRGB values as the shaders write them.
struct Target {
    /// The multisampled framebuffer and its colour and depth (none with one sample).
    GLuint msFbo = 0, msColour = 0, msDepth = 0;
    /// The picture's framebuffer, the picture, and its depth when drawn into directly.
    GLuint fbo = 0, picture = 0, depth = 0;
    /// The size and samples it was made with.
    int width = 0, height = 0, samples = 0;

    /// Lets go of every GPU object (the target is empty again).
    void release();
    /// The framebuffer the 3D view is drawn into.
    GLuint drawFbo() const { return samples > 1 ? msFbo : fbo; }
    /// Makes the target `w` x `h` with `sampleCount` samples (below 2: one), unless it is already.
    void ensure(int w, int h, int sampleCount);
    /// As `ensure`, one part a call (the multisampled colour, its depth, then the picture and the
    /// framebuffers), so that a large target costs no frame its whole making; true once it is whole.
    bool ensureStep(int w, int h, int sampleCount);
    /// Averages the samples into the picture (raw values: the sRGB conversion must be off).
    void resolve() const;
};

}  // namespace engine::gl
