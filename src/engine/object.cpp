/*
 * Keeps the tree of objects and passes two states down it: activity, which follows from an
 * object's own switch and its parent's activity, and doom, which is final. Components hear of
 * both, and the world holds a doomed object in its own list, so references to it outlast the call.
 */
#include "engine/object.h"

#include "engine/world.h"

namespace kalvire {

Object::Object(World& world, Object* parent, std::string name)
    : world_(world), parent_(parent), name_(std::move(name)), active_(!parent || parent->active_) {}

Component& Object::adopt(std::unique_ptr<Component> component, std::size_t type,
                         bool stepsEachFrame) {
    component->object_ = this;
    component->type_ = type;
    world_.enrol(*component, stepsEachFrame);
    return *components_.emplace_back(std::move(component));
}

Object& Object::addChild(std::string name) {
    Object& child =
        *children_.emplace_back(std::make_shared<Object>(world_, this, std::move(name)));
    if (doomed_ || world_.unloading_) child.destroy();
    return child;
}

void Object::setParent(Object& parent, Place place) {
    // Erasing the parent's pointer may drop the last owner, so this one keeps the object alive
    // through the move. Its position is not converted, and so counts from the new parent.
    const std::shared_ptr<Object> self = shared_from_this();
    std::erase(parent_->children_, self);
    auto& siblings = parent.children_;
    siblings.insert(place == Place::First ? siblings.begin() : siblings.end(), self);
    parent_ = &parent;
    followParent();
    if (parent.doomed_) destroy();
}

Vec3 Object::worldPosition() const {
    return parent_ ? parent_->worldPosition() + position : position;
}

void Object::setShown(bool shown) {
    shown_ = shown;
    followParent();
}

void Object::followParent() {
    const bool active = shown_ && (!parent_ || parent_->active_);
    // Children depend only on this result, so an unchanged one ends the walk here.
    if (active == active_) return;
    active_ = active;
    forEachComponent([this](Component& component) { component.followObject(active_); });
    // By index: a step may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->followParent();
}

void Object::destroy() {
    // Marked before the components are told, so that an `onDoom` which destroys the object again
    // returns at once.
    if (std::exchange(doomed_, true)) return;
    world_.doomed_.push_back(shared_from_this());
    forEachComponent([](Component& component) {
        component.endRoutines();
        if (component.attached_) component.onDoom();
    });
    for (const auto& child : children_) child->destroy();
}

}  // namespace kalvire
