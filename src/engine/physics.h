// Physics for upright boxes that fall straight down, which needs no general solver.
//
// A body falls until it lands on a solid collider or on a slower body. Nothing is ever pushed, so
// lanes stay exact, and bodies that share a lane never change their order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object.h"

namespace kalvire {

constexpr float kGravity = 9.81f;           // world units per second squared
constexpr float kFixedStep = 1.0f / 60.0f;  // seconds

class Body;

/// An upright box around its object. Without a `Body` it is a fixture, and stays where it was
/// shown.
class Collider : public Component {
public:
    enum class Kind {
        Solid,
        Trigger,  ///< bodies and rays pass through; only a fixture can be one
    };

    explicit Collider(Vec3 size, Kind kind = Kind::Solid) : halfSize_(size * 0.5f), kind_(kind) {}

    void onShow() override;
    void onHide() override;

private:
    friend class Physics;

    Vec3 halfSize_;
    Kind kind_;
};

/// Makes a top-level object fall from where it is shown. The object's position is from then on
/// where it is drawn: between the last two fixed steps.
class Body : public Component {
public:
    /// Linear drag, per second. A negative one counts as 0.
    float drag() const { return drag_; }
    void setDrag(float drag);

    /// A kinematic body stays where it is.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    /// Where the last fixed step left it.
    Vec3 position() const;

    void onShow() override;
    void onHide() override;
    void onDoom() override;

private:
    friend class Physics;
    static constexpr std::size_t kAbsent = ~std::size_t{0};

    float drag_ = 0.0f;
    bool kinematic_ = false;
    std::size_t index_ = kAbsent;  // into the simulation's list
};

class Physics {
public:
    /// Adds game time. Each `stepIfDue` then takes one fixed step of it, until less is left.
    void addTime(float seconds) { owed_ += seconds; }
    bool stepIfDue();
    void step();

    /// Moves the objects of the bodies to where they are to be drawn.
    void placeObjects();

    /// The nearest solid collider on the ray, or null. Bodies count where they were last drawn.
    Object* castRay(const Ray& ray) const;

    /// The objects whose colliders overlap the shape. The list holds until the next query.
    const std::vector<Object*>& overlapBox(Vec3 centre, Vec3 halfSize);
    const std::vector<Object*>& overlapSphere(Vec3 centre, float radius);

private:
    friend class Body;
    friend class Collider;

    struct Fixture {
        Vec3 min;
        Vec3 max;
        Object* object;
        bool trigger;
        bool fresh = true;  // not stepped yet: whatever is inside counts as entering
    };

    /// The state of one body, kept side by side with the others for the step to run through.
    struct Faller {
        Vec3 start;
        Vec3 halfSize;
        /// Counted from the start, so that a stack keeps its spacing to the last bit.
        float fallen = 0.0f;
        float fallenBefore = 0.0f;
        float speed = 0.0f;
        float drag = 0.0f;
        /// The top of the highest fixture in its way. Most of a level spends its time above that.
        float clearAbove = 0.0f;
        std::int16_t firstColumn = 0;
        std::int16_t lastColumn = -1;
        bool collides = false;
        bool kinematic = false;
        bool simulated = true;
        bool fresh = true;
        bool justStopped = false;
        Body* body = nullptr;  // null once it has left
        const Object* restingOn = nullptr;

        Vec3 centre() const { return {start.x, start.y - fallen, start.z}; }
        float bottom() const { return start.y - fallen - halfSize.y; }
        float top() const { return start.y - fallen + halfSize.y; }
        bool isInLineWith(Vec3 min, Vec3 max) const;
    };

    struct Event {
        Object* body;
        Object* other;
        bool entry;  // into a trigger; otherwise a contact
    };

    void add(Body& body);
    void remove(Body& body);
    void add(const Collider& fixture);
    void remove(const Collider& fixture);

    void arrange();
    void surveyFixtures();
    void land(Faller& faller, const Faller* const* columns);
    void noteEntries(Faller& faller);
    void deliverEvents();

    template <class Overlaps>
    const std::vector<Object*>& query(Overlaps overlaps);

    std::vector<Faller> fallers_;  // each after those below it
    std::vector<Fixture> fixtures_;
    std::vector<Event> events_;
    std::vector<Object*> found_;
    double owed_ = 0.0;  // seconds
    bool someAdded_ = false;
    bool someLeft_ = false;
    bool fixtureAdded_ = false;
};

/// Calls `onPress` on the object under each finger that comes down on the play field.
class PressRouter : public Component {
public:
    void onFrame() override;
};

}  // namespace kalvire
