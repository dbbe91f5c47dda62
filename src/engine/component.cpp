/*
 * Ties a component to its object's activity and to the world's scheduler. Showing it queues the
 * creation step if that has not run; hiding it ends its routines before `onHide`. Delayed calls
 * are routines too, so hiding drops them.
 */
#include "engine/component.h"

#include <string>

#include "engine/world.h"

namespace kalvire {

namespace {

// The name is taken as a string because the coroutine keeps its parameters across the wait, while
// a view could outlive its text.
Routine delayedCall(Component& target, std::string operation, float seconds) {
    co_await Seconds{seconds};
    target.onCall(operation);
}

}  // namespace

World& Component::world() const {
    return object_->world();
}

std::weak_ptr<const void> Component::lifetime() const {
    return object_->lifetime();
}

RoutineHandle Component::start(std::string_view name, Routine routine) {
    if (!object_->isActive() || object_->isDoomed()) return {};
    hasRoutines_ = true;
    return world().scheduler_.start(*this, name, std::move(routine));
}

void Component::stop(RoutineHandle handle) {
    world().scheduler_.stop(handle);
}

void Component::stop(std::string_view name) {
    world().scheduler_.stop(*this, name);
}

void Component::callAfter(std::string_view operation, float seconds) {
    start(delayedCall(*this, std::string(operation), seconds));
}

void Component::followObject(bool active) {
    if (!attached_ || active == active_ || (active && object_->isDoomed())) return;
    active_ = active;
    if (active) {
        if (!created_) world().uncreated_.push_back(this);
        onShow();
    } else {
        endRoutines();
        onHide();
    }
}

void Component::endRoutines() {
    // Spares a component that started nothing the call to the scheduler.
    if (std::exchange(hasRoutines_, false)) world().scheduler_.stopAll(*this);
}

}  // namespace kalvire
