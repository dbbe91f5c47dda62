#include "platform/web/canvas.h"

#include <emscripten.h>

#include "platform/web/browser.h"

namespace kalvire {

namespace {

/// No eye tells a denser picture from this, but the phone would have to fill it all the same.
constexpr float kHighestDensity = 3.0f;  // pixels per CSS pixel

static_assert(sizeof(Viewport) == 6 * sizeof(float), "browser.js fills it in float by float");

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE createContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.antialias = true;
    attributes.enableExtensionsByDefault = false;
    return emscripten_webgl_create_context(Canvas::kSelector, &attributes);
}

}  // namespace

Canvas::Canvas() : context_(createContext()) {
    if (hasContext()) emscripten_webgl_make_context_current(context_);
}

Viewport Canvas::fit() {
    Viewport css;
    browser_measure_canvas(&css);
    density_ = std::min(static_cast<float>(emscripten_get_device_pixel_ratio()), kHighestDensity);

    const glm::ivec2 pixels = glm::max(glm::round(css.size * density_), 1.0f);
    if (pixels != pixels_) {
        pixels_ = pixels;
        emscripten_set_canvas_element_size(kSelector, pixels.x, pixels.y);
    }
    return {pixels, css.insetTopLeft * density_, css.insetBottomRight * density_};
}

}  // namespace kalvire
