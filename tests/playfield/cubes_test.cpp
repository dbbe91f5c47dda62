/*
 * Plays plain and boss cubes in the live game scene: a layout string lays the cubes, then fingers
 * tap them or they fall to the floor. The results are read from the static counters of
 * VariableClass and CloudVariables, and from what is shown, heard or drawn. Conditions are mostly
 * awaited frame by frame, not timed, so the checks run in the frame in which a condition first
 * holds. The final test builds a bare world without menus and hits a cube by a direct call.
 */
#include "art/game_atlas.h"
#include "engine/animation.h"
#include "live_test.h"
#include "playfield/game_flow.h"
#include "playfield/live_cubes.h"
#include "scenes/materials.h"

namespace kalvire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = FingerEvent::Kind;

using Cubes = LiveTest;

TEST_F(Cubes, EachTapShowsAndSoundsAtOnceAndTheLastScoresTheFullPrice) {
    startLayout("...3... -9 ...1...");
    const Ref<Object> cube = nextCube();
    // Called for its effect: it takes away the sounds so far, so that the exact list below holds
    // only those of the three taps.
    heard();

    tap(*cube);
    EXPECT_EQ(cube->get<Model>()->material(), kTwoHits);
    tap(*cube);
    EXPECT_EQ(cube->get<Model>()->material(), kOneHit);
    EXPECT_EQ(VariableClass::currentScore, 0);
    tap(*cube);

    // A Ref turns false once its object is destroyed, where a plain reference would dangle.
    EXPECT_FALSE(cube);
    EXPECT_TRUE(active("burst(Clone)"));
    EXPECT_TRUE(shows(std::to_string(world().find<GameFlow>()->cubeSpawn3Score)));
    EXPECT_THAT(heard(), ElementsAre("hitTwoLeft", "hitOneLeft", "cubeKill"));
    EXPECT_EQ(CloudVariables::hitTaps(), 3);
    EXPECT_EQ(CloudVariables::blocksDestroyedScore(), 1);
    wait(1.0f);
    EXPECT_FALSE(active("burst(Clone)"));
}

TEST_F(Cubes, TwoFingersGiveTwoTapsButACubeEndsOnceAndThreeGiveNone) {
    startLayout("1.2.1..");
    nextCube();
    // The point is taken once, before the tap, because the cube may be gone by the time the
    // fingers are lifted.
    const auto tapWith = [&](int fingers) {
        const Vec2 point = pointOf(all<Cube>().front()->object());
        for (int id = 0; id < fingers; ++id) finger(Kind::Down, point, id);
        step(3);  // held fingers must not tap again
        for (int id = 0; id < fingers; ++id) finger(Kind::Up, point, id);
        step();
    };
    // The first cube needs one tap, so the second finger finds it ended and counts neither as a
    // hit nor as a miss. The next cube needs two and takes both fingers, which makes 1 + 2 = 3
    // taps. Three fingers at once add nothing, so the total stays at 3.
    tapWith(2);
    EXPECT_EQ(VariableClass::currentHits, 1);
    EXPECT_EQ(CloudVariables::hitTaps(), 1);
    tapWith(2);
    EXPECT_EQ(VariableClass::currentHits, 2);
    tapWith(3);
    EXPECT_EQ(CloudVariables::hitTaps(), 3);
    EXPECT_EQ(CloudVariables::missedTaps(), 0);
}

TEST_F(Cubes, BossesAnnounceThemselvesAndTakeSixAndTwelveTaps) {
    startLayout("...S... ...M...");
    // Each pair holds the number of taps and the function that tells whether that boss was ever
    // killed.
    for (const auto& [taps, killed] : {std::pair{6, CloudVariables::killedBoss},
                                       std::pair{12, CloudVariables::killedMegaBoss}}) {
        const Object& boss = nextCube();
        // Starts at 1 and so gives one tap too few, five of six or eleven of twelve, to show that
        // the boss still stands before the last one.
        for (int i = 1; i < taps; ++i) tap(boss);
        EXPECT_FALSE(killed());
        tap(boss);
        EXPECT_TRUE(killed());
    }
    EXPECT_EQ(device.vibrations, 2);
    EXPECT_EQ(VariableClass::endlessSensor, 0);
    EXPECT_EQ(VariableClass::currentScore, VariableClass::currentLevelMaxScore);
}

TEST_F(Cubes, PackedCubesKeepTheirPlacesAndEachIsMissedOnlyAtTheFloor) {
    startLayout("1231231 ...S...x2 ...M... 3333333x2");
    const std::vector<Cube*> cubes = all<Cube>();
    // Refs, because the plain pointers in `cubes` dangle as soon as their cubes reach the floor.
    const std::vector<Ref<Cube>> falling(cubes.begin(), cubes.end());
    std::vector<float> lastSeen(falling.size());
    heard();
    waitUntil([&] {
        for (std::size_t i = 0; i < falling.size(); ++i) {
            // A destroyed cube is skipped, so its entry keeps the height at which it was last
            // seen.
            if (falling[i]) lastSeen[i] = falling[i]->object().position.y;
        }
        return VariableClass::finishedLevel;
    });

    // Every cube, at the bottom of the pack or at the top, must get down to between 0.49 and 0.57
    // before it goes.
    EXPECT_THAT(lastSeen, testing::Each(testing::FloatNear(0.53f, 0.04f)));
    // 7 in the first row, 2 bosses, 1 mega boss and 2 rows of 7: 24 cubes, each missed once.
    EXPECT_EQ(VariableClass::currentMissed, 24);
    EXPECT_EQ(CloudVariables::blocksMissedScore(), 24);
    EXPECT_THAT(heard(), testing::IsSupersetOf({"cubeLost", "bossLost", "megaBossLost"}));
}

TEST_F(Cubes, AMissDoesNotHoldUpTheCubesAboveIt) {
    startLayout("1......x49 1.....1");
    const std::vector<Cube*> cubes = all<Cube>();
    waitUntil([] { return VariableClass::currentMissed == 45; });
    // Cube 49 stands on a column of 49, of which 45 have been missed by now, while cube 50 has
    // nothing below it. Equal heights, compared exactly, show that the misses did not slow the
    // column.
    EXPECT_EQ(cubes[49]->object().position.y, cubes[50]->object().position.y);
}

TEST_F(Cubes, NoTapSlipsThroughASolidBlock) {
    startLayout("3333333x5");
    const Object& corner = nextCube();
    wait(3.5f);
    const Camera camera = world().camera();
    // The steps start at the centre of the corner cube. 24 quarters are 6 units, the centre of the
    // seventh column, and 16 are 4 units, the centre of the fifth row; x = 2 lies on the first
    // seam. The z of 2 quarters puts each point on the front face, half a unit before the centre.
    for (int x = 0; x <= 6 * 4; ++x) {  // quarter steps, so along every seam too
        for (int y = 0; y <= 4 * 4; ++y) {
            const Vec2 point = camera.project(corner.position + Vec3{x, y, 2} * 0.25f);
            ASSERT_EQ(world().physics.castRay(camera.rayThrough(point))->tag, "Block")
                << x << " " << y;
        }
    }
}

TEST_F(Cubes, AtEveryWindowShapeTheFieldIsInViewAndNothingAboveTheSensorCanBeTapped) {
    startLayout("1111111");
    const Object& cube = all<Cube>().back()->object();
    // The cube's lower face is half a unit below its position, so here it is at most 0.06 above
    // the sensor. The next two checks make sure that the sensor has not been reached and that the
    // cube is still above what is drawn.
    waitUntil([&] { return cube.position.y < kSensorHeight + 0.56f; });
    ASSERT_EQ(VariableClass::endlessSensor, 0);
    EXPECT_GT(cube.position.y - 0.5f, world().drawList().ceiling);

    // The world is not stepped in this loop, so the cube keeps its height while the window changes
    // shape.
    for (const Vec2 size : {Vec2{390, 844}, Vec2{360, 640}, Vec2{1920, 600}, Vec2{200, 2000}}) {
        world().resize({.size = size});
        const Camera camera = world().camera();
        const Rect screen = world().screen().area();
        // Opposite corners of the field's front plane, seven lanes wide, from the floor to
        // kViewTop.
        for (const Vec3 corner : {Vec3{-3.5f, 0.0f, 0.5f}, Vec3{3.5f, kViewTop, 0.5f}}) {
            EXPECT_TRUE(screen.contains(camera.project(corner))) << size.x;
        }
        // Tries the whole height of the screen in the cube's column, since each shape projects the
        // cube to another place.
        for (Vec2 point{pointOf(cube).x, screen.min.y}; point.y < screen.max.y; point.y += 1.0f) {
            ASSERT_NE(world().physics.castRay(camera.rayThrough(point))->tag, "Block") << size.x;
        }
    }
}

TEST_F(Cubes, TheFrenzyClimbsWithTheStreakAndEndsOnAnyMiss) {
    startLayout("1111111x10");
    const Animator& glow = *gui().tapFrenzyAnim;
    Player player(*this, 30.0f);
    // Plays until the streak is exactly this long, then returns the stage of the glow in that same
    // frame. The streak must still be able to reach the number, or the wait cannot end as
    // intended.
    const auto stageAt = [&](int streak) {
        player.playUntil([&] { return VariableClass::tapFrenzyCurrent == streak; });
        return glow.state();
    };
    EXPECT_EQ(stageAt(gui().tapFrenzyStage1Threshold - 1), 0);
    EXPECT_EQ(stageAt(gui().tapFrenzyStage1Threshold), 1);
    EXPECT_EQ(stageAt(gui().tapFrenzyStage2Threshold), 2);
    EXPECT_EQ(stageAt(gui().tapFrenzyStage3Threshold), 3);

    // A finger that comes down in the frame of the pause is not stopped by the pause menu.
    finger(Kind::Down, pointOf(nextCube()), 1);
    press("Pause");
    finger(Kind::Up, {}, 1);
    press("Resume");
    // The streak is unchanged, so the finger was neither a hit, which would add to it, nor a miss,
    // which would end it.
    EXPECT_EQ(VariableClass::tapFrenzyCurrent, gui().tapFrenzyStage3Threshold);
    EXPECT_EQ(CloudVariables::missedTaps(), 0);

    tap(Vec2{0.0f, 200.0f});
    EXPECT_EQ(glow.state(), 0);
    EXPECT_EQ(CloudVariables::missedTaps(), 1);
    // Begins a new streak of one. Without it the streak would be 0 already, and the cube lost next
    // would prove nothing.
    stageAt(1);
    waitUntil([] { return VariableClass::currentMissed > 0; });
    EXPECT_EQ(VariableClass::tapFrenzyCurrent, 0);
    // The record outlives both resets.
    EXPECT_EQ(CloudVariables::tapFrenzyHighScore(), gui().tapFrenzyStage3Threshold);
}

TEST(CubesWithoutScreens, AreStillHitAndMissed) {
    const auto build = [](World& world) {
        addNight(world);
        addGameFlow(world);
        addDeathZone(world, true);
    };
    Rig rig({"Test", {{"Field", build}}, gameAtlas(), {}});
    GameFlow& flow = *rig.world().find<GameFlow>();
    // Two cubes, in the outermost lanes: one is hit by hand below, and the other is left to fall
    // to the death zone.
    flow.spawnMethod2(-3, 3, flow.cubeSpawn1, flow.cubeSpawn1, -1);
    rig.step();
    rig.all<Cube>().front()->TakeHit();
    rig.wait(5.0f);

    EXPECT_EQ(VariableClass::currentHits, 1);
    EXPECT_EQ(VariableClass::currentMissed, 1);
    EXPECT_THAT(rig.audio.played, IsEmpty()) << "the sound switch is off until a menu reads it";
}

}  // namespace
}  // namespace kalvire
