// The game's window, with its OpenGL ES 3 context.
#pragma once

#include <SDL.h>

#include <chrono>
#include <string>

#include "engine/screen.h"

namespace kalvire {

class Window {
public:
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Why there is no window to draw in; empty if there is one.
    const std::string& error() const { return error_; }

    /// The size in pixels.
    Vec2 pixels() const;
    /// Takes a position of the mouse, which on a dense display counts in larger units, to pixels.
    Vec2 toPixels(int x, int y) const;

    /// Shows what has been drawn, and returns when the display is ready for more.
    void present();

private:
    using Clock = std::chrono::steady_clock;

    bool open(const std::string& title, int samples);
    Clock::duration refreshPeriod() const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    Clock::time_point nextFrame_;
    std::string error_;
};

}  // namespace kalvire
