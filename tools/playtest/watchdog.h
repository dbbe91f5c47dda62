// Looks at a running program after every frame, and objects to what must never happen.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rig/rig.h"

namespace kalvire::playtest {

struct ScreenRule {
    std::string_view name;  ///< of its root object
    /// The screen that it may only lie over; screens over the same one, or none, exclude each
    /// other.
    std::string_view over{};
    /// Cubes must keep coming while it shows with nothing over it.
    bool isPlay = false;
};

using Visits = std::map<std::string, int>;

/// Every control that a finger could press now.
std::vector<const Object*> pressableControls(const Rig& rig);

class Watchdog {
public:
    /// Counts each time that a screen, or a page of the main menu, comes up.
    Watchdog(Rig& rig, std::span<const ScreenRule> screens, Visits& visits);

    /// Throws `std::runtime_error`, saying what is wrong.
    void inspect();
    /// Whether a screen of play showed at the last inspection, with nothing over it.
    bool inPlay() const { return showing_.size() == 1 && showing_.front()->isPlay; }

private:
    void checkScreens();
    void checkLevelObjects() const;
    void checkPlayGoesOn();
    void checkControls();
    void checkBests();
    void checkObjectCount();

    Rig& rig_;
    std::span<const ScreenRule> screens_;
    Visits& visits_;

    std::vector<const ScreenRule*> showing_;
    int page_ = -1;
    int frames_ = 0;
    // Seconds.
    float withoutCubes_ = 0.0f;
    float withoutControls_ = 0.0f;

    std::map<std::string, int> bests_;
    int endlessBest_ = 0;
    Ref<Object> sceneMarker_;  // goes when the scene does
    int objectsAtSceneStart_ = 0;
};

}  // namespace kalvire::playtest
