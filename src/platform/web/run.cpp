// The browser's main loop: the browser calls it for each frame and each event.

#include "platform/run.h"

#include <cstdlib>
#include <optional>
#include <random>
#include <utility>

#include "engine/world.h"
#include "platform/openal/openal_audio.h"
#include "platform/web/browser.h"
#include "platform/web/canvas.h"
#include "platform/web/input_events.h"
#include "platform/web/web_device.h"
#include "platform/web/web_storage.h"
#include "render/renderer.h"

namespace kalvire {

namespace {

// The notices of index.html.
constexpr const char* kNoNotice = "";
constexpr const char* kNoWebGl = "no-webgl";
constexpr const char* kContextLost = "context-lost";

bool isPageHidden() {
    EmscriptenVisibilityChangeEvent visibility{};
    emscripten_get_visibility_status(&visibility);
    return visibility.hidden;
}

class MainLoop {
public:
    MainLoop(Program program, Canvas& canvas)
        : program_(std::move(program)),
          canvas_(canvas),
          audio_(program_.clips),
          world_(program_, {audio_, storage_, device_}, std::random_device{}()),
          inputEvents_(canvas, [this](const InputEvent& event) { receive(event); }) {}

    void start() {
        emscripten_set_visibilitychange_callback(this, false, calling<&MainLoop::followPage>);
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                     calling<&MainLoop::losePlayer>);
        browser_on_page_hide(this, [](void* self) { static_cast<MainLoop*>(self)->losePlayer(); });
        emscripten_set_webglcontextlost_callback(Canvas::kSelector, this, false,
                                                 calling<&MainLoop::loseRenderer>);
        emscripten_set_webglcontextrestored_callback(Canvas::kSelector, this, false,
                                                     calling<&MainLoop::makeRenderer>);
        browser_keep_sound_awake();
        makeRenderer();

        const auto onFrame = [](double now, void* self) -> EM_BOOL {
            static_cast<MainLoop*>(self)->runFrame(now);
            return true;
        };
        emscripten_request_animation_frame_loop(onFrame, this);
    }

private:
    /// A member function as a callback of html5.h, for an event whose details are of no interest.
    template <void (MainLoop::*handler)(), class Event>
    static EM_BOOL calling(int /*type*/, const Event* /*event*/, void* self) {
        (static_cast<MainLoop*>(self)->*handler)();
        return true;  // handled: a browser restores no context whose loss went unanswered
    }

    /// `now` is the display's time for the frame, in ms, which is steadier than a clock read here.
    void runFrame(double now) {
        if (!running_) return;
        if (!lastFrame_) browser_show_notice(kNoNotice);
        const double elapsed = now - std::exchange(lastFrame_, now).value_or(now);
        audio_.beginFrame();
        world_.resize(canvas_.fit());
        world_.step(static_cast<float>(elapsed / 1000.0));
        renderer_->draw(world_.drawList());
    }

    void receive(const InputEvent& event) {
        if (!running_) return;
        world_.input.push(event);
        // Some phones open a link only from inside the event that asked for it, so a control does
        // not wait for the next frame: it gets one of its own, in which no time passes.
        if (liftsOffControl(event)) world_.step(0.0f);
    }

    bool liftsOffControl(const InputEvent& event) const {
        const auto* finger = std::get_if<FingerEvent>(&event);
        return finger && finger->kind == FingerEvent::Kind::Up &&
               world_.input.controlAt(world_.screen().toPoints(finger->pixel));
    }

    void makeRenderer() {
        renderer_.emplace(program_.atlas);
        if (!renderer_->error().empty()) {
            device_.log("WebGL 2 can't draw the game: " + renderer_->error());
            renderer_.reset();
            browser_show_notice(canvas_.isContextLost() ? kContextLost : kNoWebGl);
        }
        followPage();
    }

    void loseRenderer() {
        renderer_.reset();
        browser_show_notice(kContextLost);
        followPage();
    }

    /// The game stands still whenever the player can't see it.
    void followPage() {
        running_ = renderer_ && !isPageHidden();
        lastFrame_.reset();
        audio_.setSuspended(!running_);
        if (!running_) losePlayer();
    }

    /// The player has turned to something else, and may never come back.
    void losePlayer() {
        world_.input.cancelFingers();
        world_.saveStores();
    }

    const Program program_;
    Canvas& canvas_;
    WebDevice device_;
    WebStorage storage_;
    OpenAlAudio audio_;
    World world_;
    InputEvents inputEvents_;
    std::optional<Renderer> renderer_;
    std::optional<double> lastFrame_;  // none before the first frame, and after standing still
    bool running_ = false;
};

}  // namespace

// Returns at once, while the game goes on for as long as the page does: Emscripten destroys no
// statics when `main` ends.
int run(const Program& program) {
    static Canvas canvas;
    if (!canvas.hasContext()) {
        browser_show_notice(kNoWebGl);
        return EXIT_FAILURE;
    }
    static MainLoop loop(program, canvas);
    loop.start();
    return EXIT_SUCCESS;
}

}  // namespace kalvire
