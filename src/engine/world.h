// The running program: its objects, its clock, its services and the order of a frame.
//
// A frame goes:
//   1. input: controls are worked, and the touches on the play field are gathered
//   2. the clock advances, at the time scale that the controls have left
//   3. fixed physics steps, with their contacts and trigger entries
//   4. per-frame steps, in the order in which the components were added
//   5. routines and delayed calls
//   6. removal of destroyed objects, with their destruction steps
//   7. a change of scene, if one was asked for
//   8. the save of any preferences that have changed
//   9. the draw list
//
// A new object gets `onAttach` and `onShow` as soon as it has been put together: before `create`
// returns, or when its scene's function does. Its creation steps wait only until the control, the
// physics step, the per-frame step or the stage that made it is over, and then run in the order in
// which the components were added, followed by those of the objects that they made. So no per-frame
// step ever runs while a creation step is pending. A hidden object's steps wait until it is shown.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/game_time.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/platform.h"
#include "engine/program.h"
#include "engine/random.h"
#include "engine/scene_loader.h"
#include "engine/scheduler.h"
#include "engine/services/advertising.h"
#include "engine/services/games_service.h"
#include "engine/services/preferences.h"

namespace kalvire {

class World {
public:
    /// Loads the stores and the program's first scene. A process has one world at a time.
    World(const Program& program, Platform platform, std::uint32_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Audio& audio;
    Device& device;
    GameTime time;
    Random random;
    Input input{*this};
    Physics physics;
    SceneLoader scenes;
    Preferences preferences;
    const std::unique_ptr<GamesService> gamesService;
    Advertising advertising;
    /// Set by each scene that shows a world.
    Framing framing;

    // For the platform.
    void resize(const Viewport& viewport) { screen_ = Screen(viewport); }
    /// Runs one frame, `seconds` after the last.
    void step(float seconds);
    const DrawList& drawList() const { return drawList_; }
    /// To be called when the program quits or goes to the background.
    void saveStores();

    const Screen& screen() const { return screen_; }
    Camera camera() const { return {framing, screen_}; }

    /// The parent of all top-level objects.
    Object& root() const { return *root_; }
    Object& addObject(std::string name) { return root_->addChild(std::move(name)); }
    /// A top-level copy of a template. One made while a scene unloads never comes to life.
    Object& create(const Template& original, Vec3 position = Vec3{0.0f},
                   std::optional<Quat> rotation = std::nullopt);

    /// A copy of a template as a child, at its parent's origin and at scale 1.
    Object& createIn(Object& parent, const Template& original,
                     Object::Place place = Object::Place::Last);

    /// The first component of exactly this class, shown or not; null if there is none.
    template <class T>
    T* find() const {
        const std::size_t type = detail::componentType<T>();
        if (type >= byType_.size() || byType_[type].empty()) return nullptr;
        return static_cast<T*>(byType_[type].front());
    }
    std::vector<Object*> findTagged(std::string_view tag) const;

private:
    friend class Component;
    friend class Input;
    friend class Object;

    void enrol(Component& component, bool stepsEachFrame);
    void attachComponents(std::size_t first);
    void runCreationSteps();
    void runFrameSteps();
    void removeDoomed();
    void unloadScene();
    void changeScene();
    void savePreferences();
    void paint();

    const Atlas& atlas_;
    Screen screen_;
    Scheduler scheduler_{time};
    DrawList drawList_;
    std::shared_ptr<Object> root_;

    std::vector<Component*> unattached_;
    std::vector<Component*> uncreated_;
    std::vector<Component*> steppingEachFrame_;
    std::vector<std::vector<Component*>> byType_;
    std::vector<std::shared_ptr<Object>> doomed_;
    bool unloading_ = false;
    float untilNextSave_ = 0.0f;  // real seconds; above 0 only after a save has failed
};

}  // namespace kalvire
