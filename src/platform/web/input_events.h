// Turns the browser's fingers, mouse and wheel into the engine's input.
#pragma once

#include <functional>

#include "engine/input.h"
#include "platform/web/canvas.h"

namespace kalvire {

/// Listens for as long as the page lasts, and so must last as long itself.
class InputEvents {
public:
    /// Is called from inside the browser's event.
    using Receiver = std::function<void(const InputEvent&)>;

    InputEvents(const Canvas& canvas, Receiver receive);
    InputEvents(const InputEvents&) = delete;
    InputEvents& operator=(const InputEvents&) = delete;

private:
    void handle(FingerEvent::Kind kind, const EmscriptenTouchEvent& event) const;
    void handle(FingerEvent::Kind kind, const EmscriptenMouseEvent& event) const;
    void handle(const EmscriptenWheelEvent& event) const;

    const Canvas& canvas_;
    Receiver receive_;
};

}  // namespace kalvire
