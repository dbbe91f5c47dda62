/*
 * Translates one SDL event into engine input. A touch and the left mouse button both end up as
 * finger events in window pixels, so the engine need not tell them apart.
 */
#include "platform/desktop/input_events.h"

#include <limits>
#include <string_view>

namespace kalvire {

namespace {

// The far end of the range keeps the mouse clear of the ids of real fingers.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

}  // namespace

void pushInput(const SDL_Event& event, const Window& window, Input& input) {
    using Kind = FingerEvent::Kind;
    // The hints switch emulated events off, but the user's environment can overrule hints.
    const auto pushFinger = [&](Kind kind) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        // Let through, one click would arrive twice, as a mouse and as a finger.
        if (touch.touchId == SDL_MOUSE_TOUCHID) return;
        // SDL gives touches as fractions of the window: 0.5 across 1080 pixels is 540.
        input.push(FingerEvent{kind, touch.fingerId, Vec2{touch.x, touch.y} * window.pixels()});
    };
    const auto pushMouse = [&](Kind kind, const auto& mouse) {
        if (mouse.which == SDL_TOUCH_MOUSEID) return;
        input.push(FingerEvent{kind, kMouseFinger, window.toPixels(mouse.x, mouse.y)});
    };

    switch (event.type) {
        case SDL_FINGERDOWN: pushFinger(Kind::Down); break;
        case SDL_FINGERMOTION: pushFinger(Kind::Move); break;
        case SDL_FINGERUP: pushFinger(Kind::Up); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pushMouse(Kind::Down, event.button);
            break;
        case SDL_MOUSEMOTION:
            // A pointer that moves with the button up touches nothing.
            if (event.motion.state & SDL_BUTTON_LMASK) pushMouse(Kind::Move, event.motion);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pushMouse(Kind::Up, event.button);
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            // SDL counts a turn away from the user as positive, so one such notch goes in as -1.
            input.push(WheelEvent{window.toPixels(x, y), -event.wheel.preciseY});
            break;
        }
        case SDL_TEXTINPUT:
            // The text is UTF-8, so an é goes in as two events.
            for (const char byte : std::string_view(event.text.text)) input.push(KeyEvent{byte});
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) input.push(KeyEvent{KeyEvent::kErase});
            break;
        default: break;
    }
}

}  // namespace kalvire
