/*
 * Runs the frame, and with it the life of each component: enrol() lists it, attachComponents()
 * attaches it, runCreationSteps() creates it, runFrameSteps() steps it and removeDoomed() takes it
 * out again. The lists hold plain pointers to components, while `doomed_` shares ownership of
 * destroyed objects until nothing points into them any more. Creation steps are run after each
 * stage that can make objects, so that later stages find them complete. Scene changes go through
 * the same removal and creation steps, between frames' logic and their painting.
 */
#include "engine/world.h"

#include "engine/services/local_games_service.h"

// The lists of this file grow while they are walked, so they are walked by index.

namespace kalvire {

namespace {

/// More than the busiest screen draws, so that drawing never allocates.
constexpr std::size_t kBatchCapacity = 2048;

/// A save that fails takes longer than one that works, so it is not tried in every frame.
constexpr float kSaveRetry = 3.0f;  // real seconds

void collectTagged(Object& object, std::string_view tag, std::vector<Object*>& found) {
    if (object.tag == tag) found.push_back(&object);
    for (const auto& child : object.children()) collectTagged(*child, tag, found);
}

void paintChildren(const Object& parent, Painter& painter) {
    // Copied, because the loop overwrites the painter's fields and each sibling must start from
    // the parent's values.
    const Placement around = painter.placement;
    const Vec3 origin = painter.origin;
    for (const auto& child : parent.children()) {
        if (!child->isActive()) continue;
        painter.origin = origin + child->position;
        painter.placement = child->box ? place(*child, around, painter.list.screen) : around;
        // Leaves out the whole subtree, so children of an invisible or fully clipped object are
        // not drawn either.
        if (painter.placement.clip.empty() || painter.placement.opacity <= 0.0f) continue;
        child->forEachComponent([&](const Component& component) { component.draw(painter); });
        if (!child->children().empty()) paintChildren(*child, painter);
    }
}

}  // namespace

World::World(const Program& program, Platform platform, std::uint32_t seed)
    : audio(platform.audio),
      device(platform.device),
      random(seed),
      scenes(*this, program.scenes),
      preferences(platform.storage),
      gamesService(std::make_unique<LocalGamesService>(platform.storage)),
      atlas_(program.atlas),
      root_(std::make_shared<Object>(*this, nullptr, "")) {
    drawList_.backdrop.reserve(kBatchCapacity);
    drawList_.solids.reserve(kBatchCapacity);
    drawList_.overlay.reserve(kBatchCapacity);
    // Reads `scenes.next_` without a test, so the loader must start out with a scene to go to.
    changeScene();
}

World::~World() {
    // Kept objects survive a change of scene, but not the end of the world.
    for (const auto& object : root_->children_) object->kept_ = false;
    unloadScene();
}

void World::step(float seconds) {
    ++time.frame;
    input.dispatch();

    // The clamp keeps a long stall from reaching the physics and the timers as one huge step, and
    // time from running backwards.
    time.realDelta = std::clamp(seconds, 0.0f, kLongestFrame);
    time.delta = time.realDelta * time.scale;
    time.now += time.delta;

    runCreationSteps();
    physics.addTime(time.delta);
    while (physics.stepIfDue()) runCreationSteps();
    runFrameSteps();
    scheduler_.resumeDue();
    removeDoomed();
    if (scenes.next_) changeScene();
    savePreferences();

    physics.placeObjects();
    paint();
}

void World::saveStores() {
    // Runs before the saves, so that whatever a component writes to the stores here is saved too.
    for (std::size_t i = 0; i < root_->children_.size(); ++i) {
        root_->children_[i]->forEachComponent([](Component& each) { each.onSuspend(); });
    }
    preferences.save();
    gamesService->save();
}

Object& World::create(const Template& original, Vec3 position, std::optional<Quat> rotation) {
    if (!original) {
        device.log("A template of the scene is missing");
        std::abort();
    }
    // Marks where this copy's components begin. A create() called from another object's onAttach()
    // then attaches its own components and leaves those queued before them alone.
    const std::size_t first = unattached_.size();
    Object& copy = addObject(original.recipe_->copyName);
    copy.position = position;
    original.recipe_->build(copy);
    // Comes after the recipe, so a rotation passed in wins over one that the recipe sets.
    if (rotation) copy.rotation = *rotation;
    attachComponents(first);
    return copy;
}

Object& World::createIn(Object& parent, const Template& original, Object::Place place) {
    Object& copy = create(original);
    // The components are attached by now: their onAttach() ran while the copy was still at the top
    // level, before it had this parent.
    copy.setParent(parent, place);
    copy.position = Vec3{0.0f};
    copy.scale = Vec3{1.0f};
    return copy;
}

std::vector<Object*> World::findTagged(std::string_view tag) const {
    std::vector<Object*> found;
    collectTagged(*root_, tag, found);
    return found;
}

void World::enrol(Component& component, bool stepsEachFrame) {
    if (component.type_ >= byType_.size()) byType_.resize(component.type_ + 1);
    byType_[component.type_].push_back(&component);
    if (stepsEachFrame) steppingEachFrame_.push_back(&component);
    unattached_.push_back(&component);
}

void World::attachComponents(std::size_t first) {
    for (std::size_t i = first; i < unattached_.size(); ++i) {
        Component& component = *unattached_[i];
        // It stays unattached, and so removeDoomed() will not call its onDestroy().
        if (component.object().isDoomed()) continue;
        component.attached_ = true;
        component.onAttach();
        component.followObject(component.object().isActive());
    }
    unattached_.resize(first);
}

void World::runCreationSteps() {
    attachComponents(0);
    for (std::size_t i = 0; i < uncreated_.size(); ++i) {
        Component& component = *uncreated_[i];
        if (component.created_ || !component.active_ || component.object().isDoomed()) continue;
        // Set before the call, so that a second entry for the same component is skipped.
        component.created_ = true;
        component.onCreate();
        // Attaches what onCreate() has just added before the next component's onCreate() runs.
        attachComponents(0);
    }
    uncreated_.clear();
}

void World::runFrameSteps() {
    // A component enrolled during this walk lands at the end of the list, and gets its first step
    // in this same frame if it is active.
    for (std::size_t i = 0; i < steppingEachFrame_.size(); ++i) {
        Component& component = *steppingEachFrame_[i];
        if (!component.active_ || component.object().isDoomed()) continue;
        component.onFrame();
        runCreationSteps();
    }
}

void World::removeDoomed() {
    runCreationSteps();
    if (doomed_.empty()) return;

    // An onDestroy() may destroy further objects; they join the end of the list and are handled in
    // this pass.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        doomed_[i]->forEachComponent([](Component& component) {
            component.followObject(false);
            if (component.attached_) component.onDestroy();
        });
        runCreationSteps();
    }

    // Only now is anything freed, so that the steps above could still look at one another.
    std::erase_if(steppingEachFrame_, [](Component* each) { return each->object().isDoomed(); });
    for (const auto& object : doomed_) {
        object->forEachComponent([&](Component& each) { std::erase(byType_[each.type_], &each); });
        // `doomed_` still owns the object after this, so a parent removed earlier in the loop is
        // still there for its children.
        std::erase(object->parent_->children_, object);
    }
    doomed_.clear();
}

void World::unloadScene() {
    unloading_ = true;
    for (std::size_t i = 0; i < root_->children_.size(); ++i) {
        if (!root_->children_[i]->kept_) root_->children_[i]->destroy();
    }
    // Done while `unloading_` is set, so the flag also covers objects made by the destruction
    // steps.
    removeDoomed();
    unloading_ = false;
}

void World::changeScene() {
    // Copied first, since the reset after the unloading discards any request made meanwhile. A
    // request made while the new scene is built stays, and is met in the next frame.
    const int next = *scenes.next_;
    unloadScene();
    scenes.next_.reset();
    scenes.active_ = next;
    framing = {};
    scenes.scenes_[next].build(*this);
    // Also attaches and creates what the scene has just built, before its first paint.
    removeDoomed();
}

/// The process may end without a chance to save, in any scene and during a pause.
void World::savePreferences() {
    untilNextSave_ -= time.realDelta;
    // A save that works leaves 0, so the next frame tries again; a failed one puts 3 seconds of
    // real time in between.
    if (untilNextSave_ <= 0.0f) untilNextSave_ = preferences.save() ? 0.0f : kSaveRetry;
}

void World::paint() {
    drawList_.screen = screen_;
    drawList_.camera = camera();
    drawList_.light = 0.0f;
    drawList_.ceiling = framing.ceiling;
    drawList_.backdrop.clear();
    drawList_.solids.clear();
    drawList_.overlay.clear();

    Painter painter(drawList_, atlas_);
    painter.placement = wholeScreen(screen_);
    paintChildren(*root_, painter);
}

}  // namespace kalvire
