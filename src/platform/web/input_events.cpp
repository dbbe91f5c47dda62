/*
 * Registers captureless callbacks with Emscripten and passes `this` along as their user pointer,
 * so that a browser event lands in one of the `handle` overloads. Those turn CSS pixels into the
 * canvas's pixels, at the density of its latest `fit`, and call the receiver before the browser's
 * event returns. The left mouse button plays the part of one more finger.
 */
#include "platform/web/input_events.h"

#include <limits>
#include <span>

namespace kalvire {

namespace {

using Kind = FingerEvent::Kind;

// Far outside the range of the touch identifiers, so the mouse can't be taken for a finger on the
// screen.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();
constexpr int kLeftButton = 0;

// What browsers report for a notch of the wheel.
constexpr double kPixelsPerNotch = 100.0;
constexpr double kLinesPerNotch = 3.0;

Kind kindOf(int type) {
    switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
        case EMSCRIPTEN_EVENT_MOUSEDOWN: return Kind::Down;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
        case EMSCRIPTEN_EVENT_MOUSEMOVE: return Kind::Move;
        case EMSCRIPTEN_EVENT_TOUCHEND:
        case EMSCRIPTEN_EVENT_MOUSEUP: return Kind::Up;
        default: return Kind::Cancel;
    }
}

}  // namespace

InputEvents::InputEvents(const Canvas& canvas, Receiver receive)
    : canvas_(canvas), receive_(std::move(receive)) {
    // `auto*` takes its type from the callback type on the left. The conversion works only while
    // the lambda captures nothing, hence `self`.
    const em_touch_callback_func touch = [](int type, auto* event, void* self) -> EM_BOOL {
        static_cast<InputEvents*>(self)->handle(kindOf(type), *event);
        // Kept from the browser, which would zoom, select, or send the tap again as a mouse click.
        return type != EMSCRIPTEN_EVENT_TOUCHCANCEL;
    };
    emscripten_set_touchstart_callback(Canvas::kSelector, this, false, touch);
    emscripten_set_touchmove_callback(Canvas::kSelector, this, false, touch);
    emscripten_set_touchend_callback(Canvas::kSelector, this, false, touch);
    emscripten_set_touchcancel_callback(Canvas::kSelector, this, false, touch);

    const em_mouse_callback_func mouse = [](int type, auto* event, void* self) -> EM_BOOL {
        static_cast<InputEvents*>(self)->handle(kindOf(type), *event);
        return false;
    };
    emscripten_set_mousedown_callback(Canvas::kSelector, this, false, mouse);
    // On the window, which hears of a held button even after the mouse has left it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, mouse);

    const em_wheel_callback_func wheel = [](int, auto* event, void* self) -> EM_BOOL {
        static_cast<InputEvents*>(self)->handle(*event);
        // Handled, or the page could scroll or zoom as well.
        return true;
    };
    emscripten_set_wheel_callback(Canvas::kSelector, this, false, wheel);
}

void InputEvents::handle(Kind kind, const EmscriptenTouchEvent& event) const {
    // The array has a fixed size, and only its first `numTouches` entries are filled. They include
    // fingers that merely rest on the screen: without `isChanged`, a second finger's touch would
    // send the first one down again.
    for (const EmscriptenTouchPoint& touch : std::span(event.touches).first(event.numTouches)) {
        if (!touch.isChanged) continue;
        receive_(
            FingerEvent{kind, touch.identifier, canvas_.toPixels(touch.clientX, touch.clientY)});
    }
}

void InputEvents::handle(Kind kind, const EmscriptenMouseEvent& event) const {
    // No button causes a move, and `button` is then 0, just like the left one, so the mask of held
    // buttons decides. Left and right together give 3 & 1 = 1, which passes; right alone gives 2 &
    // 1 = 0, and so does hovering.
    const bool isLeft = kind == Kind::Move ? (event.buttons & (1 << kLeftButton)) != 0
                                           : event.button == kLeftButton;
    if (!isLeft) return;
    receive_(FingerEvent{kind, kMouseFinger, canvas_.toPixels(event.clientX, event.clientY)});
}

void InputEvents::handle(const EmscriptenWheelEvent& event) const {
    // A `deltaY` of 250 pixels makes 2.5 notches, and one of 3 lines makes 1.
    const double notch = event.deltaMode == DOM_DELTA_PIXEL ? kPixelsPerNotch : kLinesPerNotch;
    receive_(WheelEvent{canvas_.toPixels(event.mouse.clientX, event.mouse.clientY),
                        static_cast<float>(event.deltaY / notch)});
}

}  // namespace kalvire
