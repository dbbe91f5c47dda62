/*
 * Queues finger events by hand, steps a frame, and then reads which touches the world reports and
 * how often a button was pressed. The fixture has one button that counts its presses, and a spot
 * on the open field 200 units away from it. Events are handled in the step after them, so each
 * test queues first and checks afterwards.
 */
#include "engine/empty_world.h"
#include "scenes/widgets.h"

namespace kalvire {
namespace {

using Kind = FingerEvent::Kind;

class Fingers : public EmptyWorld {
protected:
    Fingers() { rig.step(); }

    int touchesThatBegan() const {
        const auto touches = world.input.touches();
        return static_cast<int>(
            std::count_if(touches.begin(), touches.end(),
                          [](const Touch& touch) { return touch.phase == Touch::Phase::Began; }));
    }

    static constexpr Vec2 kOnButton{0.0f, 0.0f};
    static constexpr Vec2 kOnField{0.0f, 200.0f};
    int presses = 0;
    Object& button =
        addButton(world.root(), "Button", {}, centred(0, 0, 100, 100), [this] { ++presses; });
};

TEST_F(Fingers, TapsThatPileUpInASlowFrameAllArriveOneByOne) {
    for (int id = 0; id < 3; ++id) {
        rig.finger(Kind::Down, kOnField, id);
        rig.finger(Kind::Up, kOnField, id);
    }
    // Three short taps wait in the queue, but each frame hands out one. None is lost or merged,
    // and the fourth frame has nothing left.
    for (const int expected : {1, 1, 1, 0}) {
        rig.step();
        EXPECT_EQ(touchesThatBegan(), expected);
        EXPECT_EQ(std::ssize(world.input.touches()), expected);
    }
}

TEST_F(Fingers, ATouchStaysWithWhatItBeganOn) {
    rig.finger(Kind::Down, kOnButton, 0);
    rig.finger(Kind::Down, kOnField, 1);
    rig.step();
    // Two fingers are down, but the one on the button belongs to the button and isn't reported as
    // a touch.
    EXPECT_EQ(world.input.touches().size(), 1U);
    EXPECT_LT(button.box->opacity, 1.0f) << "a button answers at once";

    // The fingers have changed places: the one from the button lifts on the field, the other on
    // the button. Neither makes a press.
    rig.finger(Kind::Up, kOnField, 0);
    rig.finger(Kind::Up, kOnButton, 1);
    rig.step();
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(world.input.touches().empty());

    rig.tap(kOnButton);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(touchesThatBegan(), 0);
}

TEST_F(Fingers, CancelledOrCoveredFingersPressNothing) {
    rig.finger(Kind::Down, kOnButton, 0);
    rig.finger(Kind::Down, kOnField, 1);
    rig.step();
    world.input.cancelFingers();
    rig.step();
    EXPECT_TRUE(world.input.touches().empty());

    rig.finger(Kind::Down, kOnButton);
    rig.step();
    // The popup comes up between the finger's going down and its lifting, so the lift no longer
    // reaches the button.
    addPopup(world.root(), "Popup", 100, Entrance::Asked).backing.show();
    rig.finger(Kind::Up, kOnButton);
    rig.step();
    EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace kalvire
