// The base of every behaviour that an object carries. world.h states when each step runs.
#pragma once

#include <memory>
#include <string_view>

#include "engine/routine.h"

namespace kalvire {

class Object;
class Painter;
class World;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Once, as soon as the object has been put together, shown or not.
    virtual void onAttach() {}
    /// Each time the object becomes active, and each time it stops being so.
    virtual void onShow() {}
    virtual void onHide() {}
    /// The creation step: once, after the first `onShow` and before the first `onFrame`.
    virtual void onCreate() {}
    /// The per-frame step. It also runs while the time scale is 0.
    virtual void onFrame() {}
    /// The object's body has landed on `other`, or the body of `other` on this object.
    virtual void onContact(Object& /*other*/) {}
    /// The body of `other` has entered this object's trigger.
    virtual void onEnter(Object& /*other*/) {}
    /// A finger has come down on the object's collider, in a scene with a `PressRouter`.
    virtual void onPress() {}
    /// The object's destruction has just been asked for.
    virtual void onDoom() {}
    /// The destruction step: once, at the end of that frame.
    virtual void onDestroy() {}
    /// The program is quitting or going to the background, and the stores are about to be saved.
    /// Only top-level objects are told.
    virtual void onSuspend() {}
    /// A call made through `callAfter` is due.
    virtual void onCall(std::string_view /*operation*/) {}
    virtual void draw(Painter& /*painter*/) const {}

    Object& object() const { return *object_; }
    World& world() const;
    std::weak_ptr<const void> lifetime() const;

protected:
    /// Runs a routine up to its first wait. It ends when the object is hidden or destroyed, and
    /// does not start on an object that already is. A name must be a literal.
    RoutineHandle start(Routine routine) { return start({}, std::move(routine)); }
    RoutineHandle start(std::string_view name, Routine routine);
    void stop(RoutineHandle handle);
    /// Stops every routine that this component started under the name.
    void stop(std::string_view name);

    /// Hands the name to `onCall` after some seconds of game time.
    void callAfter(std::string_view operation, float seconds);

private:
    friend class Object;
    friend class World;

    /// Calls `onShow` or `onHide` if the object's activity has changed.
    void followObject(bool active);
    void endRoutines();

    Object* object_ = nullptr;
    std::size_t type_ = 0;
    bool attached_ = false;
    bool active_ = false;
    bool created_ = false;
    bool hasRoutines_ = false;
};

}  // namespace kalvire
