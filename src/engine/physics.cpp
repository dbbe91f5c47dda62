/*
 * Drops upright boxes in fixed steps and works out what each of them lands on or enters. Colliders
 * and bodies enrol when shown: fixtures with bounds taken at that moment, bodies as fallers in
 * order of height. A step runs from the lowest faller up, so that whatever may hold a body up has
 * already moved, and gathers events to deliver after the loop. Between steps the objects are
 * placed by the time left over; rays test those drawn positions, overlap queries the stepped ones.
 */
#include "engine/physics.h"

#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "engine/world.h"

namespace kalvire {

namespace {

/// Boxes touch only where they overlap by more than this, so that the cubes of a block can be
/// packed without a gap for a tap to slip through and still leave each other alone.
constexpr float kSkin = 0.02f;  // world units

/// A body looks for what is under it only in the columns that it covers. They are one unit wide,
/// and the outermost two take in everything beyond them.
constexpr int kColumns = 64;

// Columns are centred on whole numbers: an x of 0.4 gives 32.9 and so column 32, while 0.5 gives
// column 33.
std::int16_t columnAt(float x) {
    constexpr float kMiddle = kColumns / 2.0f + 0.5f;
    return static_cast<std::int16_t>(std::clamp(x + kMiddle, 0.0f, kColumns - 1.0f));
}

/// How far along the ray it enters the box; infinity if it never does.
float distanceTo(const Ray& ray, Vec3 min, Vec3 max) {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    // Starting at 0 makes a ray that begins inside the box enter at once, and rules out a box
    // behind it, whose way out is negative.
    float enters = 0.0f;
    float leaves = kNever;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min[axis] - ray.origin[axis];
        const float toMax = max[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        if (pace == 0.0f) {
            // A ray parallel to these two faces never crosses them, so it must already lie between
            // them; dividing by its pace would be by zero.
            if (toMin > 0.0f || toMax < 0.0f) return kNever;
            continue;
        }
        // Each axis narrows the stretch of ray inside the box. With faces 2 and 4 ahead and a pace
        // of 2, that is from 1 to 2. No stretch common to the three axes means a miss.
        enters = std::max(enters, std::min(toMin / pace, toMax / pace));
        leaves = std::min(leaves, std::max(toMin / pace, toMax / pace));
    }
    return enters <= leaves ? enters : kNever;
}

}  // namespace

void Collider::onShow() {
    // A collider beside a body is read by `add(Body&)` instead. As a fixture it would stay behind
    // where it was shown.
    if (!object().get<Body>()) world().physics.add(*this);
}

void Collider::onHide() {
    world().physics.remove(*this);
}

void Body::setDrag(float drag) {
    drag_ = drag;
    if (index_ != kAbsent) world().physics.fallers_[index_].drag = std::max(drag, 0.0f);
}

void Body::setKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (index_ != kAbsent) world().physics.fallers_[index_].kinematic = kinematic;
}

Vec3 Body::position() const {
    return index_ == kAbsent ? object().position : world().physics.fallers_[index_].centre();
}

void Body::onShow() {
    // Must come first: it makes a new entry with default settings, and the two setters reach the
    // simulation only once the body has an index.
    world().physics.add(*this);
    setDrag(drag_);
    setKinematic(kinematic_);
}

void Body::onHide() {
    world().physics.remove(*this);
}

void Body::onDoom() {
    if (index_ != kAbsent) world().physics.fallers_[index_].simulated = false;
}

void PressRouter::onFrame() {
    for (const Touch& touch : world().input.touches()) {
        if (touch.phase != Touch::Phase::Began) continue;
        Object* hit = world().physics.castRay(world().camera().rayThrough(touch.position));
        // A doomed object can still be the nearest hit. It then swallows the press, which does not
        // go on to what lies behind it.
        if (hit && !hit->isDoomed()) {
            hit->forEachComponent([](Component& component) { component.onPress(); });
        }
    }
}

bool Physics::Faller::isInLineWith(Vec3 min, Vec3 max) const {
    // Unit cubes at x 0 and 1 share the edge 0.5, but the first counts only up to 0.48, so
    // neighbours in packed lanes are not in each other's way.
    return start.x - halfSize.x + kSkin < max.x && start.x + halfSize.x - kSkin > min.x &&
           start.z - halfSize.z + kSkin < max.z && start.z + halfSize.z - kSkin > min.z;
}

void Physics::add(Body& body) {
    Faller faller{.start = body.object().position, .halfSize = Vec3{0.0f}, .body = &body};
    if (const auto* collider = body.object().get<Collider>()) {
        faller.collides = true;
        faller.halfSize = collider->halfSize_;
        // Drawn in by the skin, a unit cube at x 0 reaches from -0.48 to 0.48 and stays within
        // column 32. Without it, the right edge would fall into column 33.
        faller.firstColumn = columnAt(faller.start.x - faller.halfSize.x + kSkin);
        faller.lastColumn = columnAt(faller.start.x + faller.halfSize.x - kSkin);
    }
    body.index_ = fallers_.size();
    fallers_.push_back(faller);
    someAdded_ = true;
    // Room for a step in which every body meets something, so that steps never allocate.
    events_.reserve(fallers_.capacity());
    found_.reserve(fallers_.capacity() + fixtures_.size());
}

void Physics::remove(Body& body) {
    // The entry is only emptied, as erasing it would shift the indices that other bodies hold.
    // `arrange` drops it in the next step; until then, loops that use the body must test for null.
    fallers_[std::exchange(body.index_, Body::kAbsent)].body = nullptr;
    someLeft_ = true;
}

void Physics::add(const Collider& fixture) {
    const Vec3 centre = fixture.object().worldPosition();
    fixtures_.push_back({centre - fixture.halfSize_, centre + fixture.halfSize_, &fixture.object(),
                         fixture.kind_ == Collider::Kind::Trigger});
    fixtureAdded_ = true;
}

void Physics::remove(const Collider& fixture) {
    // The fallers' `clearAbove` may now be too high, which costs some needless tests but misses
    // nothing.
    std::erase_if(fixtures_, [&](const Fixture& each) { return each.object == &fixture.object(); });
}

bool Physics::stepIfDue() {
    if (owed_ < kFixedStep) return false;
    owed_ -= kFixedStep;
    step();
    return true;
}

void Physics::step() {
    // The survey has to come first, because `arrange` clears `someAdded_`.
    if (someAdded_ || fixtureAdded_) surveyFixtures();
    if (someAdded_ || someLeft_) arrange();

    std::array<const Faller*, kColumns> columns{};  // the highest body so far in each
    for (Faller& faller : fallers_) {
        faller.fallenBefore = faller.fallen;
        if (!faller.simulated) continue;
        // Dividing by the drag, rather than subtracting it, keeps the speed from turning negative
        // however strong the drag is. The speed settles at gravity over drag: 4.905 for a drag of
        // 2.
        faller.speed = faller.kinematic ? 0.0f
                                        : (faller.speed + kGravity * kFixedStep) /
                                              (1.0f + faller.drag * kFixedStep);
        faller.fallen += faller.speed * kFixedStep;

        if (!faller.collides) continue;
        if (!faller.kinematic) land(faller, columns.data());
        // Comes after landing, so that a body stopped by a solid does not enter a trigger beneath
        // it.
        if (faller.bottom() < faller.clearAbove) noteEntries(faller);
        faller.fresh = false;
        // Kinematic bodies are entered too and so can carry others. Doomed ones never get here,
        // and what rested on them falls on.
        for (int c = faller.firstColumn; c <= faller.lastColumn; ++c) columns[c] = &faller;
    }
    for (Fixture& fixture : fixtures_) fixture.fresh = false;

    deliverEvents();
}

/// Drops the bodies that have left and sorts newcomers in by height.
void Physics::arrange() {
    std::erase_if(fallers_, [](const Faller& faller) { return !faller.body; });
    const auto lower = [](const Faller& a, const Faller& b) { return a.bottom() < b.bottom(); };
    if (someAdded_ && !std::is_sorted(fallers_.begin(), fallers_.end(), lower)) {
        std::stable_sort(fallers_.begin(), fallers_.end(), lower);
    }
    // Sorting and erasing move entries, so each body must learn its new index before anything
    // looks it up.
    for (std::size_t i = 0; i < fallers_.size(); ++i) fallers_[i].body->index_ = i;
    someAdded_ = someLeft_ = false;
}

void Physics::surveyFixtures() {
    for (Faller& faller : fallers_) {
        // Stays at the lowest value for a body with no fixture in line, which then skips all
        // fixture tests. Bodies never move sideways, so the result holds until something is added.
        faller.clearAbove = std::numeric_limits<float>::lowest();
        for (const Fixture& fixture : fixtures_) {
            if (!faller.isInLineWith(fixture.min, fixture.max)) continue;
            faller.clearAbove = std::max(faller.clearAbove, fixture.max.y);
        }
    }
    fixtureAdded_ = false;
}

/// Stops a body on the highest thing that it has just sunk into.
void Physics::land(Faller& faller, const Faller* const* columns) {
    // Taken from before the fall, so that speed cannot carry a body through a floor. If its bottom
    // goes from 3 to -2 past a fixture from 0 to 1, its old top was still above 0, and it stops at
    // 1.
    const float topBefore = faller.start.y - faller.fallenBefore + faller.halfSize.y;
    float surface = faller.bottom();
    float surfaceSpeed = 0.0f;
    Object* support = nullptr;

    for (const Fixture& fixture : fixtures_) {
        // No fixture in line reaches higher than `clearAbove`, so none can raise the surface any
        // further.
        if (surface >= faller.clearAbove) break;
        if (fixture.max.y <= surface || fixture.min.y >= topBefore || fixture.trigger) continue;
        if (!faller.isInLineWith(fixture.min, fixture.max)) continue;
        surface = fixture.max.y;
        support = fixture.object;
    }
    for (int c = faller.firstColumn; c <= faller.lastColumn; ++c) {
        const Faller* below = columns[c];
        if (!below || below->top() - kSkin <= surface) continue;
        // One that has only just landed may be about to go, and then must not have held up a stack.
        if (below->justStopped && faller.restingOn != &below->body->object()) continue;
        const Vec3 centre = below->centre();
        if (!faller.isInLineWith(centre - below->halfSize, centre + below->halfSize)) continue;
        // A body rests sunk into the one below by the skin. In a packed stack that falls together,
        // tops and bottoms only meet, which is not yet a contact.
        surface = below->top() - kSkin;
        surfaceSpeed = below->speed;
        support = &below->body->object();
    }

    if (support) {
        // Solves `bottom()` for the surface: from a start at 5 with half a height of 0.5, landing
        // on 1 gives 3.5 fallen and a centre at 1.5.
        faller.fallen = faller.start.y - faller.halfSize.y - surface;
        faller.speed = std::min(faller.speed, surfaceSpeed);
        // Only a change of support is a contact, so a body at rest is not reported in each step.
        if (support != faller.restingOn)
            events_.push_back({&faller.body->object(), support, false});
    }
    // Lasts for one step, since in the next the support is the one already rested on.
    faller.justStopped = support && support != faller.restingOn && faller.speed == 0.0f;
    faller.restingOn = support;
}

/// Tests the whole way that a body has come in this step, so that a fast one skips no trigger.
void Physics::noteEntries(Faller& faller) {
    const float bottom = faller.bottom();
    const float centreBefore = faller.start.y - faller.fallenBefore;
    for (const Fixture& fixture : fixtures_) {
        if (bottom >= fixture.max.y || !fixture.trigger) continue;
        // True only in the step that crosses the trigger's top, so a fall is reported once, even
        // if it passes right through.
        const bool arrives = centreBefore - faller.halfSize.y >= fixture.max.y;
        // Catches what began inside and so never crosses the top, whether the body or the trigger
        // is the newcomer.
        const bool foundInside =
            (faller.fresh || fixture.fresh) && centreBefore + faller.halfSize.y > fixture.min.y;
        if ((arrives || foundInside) && faller.isInLineWith(fixture.min, fixture.max)) {
            events_.push_back({&faller.body->object(), fixture.object, true});
        }
    }
}

void Physics::deliverEvents() {
    // By index: a step that creates bodies moves the list.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event event = events_[i];
        // An earlier event may have doomed either one. The test is made once for each event: in a
        // contact, the other object is told even if the first one's components have just destroyed
        // it.
        if (event.body->isDoomed() || event.other->isDoomed()) continue;
        if (event.entry) {
            event.other->forEachComponent([&](Component& each) { each.onEnter(*event.body); });
        } else {
            event.body->forEachComponent([&](Component& each) { each.onContact(*event.other); });
            event.other->forEachComponent([&](Component& each) { each.onContact(*event.body); });
        }
    }
    events_.clear();
}

void Physics::placeObjects() {
    // The part of a step still owed. At a quarter, a body that went from 2.0 to 2.4 fallen is
    // drawn at 2.1.
    const auto share = static_cast<float>(owed_ / kFixedStep);
    for (const Faller& faller : fallers_) {
        if (!faller.body || !faller.simulated) continue;
        const float fallen = faller.fallenBefore + (faller.fallen - faller.fallenBefore) * share;
        faller.body->object().position.y = faller.start.y - fallen;
    }
}

Object* Physics::castRay(const Ray& ray) const {
    Object* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    const auto consider = [&](Object& object, Vec3 min, Vec3 max) {
        const float distance = distanceTo(ray, min, max);
        // A miss is infinite and never passes this test. Of equal distances the first wins, so
        // fixtures go before bodies.
        if (distance < shortest) {
            shortest = distance;
            nearest = &object;
        }
    };
    for (const Fixture& fixture : fixtures_) {
        if (!fixture.trigger) consider(*fixture.object, fixture.min, fixture.max);
    }
    for (const Faller& faller : fallers_) {
        if (!faller.body || !faller.collides) continue;
        Object& object = faller.body->object();
        consider(object, object.position - faller.halfSize, object.position + faller.halfSize);
    }
    return nearest;
}

template <class Overlaps>
const std::vector<Object*>& Physics::query(Overlaps overlaps) {
    found_.clear();
    for (const Fixture& fixture : fixtures_) {
        // Unlike rays, queries find triggers as well.
        if (overlaps(fixture.min, fixture.max)) found_.push_back(fixture.object);
    }
    for (const Faller& faller : fallers_) {
        const Vec3 centre = faller.centre();
        if (faller.body && faller.collides &&
            overlaps(centre - faller.halfSize, centre + faller.halfSize)) {
            found_.push_back(&faller.body->object());
        }
    }
    return found_;
}

const std::vector<Object*>& Physics::overlapBox(Vec3 centre, Vec3 halfSize) {
    return query([&](Vec3 min, Vec3 max) {
        // Strict on both sides, so boxes that merely touch do not overlap.
        return glm::all(glm::lessThan(min, centre + halfSize)) &&
               glm::all(glm::greaterThan(max, centre - halfSize));
    });
}

const std::vector<Object*>& Physics::overlapSphere(Vec3 centre, float radius) {
    return query([&](Vec3 min, Vec3 max) {
        // Clamping the centre gives the nearest point of the box, which is the centre itself when
        // it lies inside. A sphere that just touches counts.
        return glm::distance(centre, glm::clamp(centre, min, max)) <= radius;
    });
}

}  // namespace kalvire
