/*
 * Turns drags, wheel notches and leftover speed into moves of the content, all through moveBy(),
 * which keeps it between its two ends. A drag moves the content at once and also sums the
 * distance, from which onFrame() works out the speed to coast at after the release. Grid supplies
 * the content length that those ends depend on.
 */
#include "engine/ui/scroller.h"

#include <cmath>

#include "engine/world.h"

namespace kalvire {

namespace {

constexpr float kSpeedMemory = 0.04f;  // seconds over which a drag's speed is averaged
constexpr float kFriction = 2.5f;      // the rate at which coasting dies away, per second
constexpr float kBrisk = 120.0f;       // points per second
constexpr float kStandstill = 8.0f;    // points per second
constexpr float kWheelNotch = 90.0f;   // points

}  // namespace

void Scroller::onAttach() {
    object().box->stopsTouches = true;
    object().box->clipsChildren = true;
}

bool Scroller::catchHold() {
    return std::abs(std::exchange(speed_, 0.0f)) > kBrisk;
}

bool Scroller::beginDrag() {
    if (std::exchange(dragging_, true)) return false;
    speed_ = 0.0f;
    if (onBeginDrag) onBeginDrag();
    return true;
}

void Scroller::drag(Vec2 moved) {
    const float distance = moved[static_cast<int>(axis_)];
    dragged_ += distance;
    moveBy(distance);
}

void Scroller::endDrag() {
    dragging_ = false;
    coasted_ = 0.0f;
    if (onEndDrag) onEndDrag();
}

void Scroller::turnWheel(float notches) {
    speed_ = 0.0f;
    moveBy(-notches * kWheelNotch);
}

void Scroller::onFrame() {
    const float seconds = world().time.realDelta;
    // The speed below is a division by this.
    if (seconds <= 0.0f) return;

    // Movement that came in just before the release still counts towards the speed. A finger that
    // rests before it lifts feeds in zeros, so the content hardly coasts.
    if (dragging_ || dragged_ != 0.0f) {
        const float latest = std::exchange(dragged_, 0.0f) / seconds;
        speed_ = std::lerp(latest, speed_, std::exp(-seconds / kSpeedMemory));
        speed_ = std::clamp(speed_, -topSpeed, topSpeed);
    } else {
        const float kept = std::exp(-kFriction * seconds);
        // The exact distance under exponential decay, so that coasting does not depend on the
        // frame rate: 1000 points per second would carry 1000 / 2.5 = 400 points in all.
        moveBy(speed_ * (1.0f - kept) / kFriction);
        coasted_ += seconds;
        speed_ = std::abs(speed_) > kStandstill && coasted_ < longestCoast ? speed_ * kept : 0.0f;
    }
}

void Scroller::moveBy(float distance) {
    const int axis = static_cast<int>(axis_);
    const Placement view = placementOf(object());
    // Content shorter than the view gets no travel and stays at 0.
    const float travel = std::max(contentLength - view.area.size()[axis] / view.scale, 0.0f);
    float& position = content_->position[axis];
    const float wanted = position + distance;
    position = std::clamp(wanted, -travel, 0.0f);
    // Hitting an end kills the speed, or the content would go on pushing against it.
    if (position != wanted) speed_ = 0.0f;
}

void Grid::onFrame() {
    int index = 0;
    for (const auto& child : object().children()) {
        const Vec2 cell{index % columns_, index / columns_};
        // Three columns have their centres at -1, 0 and 1 pitches from the middle.
        const Vec2 firstCentre{static_cast<float>(1 - columns_) * 0.5f, 0.5f};
        child->box->anchorMin = child->box->anchorMax = {0.5f, 0.0f};
        child->position = {(firstCentre + cell) * pitch_, 0.0f};
        ++index;
    }
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. The column count must not be
    // 0.
    const int rows = (index + columns_ - 1) / columns_;
    if (auto* scroller = object().parent()->get<Scroller>()) {
        scroller->contentLength = static_cast<float>(rows) * pitch_.y;
    }
}

}  // namespace kalvire
