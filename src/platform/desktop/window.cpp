#include "platform/desktop/window.h"

#include <cstdlib>
#include <thread>

namespace kalvire {

namespace {

constexpr int kSamples = 4;
/// Room on the display for the window's title bar and frame.
constexpr int kFrameHeight = 48;
constexpr int kUsualRefreshRate = 60;  // Hz, for a display that does not tell

void setHints() {
    // Left to itself, SDL makes do with a window that nobody can see when there is no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

glm::ivec2 firstSize() {
    const Vec2 phone = Viewport{}.size;
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h <= kFrameHeight) return phone;
    return glm::round(phone * std::min(1.0f, static_cast<float>(room.h - kFrameHeight) / phone.y));
}

}  // namespace

Window::Window(const std::string& title) {
    setHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("there is no display to open a window on (") + SDL_GetError() + ")";
    } else if (!open(title, kSamples) && !open(title, 0)) {
        error_ = std::string("the display offers no OpenGL ES 3 (") + SDL_GetError() + ")";
    } else {
        SDL_GL_SetSwapInterval(1);
        SDL_ShowWindow(window_);
    }
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Window::open(const std::string& title, int samples) {
    if (window_) SDL_DestroyWindow(window_);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const glm::ivec2 size = firstSize();
    window_ = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

Vec2 Window::pixels() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

Vec2 Window::toPixels(int x, int y) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return Vec2(x, y) * pixels() / Vec2(glm::max(size, 1));
}

void Window::present() {
    SDL_GL_SwapWindow(window_);

    // Not every swap waits for the display, whatever it promises. This schedule runs a little
    // faster than the display, so it holds back only the frames that the swap has not.
    const Clock::duration period = refreshPeriod() * 49 / 50;
    nextFrame_ = std::max(nextFrame_ + period, Clock::now() - period);
    std::this_thread::sleep_until(nextFrame_);
}

Window::Clock::duration Window::refreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
    return Clock::duration(std::chrono::seconds(1)) / rate;
}

}  // namespace kalvire
