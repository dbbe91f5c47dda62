/*
 * Turns queued platform events into presses, scrolling and touches on the field. A finger that
 * comes down on a control belongs to that control and may become a drag; one that meets no control
 * is reported as a touch. `dispatch` handles the events in order and then rebuilds the touches
 * from the fingers. Lifted fingers stay in the list until the next dispatch, which is why the
 * lookup by id skips them.
 */
#include "engine/input.h"

#include <glm/geometric.hpp>

#include "engine/ui/button.h"
#include "engine/ui/scroller.h"
#include "engine/ui/text_field.h"
#include "engine/world.h"

namespace kalvire {

namespace {

/// A finger that strays further than this is dragging, not pressing.
constexpr float kDragSlop = 10.0f;  // points

// Children are searched last to first and before their parent, so the one in front wins. An
// inactive or doomed object takes its whole branch out of the search, and one without a box passes
// its parent's placement on.
Object* frontMost(Object& object, Placement placement, Vec2 point, const Screen& screen) {
    if (!object.isActive() || object.isDoomed()) return nullptr;
    if (object.box) placement = place(object, placement, screen);
    for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
        if (Object* found = frontMost(**child, placement, point, screen)) return found;
    }
    const bool stops = object.box && object.box->stopsTouches;
    return stops && placement.area.within(placement.clip).contains(point) ? &object : nullptr;
}

/// The nearest scroller at or above the object that moves along the axis.
Scroller* scrollerAround(const Object* object, Axis axis) {
    for (; object; object = object->parent()) {
        auto* scroller = object->get<Scroller>();
        if (scroller && scroller->axis() == axis) return scroller;
    }
    return nullptr;
}

}  // namespace

Input::Input(World& world) : world_(world) {
    constexpr std::size_t kTwoHands = 10;
    fingers_.reserve(kTwoHands);
    touches_.reserve(kTwoHands);
}

void Input::cancelFingers() {
    // Waiting events go first, or a queued Up could still press a button before the cancel was
    // reached.
    queue_.clear();
    for (const Finger& finger : fingers_) {
        push(FingerEvent{FingerEvent::Kind::Cancel, finger.id, {}});
    }
}

Object* Input::controlAt(Vec2 point) const {
    const Screen& screen = world_.screen();
    return frontMost(world_.root(), wholeScreen(screen), point, screen);
}

void Input::dispatch() {
    std::erase_if(fingers_, [](const Finger& finger) { return finger.lifted; });
    for (Finger& finger : fingers_) finger.isNew = false;

    std::size_t handled = 0;
    // Stops at the first event that must wait and leaves it and those behind it queued, which
    // keeps their order.
    while (handled < queue_.size() && !mustWait(queue_[handled])) {
        std::visit([this](auto event) { handle(event); }, queue_[handled++]);
        // Runs after each event, so that objects it brought in have had their creation step before
        // the next one is handled.
        world_.runCreationSteps();
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(handled));

    touches_.clear();
    for (const Finger& finger : fingers_) {
        if (!finger.onField) continue;
        // Tested before `lifted`, so that a tap that came and went within one dispatch still gives
        // a Began.
        if (finger.isNew) {
            touches_.push_back({finger.start, Touch::Phase::Began});
        } else if (!finger.lifted) {
            touches_.push_back({finger.position, Touch::Phase::Held});
        }
    }
}

/// Taps that followed one another during a slow frame are spread over the next frames. Together
/// they would look like a handful of fingers at once.
bool Input::mustWait(const InputEvent& event) const {
    const auto* next = std::get_if<FingerEvent>(&event);
    return next && next->kind == FingerEvent::Kind::Down &&
           std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& finger) {
               return finger.onField && finger.isNew && finger.lifted;
           });
}

void Input::handle(const FingerEvent& event) {
    using Kind = FingerEvent::Kind;
    const Vec2 point = world_.screen().toPoints(event.pixel);
    const auto finger = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& each) {
        return each.id == event.finger && !each.lifted;
    });
    if (finger != fingers_.end()) {
        // The cancels from `cancelFingers` carry no position, so they must not move the finger. An
        // Up moves it before lifting, so that the last stretch counts.
        if (event.kind == Kind::Move || event.kind == Kind::Up) move(*finger, point);
        // A second Down means that the platform lost the Up.
        if (event.kind != Kind::Move) lift(*finger, event.kind == Kind::Up);
    }
    if (event.kind == Kind::Down) putDown(event.finger, point);
}

void Input::handle(const WheelEvent& event) {
    const Object* control = controlAt(world_.screen().toPoints(event.pixel));
    if (Scroller* list = scrollerAround(control, Axis::Vertical)) list->turnWheel(event.notches);
}

void Input::handle(const KeyEvent& event) {
    auto* field = world_.find<TextField>();
    if (field && field->object().isActive()) field->type(event.character);
}

void Input::putDown(std::int64_t id, Vec2 point) {
    Object* control = controlAt(point);
    Finger& finger = fingers_.emplace_back(Finger{id, point, point, control == nullptr});
    if (!control) return;

    finger.control = control;
    // A finger that catches a moving list means to stop it, not to press what happens to pass.
    Scroller* list = scrollerAround(control, Axis::Vertical);
    // The finger keeps its control, so it can still go on to drag the list.
    if (list && list->catchHold()) return;
    auto* button = control->get<Button>();
    if (button && button->hold()) finger.button = button;
}

void Input::move(Finger& finger, Vec2 point) {
    Vec2 moved = point - std::exchange(finger.position, point);
    const Vec2 strayed = point - finger.start;
    // The control is given up at the first stray past the slop, so the choice of scroller is made
    // only once for each finger.
    if (finger.control && glm::length(strayed) > kDragSlop) {
        const Object* control = std::exchange(finger.control, {}).get();
        Scroller* row = scrollerAround(control, Axis::Horizontal);
        Scroller* list = scrollerAround(control, Axis::Vertical);
        // Without a scroller the button stays held, and can still be pressed if the finger lifts
        // over it.
        if ((row || list) && finger.button) std::exchange(finger.button, {})->release();

        const bool sideways = std::abs(strayed.x) > std::abs(strayed.y);
        // With both present, a stray of (12, 5) goes to the row and one of (5, 12) to the list. A
        // lone scroller takes either.
        Scroller* scroller = !list || (row && sideways) ? row : list;
        if (scroller && scroller->beginDrag()) finger.scroller = scroller;
        // The first drag covers the whole way from the start, slop included, so the content
        // catches up with the finger.
        moved = strayed;
    }
    if (finger.scroller) finger.scroller->drag(moved);
}

// `presses` is false for a Cancel and for a repeated Down: the drag ends and the button is let go,
// but nothing is pressed.
void Input::lift(Finger& finger, bool presses) {
    finger.lifted = true;
    if (finger.scroller) finger.scroller->endDrag();
    if (Button* button = finger.button.get()) {
        button->release();
        // Looked up anew: the button may have gone, or been covered, while it was held.
        if (presses && controlAt(finger.position) == &button->object()) button->press();
    }
}

}  // namespace kalvire
