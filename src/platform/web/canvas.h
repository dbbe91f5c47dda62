// The page's canvas, with its WebGL 2 context.
#pragma once

#include <emscripten/html5.h>

#include "engine/screen.h"

namespace kalvire {

class Canvas {
public:
    static constexpr const char* kSelector = "#canvas";

    Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// False where the browser has no WebGL 2.
    bool hasContext() const { return context_ > 0; }
    bool isContextLost() const { return emscripten_is_webgl_context_lost(context_); }

    /// Gives the canvas a pixel for each of the screen's. To be called before each frame: phones
    /// announce a rotation before its sizes have settled, and a change of insets not at all.
    Viewport fit();

    /// Takes a position of a finger or the mouse, in CSS pixels, to pixels.
    Vec2 toPixels(long x, long y) const { return Vec2(x, y) * density_; }

private:
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
    glm::ivec2 pixels_{0};
    float density_ = 1.0f;  // pixels per CSS pixel
};

}  // namespace kalvire
