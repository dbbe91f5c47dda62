// A thing in the scene: a name, a place, children, and the components that make it do something.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/ui/box.h"

namespace kalvire {

namespace detail {

inline std::size_t componentTypes = 0;

/// A small number for each component class, under which the world files its instances.
template <class T>
std::size_t componentType() {
    static const std::size_t type = componentTypes++;
    return type;
}

}  // namespace detail

class Object : public std::enable_shared_from_this<Object> {
public:
    /// Objects come from `World::addObject`, `World::create` and `addChild`.
    Object(World& world, Object* parent, std::string name);

    /// Relative to the parent: in world units, or for an object with a box in points.
    Vec3 position{0.0f};
    Vec3 scale{1.0f};
    Quat rotation = kUpright;
    std::string_view tag;
    /// Makes the object a rectangle of the user interface.
    std::optional<Box> box;

    const std::string& name() const { return name_; }
    World& world() const { return world_; }
    std::weak_ptr<const void> lifetime() const { return weak_from_this(); }

    template <class T, class... Args>
    T& add(Args&&... args) {
        constexpr bool kStepsEachFrame =
            !std::is_same_v<decltype(&T::onFrame), decltype(&Component::onFrame)>;
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...),
                                     detail::componentType<T>(), kStepsEachFrame));
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Calls `step` with each component, also with those that a step adds.
    template <class Step>
    void forEachComponent(Step step) const {
        // By index: the vector may grow under the loop.
        for (std::size_t i = 0; i < components_.size(); ++i) step(*components_[i]);
    }

    enum class Place { First, Last };
    Object& addChild(std::string name);
    void setParent(Object& parent, Place place = Place::Last);
    Object* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    Vec3 worldPosition() const;

    void show() { setShown(true); }
    void hide() { setShown(false); }
    void setShown(bool shown);
    /// The object's own switch.
    bool isShown() const { return shown_; }
    /// Shown, and so is everything above it.
    bool isActive() const { return active_; }

    /// Asks for removal, with the children, at the end of the frame. Until then the object can be
    /// found and hit by rays, but it runs no more steps and takes no part in the simulation.
    void destroy();
    bool isDoomed() const { return doomed_; }

    /// Lets a top-level object outlive the scene.
    void keepAcrossScenes() { kept_ = true; }

private:
    friend class World;

    Component& adopt(std::unique_ptr<Component> component, std::size_t type, bool stepsEachFrame);
    void followParent();

    World& world_;
    Object* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::shared_ptr<Object>> children_;
    bool shown_ = true;
    bool active_ = true;
    bool doomed_ = false;
    bool kept_ = false;
};

/// A recipe for an object, cheap to copy. Its copies are named after it, with "(Clone)" added.
class Template {
public:
    using Build = std::function<void(Object&)>;

    Template() = default;
    Template(std::string_view name, Build build)
        : recipe_(std::make_shared<const Recipe>(
              Recipe{std::string(name) + "(Clone)", std::move(build)})) {}

    explicit operator bool() const { return recipe_ != nullptr; }

private:
    friend class World;

    struct Recipe {
        std::string copyName;
        Build build;
    };
    std::shared_ptr<const Recipe> recipe_;
};

}  // namespace kalvire
