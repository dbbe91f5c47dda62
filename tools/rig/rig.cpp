/*
 * Holds one World and moves it on frame by frame. finger() only queues a touch, which waits for
 * the next step; that is why tap() and drag() end with one. Waiting and pressing are built from
 * the same steps and throw when their time runs out. Pointers to objects do not outlast
 * relaunch(), which destroys the World.
 */
#include "rig/rig.h"

#include <cmath>
#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "rig/process_state.h"

namespace kalvire {

using Kind = FingerEvent::Kind;

void forEachObject(Object& object, const std::function<void(Object&)>& visit) {
    visit(object);
    for (const auto& child : object.children()) forEachObject(*child, visit);
}

namespace {

// Goes depth first, parents before children. An inactive object hides its whole branch, unlike in
// forEachObject().
Object* firstActive(Object& object, const std::function<bool(const Object&)>& wanted) {
    if (!object.isActive()) return nullptr;
    if (wanted(object)) return &object;
    for (const auto& child : object.children()) {
        if (Object* found = firstActive(*child, wanted)) return found;
    }
    return nullptr;
}

}  // namespace

Rig::Rig(Program program, MemoryStorage saved, std::uint32_t seed)
    : program_(std::move(program)), seed_(seed) {
    // lasting_ refers to this storage here, so it must be filled before the launch hands it to the
    // World.
    storage = std::move(saved);
    launch();
}

Rig::Rig(Program program, Storage& lasting) : program_(std::move(program)), lasting_(lasting) {
    launch();
}

void Rig::launch() {
    resetProcessState();
    world_ = std::make_unique<World>(program_, Platform{audio, lasting_, device}, seed_);
    step();
}

void Rig::relaunch() {
    world_->saveStores();
    // The old World must be gone before launch() resets the process state; otherwise it would
    // still exist while the new one is built.
    world_.reset();
    launch();
}

void Rig::step(int frames) {
    while (frames-- > 0) world_->step(frameLength);
}

void Rig::wait(float seconds) {
    // At the default frame length, 0.6 seconds make 36 frames. Rounding keeps a quotient just
    // under 36 from losing one.
    step(static_cast<int>(std::lround(seconds / frameLength)));
}

void Rig::waitUntil(const std::function<bool()>& condition, float mostSeconds) {
    for (float waited = 0.0f; !condition(); waited += frameLength) {
        if (waited > mostSeconds) throw std::runtime_error("waited in vain");
        step();
    }
}

Object* Rig::active(std::string_view name) const {
    return firstActive(world().root(), [&](const Object& object) { return object.name() == name; });
}

bool Rig::shows(std::string_view text) const {
    return firstActive(world().root(), [&](const Object& object) {
        const auto* label = object.get<Label>();
        return label && label->text() == text && placementOf(object).clip.contains(pointOf(object));
    });
}

bool Rig::reaches(const Object& control) const {
    return world().input.controlAt(pointOf(control)) == &control;
}

Vec2 Rig::pointOf(const Object& object) const {
    if (object.box) return placementOf(object).area.centre();
    return world().camera().project(object.worldPosition() + Vec3{0.0f, 0.0f, 0.5f});
}

void Rig::finger(Kind kind, Vec2 point, int id) const {
    world().input.push(FingerEvent{kind, id, world().screen().toPixels(point)});
}

void Rig::tap(Vec2 point) {
    finger(Kind::Down, point);
    finger(Kind::Up, point);
    step();
}

void Rig::drag(Vec2 from, Vec2 to, float seconds) {
    finger(Kind::Down, from);
    for (float elapsed = 0.0f; elapsed < seconds;) {
        step();
        elapsed += frameLength;
        // The last Move is clamped to `to` and queued just before the Up, so both fall in the
        // closing step. With zero seconds the loop is skipped and nothing is divided.
        finger(Kind::Move, glm::mix(from, to, clamp01(elapsed / seconds)));
    }
    finger(Kind::Up, to);
    step();
}

void Rig::press(std::string_view name) {
    constexpr float kPatience = 2.0f;  // seconds
    // All the tests sit inside the search, so a namesake that cannot be pressed is passed over in
    // favour of one that can.
    const auto pressable = [&](const Object& object) {
        const auto* button = object.name() == name ? object.get<Button>() : nullptr;
        return button && button->takesPresses() && reaches(object);
    };
    for (float waited = 0.0f; waited < kPatience; waited += frameLength) {
        if (const Object* button = firstActive(world().root(), pressable)) return tap(*button);
        step();
    }
    throw std::runtime_error("no button named \"" + std::string(name) + "\" can be pressed");
}

}  // namespace kalvire
