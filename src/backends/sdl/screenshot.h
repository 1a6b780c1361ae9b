#pragma once

#include <string>

#include "engine/app.h"

namespace sdl {

// Draws the app's current frame, at 540 x 960, into a PNG file, with no
// window and no video subsystem: the same canvas as the window's, on a
// software renderer over a plain surface.
bool save_screenshot(const engine::App& app, const std::string& png_path);

}  // namespace sdl
