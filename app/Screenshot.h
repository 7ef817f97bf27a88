#pragma once
#include <string>

#include "engine/render/gl_renderer.h"

// The renderer shared by the window and the `screenshot` command (the engine's
// shared renderer), with the sprite descriptions of the resources folder read
// on first use.
engine::GlRenderer& SharedFrameRenderer();

// Draws the current frame and writes it as a PNG file; false with `error` set
// when the file cannot be written or nothing can be drawn on this machine.
bool SaveScreenshot(const std::string& file, std::string& error);
