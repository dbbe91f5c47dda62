/*
 * Drops boxes in an otherwise empty world and checks how they fall, land, enter triggers and
 * answer queries. The boxes are probes, so what they are told gathers as text until news() hands
 * it over and empties the list. Tests that read messages or query fixed places call settle()
 * first, so that their objects exist but have not moved.
 */
#include "engine/empty_world.h"

namespace kalvire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Falling : public EmptyWorld {
protected:
    Object& addBox(const std::string& name, Vec3 position, Vec3 size,
                   Collider::Kind kind = Collider::Kind::Solid) {
        Object& box = addProbe(name).object();
        box.position = position;
        box.add<Collider>(size, kind);
        return box;
    }

    Object& addBody(const std::string& name, Vec3 position, float drag, float width = 1.0f) {
        Object& box = addBox(name, position, {width, 1.0f, 1.0f});
        box.add<Body>().setDrag(drag);
        return box;
    }

    /// Runs the creation steps without moving anything.
    void settle() {
        world.step(0.0f);
        news();
    }
};

// Drag 6 levels the speed out at kGravity / 6, hence three seconds of run-up before the measured
// one. A negative drag has to act exactly like none, so that comparison has no tolerance.
TEST_F(Falling, DragSetsTheSpeedAndKinematicBodiesStay) {
    const Object& slow = addBody("slow", {0, 0, 0}, 6.0f);
    const Object& free = addBody("free", {1, 0, 0}, 0.0f);
    const Object& negative = addBody("negative", {2, 0, 0}, -60.0f);
    const Object& held = addBody("held", {3, 0, 0}, 6.0f);
    held.get<Body>()->setKinematic(true);
    rig.wait(3.0f);
    const float before = slow.position.y;
    rig.wait(1.0f);

    EXPECT_NEAR(before - slow.position.y, kGravity / 6.0f, 1e-3f);
    EXPECT_NEAR(free.position.y, -kGravity * 4 * 4 / 2, 0.5f);
    EXPECT_EQ(negative.position.y, free.position.y);
    EXPECT_EQ(held.position.y, 0.0f);
}

TEST_F(Falling, MotionIsEvenAtAnyFrameRateAndAStallIsBounded) {
    const Object& body = addBody("body", {0, 0, 0}, 6.0f);
    rig.wait(3.0f);
    // A body moved in whole fixed steps would stand still in some frames and jump in others, so
    // the fall of each single frame is held against the steady speed.
    for (const float rate : {60.0f, 120.0f, 144.0f}) {
        for (int frame = 0; frame < 30; ++frame) {
            const float before = body.position.y;
            world.step(1.0f / rate);
            ASSERT_NEAR((before - body.position.y) * rate, kGravity / 6.0f, 0.01f) << rate;
        }
    }
    const float before = body.position.y;
    world.step(30.0f);
    EXPECT_NEAR(before - body.position.y, kLongestFrame * kGravity / 6.0f, 0.01f);
}

TEST_F(Falling, BodiesLandOnceAndNeverPush) {
    // The floor's top lies at -0.05 + 0.05 = 0, so a box of height 1 rests with its centre at 0.5.
    addBox("floor", {0, -0.05f, 0}, {9, 0.1f, 1});
    const Object& fast = addBody("fast", {3, 400, 0}, 0.0f);
    const Object& wide = addBody("wide", {0, 6, 0}, 1.0f, 3.0f);
    const Object& slow = addBody("slow", {1, 4, 0}, 9.0f);
    const Object& twin = addBody("twin", {-3, 4, 0}, 9.0f);
    settle();

    rig.wait(2.0f);
    EXPECT_THAT(news(), UnorderedElementsAre("wide touched slow", "slow touched wide"));
    // Wide spans x from -1.5 to 1.5 and catches up with slow, but misses twin at -3. Equal heights
    // show that the touch did not push slow down.
    EXPECT_EQ(slow.position.y, twin.position.y);

    rig.wait(10.0f);
    EXPECT_EQ(news().size(), 6U);  // three landings on the floor, told to both sides
    // Wide comes to rest on slow, not on the floor: 0.5 + 0.5 + 0.5 = 1.5. Their touch was told
    // before and must not be told again.
    EXPECT_NEAR(wide.position.y, 1.5f, 0.05f);
    EXPECT_NEAR(fast.position.y, 0.5f, 1e-3f);
}

TEST_F(Falling, TriggersSeeEachBodyOnceAlsoOneThatIsAlreadyInside) {
    addBox("thin", {0, -300, 0}, {3, 0.01f, 1}, Collider::Kind::Trigger);
    Object& late = addBox("late", {0, 0, 0}, {3, 100, 1}, Collider::Kind::Trigger);
    addBody("body", {0, 60, 0}, 0.0f);
    addBody("aside", {4, 60, 0}, 0.0f);
    settle();
    // The body falls into the hidden trigger unnoticed, and showing the trigger later has to
    // report it although it crosses no edge.
    late.hide();
    rig.wait(3.0f);
    EXPECT_THAT(news(), IsEmpty());

    late.show();
    rig.wait(10.0f);
    EXPECT_THAT(news(), ElementsAre("late entered by body", "thin entered by body"));
}

TEST_F(Falling, QueriesFindTheRightColliders) {
    Object& trigger = addBox("trigger", {0, 0, 3}, Vec3{1.0f}, Collider::Kind::Trigger);
    Object& wall = addBox("wall", {0, 0, -3}, {9, 9, 1});
    Object& body = addBody("body", {0, 0, 0}, 6.0f);
    Object& diagonal = addBody("diagonal", {2, 2, 0}, 6.0f);
    settle();
    Physics& physics = world.physics;

    EXPECT_EQ(physics.castRay({{0, 0, 9}, {0, 0, -1}}), &body);
    EXPECT_EQ(physics.castRay({{1, 0, 9}, {0, 0, -1}}), &wall);
    EXPECT_EQ(physics.castRay({{0, 0, 9}, {0, 0, 1}}), nullptr);
    // The 2 is a half extent: the box reaches from -2 to 2 and meets diagonal, which begins at
    // 1.5, but not the trigger, which begins at z 2.5.
    EXPECT_THAT(physics.overlapBox({0, 0, 0}, Vec3{2.0f}), UnorderedElementsAre(&body, &diagonal));
    // Diagonal's nearest corner (1.5, 1.5, 0.5) is about 2.18 from the centre, just outside the
    // radius. Triggers count here, while castRay looks through them.
    EXPECT_THAT(physics.overlapSphere({0, 0, 1}, 2.0f), UnorderedElementsAre(&body, &trigger));
}

}  // namespace
}  // namespace kalvire
