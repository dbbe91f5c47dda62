/*
 * Checks when the engine creates, steps, hides and destroys objects, changes scenes and resumes
 * routines. Probes write their events into a shared story, and routines raise counters or stages
 * that a test can read. A request such as destroy() takes effect later in the frame, not at the
 * call, so the steps between an act and its check are part of what is tested.
 */
#include "engine/empty_world.h"

namespace kalvire {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using LifeCycle = EmptyWorld;

TEST_F(LifeCycle, AllCreationStepsRunBeforeAnyFrameStep) {
    // Creation may cause more creation: a adds c, and c adds d, all within one step. b comes
    // before c because it was added before the step began.
    addProbe("a").whenCreated = [&] { addProbe("c").whenCreated = [&] { addProbe("d"); }; };
    addProbe("b");
    rig.step();
    EXPECT_THAT(story, ElementsAre("a created", "b created", "c created", "d created", "a stepped",
                                   "b stepped", "c stepped", "d stepped"));
}

TEST_F(LifeCycle, AHiddenObjectWaitsUntilAllAboveItIsShown) {
    Object& parent = world.addObject("parent");
    parent.addChild("child").add<Probe>(story);
    parent.hide();
    rig.step();
    EXPECT_THAT(news(), IsEmpty());

    // However often it changes, only the state at the step counts, and creation is told once.
    parent.show();
    parent.hide();
    parent.show();
    rig.step();
    EXPECT_THAT(news(), ElementsAre("child created", "child stepped"));
}

TEST_F(LifeCycle, DestructionComesOnceAtTheEndOfTheFrameAndMayCreateAndDestroy) {
    const Ref<Probe> first = addProbe("first");
    const Ref<Probe> second = addProbe("second");
    // Runs while destruction is under way. The second probe still goes and the heir is created in
    // the same frame, but the heir isn't stepped yet.
    first->whenDestroyed = [&] {
        second->object().destroy();
        addProbe("heir");
    };
    rig.step();
    news();

    first->object().destroy();
    first->object().destroy();
    // The object lives on until the frame ends, so references still hold here and turn false after
    // the step.
    EXPECT_TRUE(first);
    rig.step();
    EXPECT_THAT(news(), ElementsAre("first destroyed", "heir created", "second destroyed"));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(world.find<Probe>()->object().name(), "heir");
}

TEST_F(LifeCycle, OnlyKeptObjectsReachTheNextScene) {
    addProbe("kept").object().keepAcrossScenes();
    addProbe("local").whenDestroyed = [&] {
        // Asks for a new object while the old scene is being taken down. It must not come to life
        // in the next scene.
        world.create({"ghost", [&](Object& ghost) { ghost.add<Probe>(story); }});
    };
    const SceneRequest request = world.scenes.preload(1);
    // A preloaded scene waits for release(), however many frames pass.
    rig.step(5);
    EXPECT_EQ(world.scenes.activeName(), "First");

    request.release();
    rig.step(2);
    EXPECT_EQ(world.scenes.activeName(), "Second");
    EXPECT_THAT(story, Not(Contains("ghost(Clone) created")));
    ASSERT_EQ(world.root().children().size(), 1U);
    EXPECT_EQ(world.root().children().front()->name(), "kept");
}

// The counter is held by reference across the waits, so it must live as long as the routine can be
// resumed.
Routine countEverySecond(int& count) {
    for (;;) {
        co_await Seconds{1.0f};
        ++count;
    }
}

using Routines = EmptyWorld;

TEST_F(Routines, TimedWaitsCountGameTimeWithoutDrift) {
    int count = 0;
    addProbe("a").start(countEverySecond(count));
    // A second is first passed at frame 15, at 1.05. If each wait began anew from that late frame,
    // only about 95 would fit into 100.1 seconds.
    rig.frameLength = 0.07f;  // never lands on a whole second
    rig.wait(100.1f);
    EXPECT_EQ(count, 100);

    world.time.scale = 0.0f;
    rig.wait(5.0f);
    EXPECT_EQ(count, 100);
}

TEST_F(Routines, FrameAndConditionWaitsRunWhileTimeStands) {
    world.time.scale = 0.0f;
    int stage = 0;
    bool open = false;
    // A coroutine made from a lambda reads its captures from the lambda object, so this one is
    // kept in a named variable until the routine is done.
    const auto routine = [&]() -> Routine {
        co_await Until{[] { return true; }};
        stage = 1;
        co_await NextFrame{};
        stage = 2;
        co_await Until{[&] { return open; }};
        stage = 3;
    };
    Probe& probe = addProbe("a");
    probe.start(routine());
    probe.callAfter("Later", 0.0f);
    // start() runs the routine at once up to its first real wait, and a condition that is already
    // true is no wait. callAfter() is different: even with a delay of 0 it isn't called before a
    // step.
    EXPECT_EQ(stage, 1);
    EXPECT_THAT(story, IsEmpty());
    rig.step(3);
    EXPECT_EQ(stage, 2);
    EXPECT_THAT(story, Contains("a called Later"));
    open = true;
    rig.step();
    EXPECT_EQ(stage, 3);
}

TEST_F(Routines, EndByHandleByNameAndWithTheirObject) {
    int stopped = 0;
    int running = 0;
    Probe& probe = addProbe("a");
    Probe& hidden = addProbe("hidden");
    Probe& destroyed = addProbe("destroyed");
    const RoutineHandle handle = probe.start(countEverySecond(stopped));
    // Two routines of one component may share a name, and stopping by that name ends both. The
    // "Twin" of the other object runs on.
    probe.start("Twin", countEverySecond(stopped));
    probe.start("Twin", countEverySecond(stopped));
    probe.start("Other", countEverySecond(running));
    addProbe("b").start("Twin", countEverySecond(running));
    hidden.start(countEverySecond(stopped));
    destroyed.start(countEverySecond(stopped));
    rig.step();

    probe.stop(handle);
    probe.stop("Twin");
    // Hiding ends the routines for good; showing the object again in the same frame doesn't bring
    // them back.
    hidden.object().hide();
    hidden.object().show();
    destroyed.object().destroy();
    rig.wait(1.5f);
    EXPECT_EQ(stopped, 0);
    // In 1.5 seconds each of the two survivors, "Other" and b's "Twin", counts once.
    EXPECT_EQ(running, 2);
}

TEST_F(Routines, OneThatStopsItselfEndsAtItsNextWait) {
    Probe& probe = addProbe("a");
    int stage = 0;
    const auto routine = [&]() -> Routine {
        co_await NextFrame{};
        // Code after the stop still runs up to the next co_await, so stage becomes 1 but never 2.
        probe.stop("Self");
        stage = 1;
        co_await NextFrame{};
        stage = 2;
    };
    probe.start("Self", routine());
    rig.step(5);
    EXPECT_EQ(stage, 1);
}

}  // namespace
}  // namespace kalvire
