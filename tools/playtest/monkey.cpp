// The monkey: random input at all three programs, under the eye of the watchdog.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "commands.h"
#include "rig/player.h"
#include "scenes/editor_scene.h"
#include "scenes/legacy/legacy_program.h"
#include "scenes/live_scenes.h"
#include "watchdog.h"

namespace kalvire::playtest {

namespace {

using Kind = FingerEvent::Kind;

// One list serves all three programs, because their visits are counted together and judged only at
// the end of runMonkey.
constexpr std::array kScreens{
    ScreenRule{"Consent"},
    ScreenRule{"Loading"},
    ScreenRule{"MainMenu"},
    ScreenRule{"DeveloperPanel", "MainMenu"},
    ScreenRule{"Placement", "DeveloperPanel"},
    ScreenRule{.name = "InGame", .isPlay = true},
    ScreenRule{"PauseMenu", "InGame"},
    ScreenRule{"ContinueOffer", "InGame"},
    ScreenRule{"WinMenu"},
    ScreenRule{"FailMenu"},
    ScreenRule{"SkipPopup", "FailMenu"},
    ScreenRule{"EndlessMenu"},

    ScreenRule{"Editor"},

    ScreenRule{"OlderMenu"},
    ScreenRule{"OlderLevelList"},
    ScreenRule{"TapToPlay"},
    ScreenRule{.name = "OlderInGame", .isPlay = true},
    ScreenRule{"OlderPauseMenu", "OlderInGame"},
    ScreenRule{"OlderEndScreen", "OlderInGame"},
    ScreenRule{.name = "PatternRunInGame", .isPlay = true},
    ScreenRule{"PatternRunResult"},
    ScreenRule{.name = "PrototypeInGame", .isPlay = true},
    ScreenRule{"PrototypeEnd"},
};

/// Pure noise would leave every level within a second. So the monkey has moods, each for a while.
class Monkey {
public:
    Monkey(Rig& rig, std::uint32_t seed) : rig_(rig), random_(seed) {}

    /// Does something, or nothing, and steps one frame.
    void playFrame(bool inPlay) {
        // The counter starts at 0 and the mood at Idle, so the very first frame changes to
        // Frantic.
        if (--moodFrames_ <= 0) changeMood();
        // A program that has quit must be started again, or the remaining frames would be wasted.
        // The rare extra relaunch breaks off whatever is going on.
        if (rig_.device.hasQuit || oneIn(4000)) return relaunch();

        // The moment at which a level ends, and its result has yet to come, is worth some mischief.
        const bool fieldEmpty = !rig_.world().find<Body>();
        if (mood_ == Mood::Frantic || (fieldEmpty && oneIn(30))) {
            makeMischief();
        } else if (!inPlay && oneIn(5)) {
            // Calm moods press controls as well while not in play, so the monkey does not sit in a
            // menu until it turns frantic.
            pressAControl(0);
        }
        // The player takes the place of the step below, so that a frame is not stepped twice.
        if (mood_ == Mood::Skilled) return player_.playFrame();
        rig_.step();
    }

private:
    enum class Mood { Frantic, Skilled, Idle };

    // The upper bound of integer() is exclusive, as pick relies on too: oneIn(4) draws 0 to 3 and
    // holds for one of them.
    bool oneIn(int chances) { return random_.integer(0, chances) == 0; }

    template <class Choices>
    auto pick(const Choices& choices) {
        return choices[random_.integer(0, static_cast<int>(choices.size()))];
    }

    Vec2 anyPoint() {
        const Rect area = rig_.world().screen().area();
        return {random_.real(area.min.x, area.max.x), random_.real(area.min.y, area.max.y)};
    }

    void changeMood() {
        // Frantic alternates with one of the two calm moods, and these never follow each other
        // directly. Frantic lasts 10 to 199 frames, a calm mood 100 to 1499.
        mood_ =
            mood_ == Mood::Frantic ? pick(std::array{Mood::Skilled, Mood::Idle}) : Mood::Frantic;
        moodFrames_ =
            mood_ == Mood::Frantic ? random_.integer(10, 200) : random_.integer(100, 1500);
        // The last three are stalls, which also get a calm monkey to the end of a level.
        rig_.frameLength = pick(std::array{1 / 144.0f, 1 / 60.0f, 1 / 30.0f, 0.1f, 0.5f, 3.0f});
        // Mischief leaves fingers down at random, and they would otherwise stay down through the
        // whole calm mood.
        if (mood_ != Mood::Frantic) rig_.world().input.cancelFingers();
    }

    void relaunch() {
        // Cleared here, or playFrame would relaunch again on every following frame.
        rig_.device.hasQuit = false;
        rig_.relaunch();
    }

    void makeMischief() {
        constexpr int kFingers = 4;
        // Ids 1 to 4, while id 0 is used for plain taps, so a tap can arrive while other fingers
        // are held.
        const int finger = random_.integer(1, 1 + kFingers);
        if (oneIn(4)) pressAControl(0);
        if (oneIn(30)) pressAControl(finger);  // perhaps in the same frame as the one above
        if (oneIn(10)) tapAt(anyPoint(), 0);
        if (oneIn(3)) {
            // Events are not paired: a finger may move or lift without having come down. Moves are
            // twice as likely as each of the others.
            rig_.finger(
                pick(std::array{Kind::Down, Kind::Move, Kind::Move, Kind::Up, Kind::Cancel}),
                anyPoint(), finger);
        }
        Input& input = rig_.world().input;
        if (oneIn(40))
            input.push(WheelEvent{rig_.world().screen().toPixels(anyPoint()), random_.real(-9, 9)});
        // Six of the eleven characters are backspaces, so typed text tends to stay short.
        if (oneIn(10)) input.push(KeyEvent{pick(std::string_view{"17a_/\b\b\b\b\b\b"})});
        if (oneIn(100)) {
            // Either side may be 0, so windows without any area are tried too.
            const Vec2 size{random_.integer(0, 2000), random_.integer(0, 2000)};
            rig_.world().resize({.size = size, .insetTopLeft = size * random_.real(0.0f, 0.1f)});
        }
    }

    void tapAt(Vec2 point, int finger) {
        rig_.finger(Kind::Down, point, finger);
        rig_.finger(Kind::Up, point, finger);
    }

    /// Of two controls takes the one less worn, so that the far corners get their turn.
    void pressAControl(int finger) {
        const std::vector<const Object*> controls = pressableControls(rig_);
        if (controls.empty()) return;
        const Object* control = pick(controls);
        const Object* other = pick(controls);
        // Counts are kept by name, and a name not seen before starts at 0. With 5 presses against
        // 2 the second control is taken; on a tie, the first.
        if (presses_[other->name()] < presses_[control->name()]) control = other;
        ++presses_[control->name()];
        tapAt(rig_.pointOf(*control), finger);
    }

    Rig& rig_;
    Random random_;
    // Has to be declared after rig_, which its initializer uses, as members are initialized in the
    // order of declaration.
    Player player_{rig_, 30.0f};
    Mood mood_ = Mood::Idle;
    int moodFrames_ = 0;
    std::map<std::string, int> presses_;
};

/// Stands in for the desktop, where the editor writes.
struct ScratchFolder {
    // The process id keeps runs at the same time out of each other's folder.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kalvire-monkey-" + std::to_string(getpid()));

    // Also runs when a program breaks, since runMonkey holds the folder outside its try block. A
    // folder that was never created is no error for remove_all.
    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

}  // namespace

// Runs the three programs one after another on a single frame count. The bounds are running
// totals, not shares: of 100000 frames the editor gets 5000, the live game the next 45000 and the
// older one the last 50000.
int runMonkey(int frames, std::uint32_t seed) {
    const ScratchFolder desktop;
    Visits visits;
    int frame = 0;
    const auto torment = [&](const Program& program, int lastFrame) {
        Rig rig(program, {}, seed);
        rig.device.desktop = desktop.path;
        // Relaunched after the desktop is set, so that the program starts with the scratch folder
        // in place.
        rig.relaunch();
        Monkey monkey(rig, seed);
        Watchdog watchdog(rig, kScreens, visits);
        // Inspected once before the loop, so that inPlay() has a screen to go by in the first
        // frame.
        for (watchdog.inspect(); frame < lastFrame; ++frame) {
            monkey.playFrame(watchdog.inPlay());
            watchdog.inspect();
            // Emptied on every frame, or sounds and log lines would pile up over a long run.
            rig.audio.played.clear();
            rig.device.logged.clear();
        }
    };

    try {
        torment(editorProgram(), frames / 20);
        torment(kalvireProgram(), frames / 2);
        torment(legacyProgram(), frames);
    } catch (const std::runtime_error& error) {
        // The seed feeds both the rig and the monkey, so it repeats the run. FRAMES has to be the
        // same too, because it decides when one program gives way to the next.
        std::fprintf(stderr, "Seed %u, frame %d: %s\n", seed, frame, error.what());
        return 1;
    }

    int unreached = 0;
    for (const auto& [screen, count] : visits) {
        std::printf("%-18s %d\n", screen.c_str(), count);
        // A screen with no visits fails the run even if nothing broke, so a run that is too short
        // can fail as well.
        unreached += count == 0 ? 1 : 0;
    }
    if (unreached > 0) {
        std::fprintf(stderr, "Seed %u, frame %d: %d screens were never reached\n", seed, frame,
                     unreached);
    }
    return unreached == 0 ? 0 : 1;
}

}  // namespace kalvire::playtest
