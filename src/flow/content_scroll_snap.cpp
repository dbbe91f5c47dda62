/*
 * Picks the page nearest the centre in each frame, publishes it, and glides the row towards it
 * unless a drag holds the row. MenuUpdated() goes the other way: it takes the published page as
 * the target and suspends the picking until its timer ends, since the old page is still the
 * nearest when the glide begins.
 */
#include "flow/content_scroll_snap.h"

#include <cmath>
#include <limits>

#include "engine/animation.h"
#include "engine/world.h"
#include "state/variable_class.h"

namespace kalvire {

namespace {

constexpr int kOpeningPage = 2;
constexpr float kJumpLength = 0.5f;  // seconds
constexpr std::string_view kJump = "TimerButtons";

float screenX(const Object& object) {
    return placementOf(object).area.centre().x;
}

}  // namespace

void ContentScrollSnap::onCreate() {
    buttonPanel->set("Button1", kOpeningPage + 1);
    measurePages();
    panel->position.x += screenX(*center) - screenX(*bttn[kOpeningPage]);
}

void ContentScrollSnap::onFrame() {
    if (!overideMenuNum) selectNearestPage();
    // With pages 300 apart, page 2 is at rest when the row is at -600.
    if (!dragging) LerpToBttn(bttnDistance * -minButtonNum);
}

void ContentScrollSnap::measurePages() {
    bttnDistance = static_cast<int>(std::abs(bttn[1]->position.x - bttn[0]->position.x));
}

void ContentScrollSnap::selectNearestPage() {
    const float middle = screenX(*center);
    float nearest = std::numeric_limits<float>::max();
    for (int page = 0; page < std::ssize(bttn); ++page) {
        const float distance = std::abs(middle - screenX(*bttn[page]));
        // On a tie the page further right wins.
        if (distance > nearest) continue;
        nearest = distance;
        minButtonNum = page;
    }
    buttonSelection = minButtonNum;
    VariableClass::buttonSelection = minButtonNum;
    buttonPanel->set("Button1", minButtonNum + 1);
}

void ContentScrollSnap::LerpToBttn(int position) {
    float& x = panel->position.x;
    // At a speed of 10, a frame of 0.02 seconds covers a fifth of what is left. The clamp stops a
    // long frame from overshooting.
    x = std::lerp(x, static_cast<float>(position), clamp01(world().time.delta * speed));
}

void ContentScrollSnap::MenuUpdated() {
    overideMenuNum = true;
    minButtonNum = VariableClass::buttonSelection;
    measurePages();
    buttonPanel->set("Button1", minButtonNum + 1);
    LerpToBttn(bttnDistance * -minButtonNum);
    stop(kJump);  // or the timer of an earlier jump would cut this one short
    start(kJump, TimerButtons(kJumpLength));
}

Routine ContentScrollSnap::TimerButtons(float seconds) {
    co_await Seconds{seconds};
    overideMenuNum = false;
}

Routine ContentScrollSnap::DelayEndDrag() {
    // The finger is up, but this keeps the glide off while the row coasts.
    dragging = true;
    co_await Seconds{kDragHoldLength};
    dragging = false;
    stop(kDragHold);
}

}  // namespace kalvire
