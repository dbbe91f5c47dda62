// The desktop's main loop.

#include "platform/run.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <utility>

#include "engine/world.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/input_events.h"
#include "platform/desktop/sqlite_storage.h"
#include "platform/desktop/user_folders.h"
#include "platform/desktop/window.h"
#include "platform/openal/openal_audio.h"
#include "render/renderer.h"

namespace kalvire {

namespace {

/// How soon a signal is noticed while the game stands still.
constexpr int kBackgroundWait = 100;  // ms

std::atomic<bool> signalled = false;

void catchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { signalled = true; });
    }
    // A limit on the size of files is to fail a save, not to end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Nor may a log without a reader end it. Caught, since an opened browser would inherit SIG_IGN.
    std::signal(SIGPIPE, [](int) {});
}

/// Started with the log closed, the game would give its number to the display's connection, and
/// then write log lines into that.
void reserveLog() {
    while (fcntl(STDERR_FILENO, F_GETFD) < 0) {
        if (open("/dev/null", O_RDWR) < 0) return;
    }
}

class MainLoop {
public:
    MainLoop(const Program& program, Window& window, const Renderer& renderer,
             DesktopDevice& device)
        : window_(window),
          renderer_(renderer),
          device_(device),
          audio_(program.clips),
          storage_(userDataFolder(program.progressFolder), device),
          world_(program, {audio_, storage_, device}, std::random_device{}()) {}

    void run() {
        while (!device_.hasQuit() && !signalled) {
            if (inBackground_) {
                SDL_WaitEventTimeout(nullptr, kBackgroundWait);
                lastFrame_ = Clock::now();
            }
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (!inBackground_) runFrame();
        }
        storage_.prepareToQuit();
        world_.saveStores();
    }

private:
    using Clock = std::chrono::steady_clock;

    void runFrame() {
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame_, now);
        audio_.beginFrame();
        world_.resize({.size = window_.pixels()});
        world_.step(elapsed.count());
        renderer_.draw(world_.drawList());
        window_.present();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: device_.quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: setInBackground(true); break;
            case SDL_APP_DIDENTERFOREGROUND: setInBackground(false); break;
            case SDL_WINDOWEVENT: handle(event.window); break;
            default: pushInput(event, window_, world_.input);
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: losePlayer(); break;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            // Wayland does not tell when a minimised window comes back.
            case SDL_WINDOWEVENT_FOCUS_GAINED: setInBackground(false); break;
            default: break;
        }
    }

    void setInBackground(bool inBackground) {
        inBackground_ = inBackground;
        audio_.setSuspended(inBackground);
        if (inBackground) losePlayer();
    }

    /// The player has turned to something else, and may never come back.
    void losePlayer() {
        world_.input.cancelFingers();
        world_.saveStores();
    }

    Window& window_;
    const Renderer& renderer_;
    DesktopDevice& device_;
    OpenAlAudio audio_;
    SqliteStorage storage_;
    World world_;
    Clock::time_point lastFrame_ = Clock::now();
    bool inBackground_ = false;
};

}  // namespace

int run(const Program& program) {
    catchSignals();
    reserveLog();
    DesktopDevice device;
    const std::string title(program.title);
    const auto fail = [&](const std::string& reason) {
        device.log(title + " can't start: " + reason.substr(0, reason.find('\n')));
        return EXIT_FAILURE;
    };

    Window window(title);
    if (!window.error().empty()) return fail(window.error());
    const Renderer renderer(program.atlas);
    if (!renderer.error().empty()) return fail("OpenGL ES 3 can't draw it: " + renderer.error());

    MainLoop(program, window, renderer, device).run();
    return EXIT_SUCCESS;
}

}  // namespace kalvire
