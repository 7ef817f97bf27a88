/*
 * Makes, remakes and frees the GPU objects the 3D view is drawn into. ensure repeats ensureStep
 * until the target is whole, and ensureStep goes on at the first part whose name is still 0, so
 * the GL names themselves record the progress. Once the view is drawn, resolve copies the
 * multisampled colour into the picture.
 */
#include "engine/render/gl_target.h"

namespace engine::gl {

void Target::release() {
    // OpenGL ignores the name 0 in these calls, so a half-made or empty target can be released
    // too.
    glDeleteFramebuffers(1, &msFbo);
    glDeleteRenderbuffers(1, &msColour);
    glDeleteRenderbuffers(1, &msDepth);
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &picture);
    glDeleteRenderbuffers(1, &depth);
    *this = {};
}

void Target::ensure(int w, int h, int sampleCount) {
    while (!ensureStep(w, h, sampleCount)) {
    }
}

// With 4 samples a new target takes three calls (false, false, true); with one sample the first
// call makes it all.
bool Target::ensureStep(int w, int h, int sampleCount) {
    sampleCount = sampleCount > 1 ? sampleCount : 1;
    // fbo is made in the last step, so a nonzero one means nothing is left to make.
    if (w == width && h == height && sampleCount == samples && fbo) return true;
    if (w != width || h != height || sampleCount != samples) {
        // release() zeroes the size and samples too, so the new ones are stored after it; the next
        // call then matches them and continues instead of starting over.
        release();
        width = w;
        height = h;
        samples = sampleCount;
    }
    // The 3D view's shaders write sRGB values themselves: its colour is stored as it comes.
    if (samples > 1 && !msColour) {
        glGenRenderbuffers(1, &msColour);
        glBindRenderbuffer(GL_RENDERBUFFER, msColour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        return false;
    }
    if (samples > 1 && !msDepth) {
        glGenRenderbuffers(1, &msDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
        return false;
    }
    if (samples > 1) {
        glGenFramebuffers(1, &msFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth);
    }
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    if (samples == 1) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    return true;
}

void Target::resolve() const {
    // With one sample the view is already in the picture, and msFbo is 0, which would name the
    // default framebuffer.
    if (samples <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::gl
