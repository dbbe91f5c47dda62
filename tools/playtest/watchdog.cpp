/*
 * Tests a live rig against a set of rules and throws at the first one broken. inspect() first
 * lists the screens that show, and through inPlay() that list decides whether time and cubes must
 * keep moving. Timers, remembered bests and an object count carry over between calls, so one
 * Watchdog has to follow the same rig throughout. Bests and object counts are looked at only in
 * every 16th call.
 */
#include "watchdog.h"

#include <stdexcept>

#include "editor/map_builder.h"
#include "engine/ui/button.h"
#include "playfield/effects.h"
#include "progress/cloud_variables.h"
#include "progress/preference_keys.h"
#include "rig/live_game.h"
#include "state/variable_class.h"

namespace kalvire::playtest {

namespace {

/// Longer than any start sequence, fade or pause between two cubes.
constexpr float kPatience = 8.0f;  // seconds
constexpr int kFramesBetweenSlowChecks = 16;
constexpr int kMenuPages = 5;

/// A level object, and sounds in the frame in which they play.
constexpr int kMostExtraObjects = 4;
/// More than the longest run has cubes, with a burst for each.
constexpr int kMostPassingObjects = 1000;

/// A preference that only a reset removes.
constexpr std::string_view kResetMarker = "Watchdog";

void require(bool condition, std::string_view complaint) {
    if (!condition) throw std::runtime_error(std::string(complaint));
}

std::string pageName(int page) {
    return "MainMenu page " + std::to_string(page + 1);
}

/// Screens hang within a few steps of the root, which spares a walk through every widget.
void collectScreens(const Object& parent, std::span<const ScreenRule> screens, int depth,
                    std::vector<const ScreenRule*>& showing) {
    // An inactive child, or one without a box, hides its whole branch. From the root with a depth
    // of 3, children, grandchildren and great-grandchildren are compared.
    for (const auto& child : parent.children()) {
        if (!child->isActive() || !child->box) continue;
        for (const ScreenRule& screen : screens) {
            if (screen.name == child->name()) showing.push_back(&screen);
        }
        if (depth > 1) collectScreens(*child, screens, depth - 1, showing);
    }
}

bool isLevelObject(const Object& object) {
    const std::string& name = object.name();
    return name.ends_with("(Clone)") && (name.starts_with("Level") || name.starts_with("Endless"));
}

int countObjects(Object& root) {
    int count = 0;
    forEachObject(root, [&count](Object&) { ++count; });
    return count;
}

}  // namespace

std::vector<const Object*> pressableControls(const Rig& rig) {
    std::vector<const Object*> controls;
    forEachObject(rig.world().root(), [&](const Object& object) {
        if (!object.isActive() || !object.box || !object.box->stopsTouches) return;
        const auto* button = object.get<Button>();
        if (!button || !button->takesPresses()) return;
        const Placement placement = placementOf(object);
        if (placement.clip.contains(placement.area.centre()) && rig.reaches(object)) {
            controls.push_back(&object);
        }
    });
    return controls;
}

Watchdog::Watchdog(Rig& rig, std::span<const ScreenRule> screens, Visits& visits)
    : rig_(rig), screens_(screens), visits_(visits) {
    // Indexing adds a zero, so a screen that never comes up is still listed, while counts already
    // in the map stay.
    for (const ScreenRule& screen : screens) visits[std::string(screen.name)];
    for (int page = 0; page < kMenuPages; ++page) visits[pageName(page)];
}

void Watchdog::inspect() {
    checkScreens();
    checkLevelObjects();
    checkPlayGoesOn();
    checkControls();
    if (++frames_ % kFramesBetweenSlowChecks == 0) {
        checkBests();
        checkObjectCount();
    }
}

void Watchdog::checkScreens() {
    // collectScreens() only appends, so the old list is moved out first. It then tells which
    // screens are new.
    const std::vector<const ScreenRule*> before = std::exchange(showing_, {});
    collectScreens(rig_.world().root(), screens_, 3, showing_);
    require(!showing_.empty(), "no screen shows");

    for (const ScreenRule* screen : showing_) {
        const std::string name(screen->name);
        bool supported = screen->over.empty();
        // Two rules over one base fail together, and either fails without the base; the base with
        // one of them passes. Rules with an empty `over` need no support and exclude one another.
        for (const ScreenRule* other : showing_) {
            supported |= other->name == screen->over;
            if (other != screen && other->over == screen->over) {
                require(false, name + " shows together with " + std::string(other->name));
            }
        }
        if (!supported) require(false, name + " shows without " + std::string(screen->over));
        if (std::find(before.begin(), before.end(), screen) == before.end()) ++visits_[name];
        if (name == "MainMenu" && std::exchange(page_, VariableClass::buttonSelection) != page_) {
            ++visits_[pageName(page_)];
        }
    }
}

void Watchdog::checkLevelObjects() const {
    const auto& objects = rig_.world().root().children();
    const auto levels = std::count_if(objects.begin(), objects.end(),
                                      [](const auto& object) { return isLevelObject(*object); });
    require(levels <= 1, "two level objects exist");
}

void Watchdog::checkPlayGoesOn() {
    const World& world = rig_.world();
    require(!inPlay() || world.time.scale == 1.0f, "time stands still in play");
    // One Body is enough to set the timer back to zero, as is leaving play or opening a listed
    // screen over it.
    withoutCubes_ = inPlay() && !world.find<Body>() ? withoutCubes_ + world.time.realDelta : 0.0f;
    require(withoutCubes_ < kPatience, "neither cubes nor a result come");
}

// A successful look resets the timer, so while controls are there the search runs about every four
// seconds. A failed one is repeated in each frame until eight seconds are reached and the check
// throws.
void Watchdog::checkControls() {
    withoutControls_ += rig_.world().time.realDelta;
    // Looking takes a while, so it starts only when half of the patience is spent.
    if (withoutControls_ > kPatience / 2 && !pressableControls(rig_).empty())
        withoutControls_ = 0.0f;
    require(withoutControls_ < kPatience, "no control can be pressed");
}

void Watchdog::checkBests() {
    Preferences& preferences = rig_.world().preferences;
    // Without the marker the preferences are new or were wiped, so the remembered bests no longer
    // bind. This must be read before the next line writes the marker.
    if (!preferences.has(kResetMarker)) bests_.clear();
    preferences.set(kResetMarker, 1);

    for (int level = 0; level < levelCount(); ++level) {
        for (const std::string& key : {keys::bestScore(level), keys::bestStars(level)}) {
            const int now = preferences.get(key);
            // The new value is stored as the old one is compared. A key seen for the first time
            // compares with 0; 3 stars followed by 2 throw.
            if (now < std::exchange(bests_[key], now)) require(false, '"' + key + "\" has fallen");
        }
    }
    const int endless = CloudVariables::endlessHighScore();
    require(endless >= std::exchange(endlessBest_, endless), "the endless best has fallen");
}

void Watchdog::checkObjectCount() {
    const World& world = rig_.world();
    int lasting = 0;
    int passing = 0;
    for (const auto& object : world.root().children()) {
        // Passing objects count as one each, whatever hangs under them; the rest count with their
        // whole branch.
        if (object->get<Body>() || object->get<ParticleTimer>() || object->get<bombCubeSuicide>()) {
            ++passing;
        } else {
            lasting += countObjects(*object);
        }
    }
    if (const auto* editor = world.find<MapBuilder>()) {  // its history is meant to grow
        for (const Ref<Object>& row : editor->previewPrefabs) lasting -= countObjects(*row);
    }

    // The first check of a scene takes the baseline. From 200 lasting objects, 204 pass and 205
    // throw. While no active "Night" is found, the marker stays empty and each check takes a new
    // baseline.
    if (!sceneMarker_) {
        sceneMarker_ = rig_.active("Night");
        objectsAtSceneStart_ = lasting;
    }
    require(lasting <= objectsAtSceneStart_ + kMostExtraObjects && passing <= kMostPassingObjects,
            "the number of objects keeps growing");
}

}  // namespace kalvire::playtest
