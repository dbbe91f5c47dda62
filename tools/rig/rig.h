// Runs a program on the headless platform and works it as a player would: by looking and touching.
// The tests, the simulated player and the benchmark all stand on this.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/world.h"
#include "platform/headless/headless.h"

namespace kalvire {

/// Calls `visit` with an object and with all under it, parents first.
void forEachObject(Object& object, const std::function<void(Object&)>& visit);

/// An operation that a player could not have carried out throws `std::runtime_error`.
class Rig : public Headless {
public:
    /// Starts the program as a new process would, with what `saved` holds.
    explicit Rig(Program program, MemoryStorage saved = {}, std::uint32_t seed = 1);
    /// The same on a storage from outside, in place of its own.
    Rig(Program program, Storage& lasting);

    float frameLength = 1.0f / 60.0f;  ///< seconds

    World& world() const { return *world_; }
    /// Quits as a platform does, and starts again.
    void relaunch();

    // ---- The clock ----

    void step(int frames = 1);
    void wait(float seconds);
    void waitUntil(const std::function<bool()>& condition, float mostSeconds = 200.0f);

    // ---- Looking ----

    /// The first active object of that name, or null.
    Object* active(std::string_view name) const;
    /// Whether an active label within the screen reads exactly this.
    bool shows(std::string_view text) const;
    /// Whether a finger could come down on the object's middle.
    bool reaches(const Object& control) const;
    /// Where the middle of a control, or of a cube's front, is on the screen.
    Vec2 pointOf(const Object& object) const;

    /// The components of this kind on top-level objects, oldest first.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (const auto& object : world().root().children()) {
            if (T* component = object->get<T>()) found.push_back(component);
        }
        return found;
    }

    // ---- Touching. Points are the screen's. ----

    /// Queues an event for the next frame.
    void finger(FingerEvent::Kind kind, Vec2 point, int id = 0) const;
    /// Comes down and lifts within one frame, and steps that frame.
    void tap(Vec2 point);
    void tap(const Object& object) { tap(pointOf(object)); }
    void drag(Vec2 from, Vec2 to, float seconds = 0.2f);
    /// Presses the button of that name, giving it a moment to come within reach.
    void press(std::string_view name);

private:
    void launch();

    Program program_;
    std::uint32_t seed_ = 1;
    Storage& lasting_ = storage;
    std::unique_ptr<World> world_;
};

}  // namespace kalvire
