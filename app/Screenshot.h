#pragma once
#include <string>

#include "engine/frame_renderer.h"

// The frame renderer shared by the window and the `screenshot` command, so
// that both keep the same glyph and sprite caches. Made on first use, with the
// sprite descriptions of the resources folder.
engine::FrameRenderer& SharedFrameRenderer();

// Draws the current frame and writes it as a PNG file; false with `error` set
// when the file cannot be written.
bool SaveScreenshot(const std::string& file, std::string& error);
