/*
 * Plays levels of the live game through its buttons, from the press that starts them to the
 * result, and checks menus, stars, sounds and stored values. Helpers of the fixture start a level,
 * hit a given number of cubes and wait for the result. heard() hands over the sounds since its
 * last call, so a bare call to it marks the point from which a test listens. Preference keys and
 * currentLevel count levels from 0, the texts on screen from 1.
 */
#include "art/palette.h"
#include "art/sounds.h"
#include "endless/endless_mode.h"
#include "engine/ui/image.h"
#include "live_test.h"
#include "progress/data_controller.h"

namespace kalvire {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class LevelFlow : public LiveTest {
protected:
    int litStars() const {
        return gui().endMenuStar1->isActive() + gui().endMenuStar2->isActive() +
               gui().endMenuStar3->isActive();
    }

    // Counts by colour, since a star that was not earned may be visible too. The number starts at
    // 1, and parts without an Image are passed over before their look is read.
    int starsInList(int number) const {
        int stars = 0;
        forEachObject(*gui().dataCont->buttonGameObject[number - 1], [&](const Object& part) {
            const auto* image = part.get<Image>();
            stars += part.isActive() && image && image->look.colour == palette::kGold;
        });
        return stars;
    }

    void leaveThrough(std::string_view button) {
        press("Pause");
        press(button);
    }
};

TEST_F(LevelFlow, CubesComeTwoSecondsOfPlayAfterThePress) {
    press("Play");
    EXPECT_TRUE(shows("Level 1"));
    wait(1.5f);
    press("Pause");
    wait(10.0f);
    press("Resume");
    // Before the pause 1.5 seconds had passed, so this makes 1.9; the ten paused seconds must not
    // count towards the two.
    wait(0.4f);
    EXPECT_THAT(all<Cube>(), IsEmpty());
    wait(0.1f);
    EXPECT_THAT(all<Cube>(), SizeIs(14));

    wait(3.5f);
    leaveThrough("Menu");
    wait(10.0f);
    // Played time is 1.5 + 0.4 + 0.1 + 3.5 = 5.5 seconds, against 20 spent in the pause and the
    // menu.
    EXPECT_NEAR(CloudVariables::timePlayed(), 5.5, 0.5) << "neither the pause nor the menu counts";
    EXPECT_EQ(stored("timePlayed", "cloud"), CloudVariables::timePlayed());
}

// Winning and stars are separate: 12 hits of 20 earn a star and still lead to the FailMenu.
struct Outcome {
    int hitsOf20;
    bool won;
    int stars;
};

class Outcomes : public LevelFlow, public testing::WithParamInterface<Outcome> {};

TEST_P(Outcomes, ShowAndStoreWhatTheRatioEarns) {
    const auto [hits, won, stars] = GetParam();
    // Four cubes in a row, five times over, make the 20 that the outcomes are counted in.
    startLayout("..1111.x5");
    finishWithHits(hits);
    wait(0.9f);
    EXPECT_FALSE(showsResult());
    wait(0.2f);
    EXPECT_TRUE(active(won ? "WinMenu" : "FailMenu"));
    EXPECT_TRUE(shows("Level 1"));
    EXPECT_EQ(stored(keys::bestStars(0)), stars);
    EXPECT_EQ(stored(keys::bestScore(0)), VariableClass::currentScore);
    EXPECT_EQ(stored(keys::maxScore(0)), VariableClass::currentLevelMaxScore);
    // The next level opens with the first star, not with the win.
    EXPECT_EQ(stored(keys::levelUnlocked(1)), stars > 0);
    EXPECT_GT(audio.loopVolume(sounds::kCount), 0.0f);

    // Drops the sounds so far, so that what is heard next is one sound for each star.
    heard();
    wait(2.1f);
    EXPECT_EQ(litStars(), stars);
    EXPECT_FLOAT_EQ((won ? gui().endScreenWinBar : gui().endScreenLoseBar)->fill, hits / 20.0f);
    EXPECT_THAT(heard(), SizeIs(stars));
    EXPECT_TRUE(shows(std::to_string(VariableClass::currentScore)));
    EXPECT_EQ(audio.loopVolume(sounds::kCount), 0.0f);
}

// The values sit on both sides of the limits: 0.55 earns nothing, 0.6 a star, 0.65 the win, while
// 0.8 and 0.95 bring the second and third star.
INSTANTIATE_TEST_SUITE_P(Thresholds, Outcomes,
                         testing::Values(Outcome{11, false, 0}, Outcome{12, false, 1},
                                         Outcome{13, true, 1}, Outcome{16, true, 2},
                                         Outcome{19, true, 3}),
                         [](const auto& each) {
                             return std::to_string(each.param.hitsOf20) + "of20";
                         });

TEST_F(LevelFlow, ABestOutlastsAWorseAttemptAndTheNextLaunch) {
    startLevel(1);
    finishWithHits(14);
    const int best = VariableClass::currentScore;
    waitUntil([this] { return litStars() == 3; });
    wait(1.0f);
    press("Retry");
    waitForCubes();
    finishWithHits(2);
    waitForResult();
    EXPECT_EQ(litStars(), 0);
    relaunch();
    waitForMenu();

    EXPECT_EQ(stored(keys::bestScore(0)), best);
    EXPECT_TRUE(shows("LEVEL 2"));
    press("Levels tab");
    wait(1.0f);
    EXPECT_EQ(starsInList(1), 3);
    EXPECT_EQ(starsInList(2), 0);
    press("Stats tab");
    wait(1.0f);
    EXPECT_TRUE(shows("1/" + std::to_string(levelCount())));
    EXPECT_TRUE(shows("3/" + std::to_string(3 * levelCount())));
}

TEST_F(LevelFlow, NextAndSkipStartTheFollowingLevelAndLeaveOneLevelObject) {
    startLevel(1);
    finishWithHits(14);
    waitForResult();
    press("Next");
    EXPECT_TRUE(shows("Level 2"));
    // Nobody taps in level 2, so it fails and its result offers Skip.
    waitForResult();

    const Object& retry = *active("Retry");
    press("Skip");
    EXPECT_TRUE(shows("Level Skipped"));
    // Retry lies under the popup now and must not take a finger meant for it.
    EXPECT_FALSE(reaches(retry));
    // Index 2 is level 3, the one that the skip opens.
    EXPECT_EQ(stored(keys::levelUnlocked(2)), 1);
    press("Next");
    waitForCubes();
    EXPECT_TRUE(shows("Level 3"));
    EXPECT_FALSE(active("SkipPopup"));
    EXPECT_THAT(all<LevelScript>(), SizeIs(1));
}

TEST_F(LevelFlow, NothingFollowsTheLastLevel) {
    gui().unlockAllLevels();
    startLayout("...1...", levelCount());
    finishWithHits(1);
    waitForResult();
    EXPECT_TRUE(active("WinMenu"));
    EXPECT_FALSE(active("Next"));

    press("Retry");
    waitForResult();
    EXPECT_FALSE(active("Skip"));
    // No button offers these on the last level, so they are called directly. Each has to leave the
    // level as it is, with nothing covering the result.
    for (const auto operation : {&GuiManager::LoadNextLevel, &GuiManager::SkipNextLevel,
                                 &GuiManager::SkipAdButton, &GuiManager::SkipNextLevelSuccess}) {
        (gui().*operation)();
        wait(3.0f);
        EXPECT_EQ(VariableClass::currentLevel, levelCount() - 1);
        EXPECT_TRUE(reaches(*active("Retry")));
    }
}

TEST_F(LevelFlow, AResultIgnoresAFingerThatIsStillTapping) {
    startLevel(1);
    waitForResult();
    // Four taps, 0.13 seconds apart, cover about the first half second of the result.
    for (int i = 0; i < 4; ++i) {
        wait(0.13f);
        tap(*active("Retry"));
    }
    EXPECT_TRUE(showsResult());
}

TEST_F(LevelFlow, RetryClearsTheFieldSilentlyAndCountsNothing) {
    startLevel(1);
    const Object& cube = nextCube();
    waitUntil([&] { return cube.position.y < 0.6f; });
    heard();
    leaveThrough("Retry");
    wait(1.0f);
    leaveThrough("Retry");
    // The first retry's two seconds would run out within this wait. Cubes here, or 28 instead of
    // 14 a second later, would mean that its start had outlived the second retry.
    wait(1.5f);
    EXPECT_THAT(all<Cube>(), IsEmpty());
    wait(1.0f);

    EXPECT_THAT(all<Cube>(), SizeIs(14));
    EXPECT_THAT(heard(), testing::Each("click"));
    EXPECT_EQ(CloudVariables::blocksMissedScore(), 0);
}

class Leaving : public LevelFlow, public testing::WithParamInterface<const char*> {};

// The score is stored when the level ends, not when the result appears about a second later. The
// five seconds give a result that was not called off time to show up.
TEST_P(Leaving, BeforeTheResultKeepsTheWinAndShowsNoResult) {
    startLevel(1);
    finishWithHits(14);
    const int score = VariableClass::currentScore;
    leaveThrough(GetParam());
    wait(5.0f);

    EXPECT_FALSE(showsResult());
    EXPECT_EQ(stored(keys::bestScore(0)), score);
    EXPECT_EQ(stored(keys::bestStars(0)), 3);
    EXPECT_EQ(VariableClass::currentLevel, 0);
}

TEST_P(Leaving, DuringTheCountUpTakesNoStarsOrSoundAlong) {
    startLevel(1);
    finishWithHits(14);
    waitForResult();
    press(GetParam());
    heard();
    // Checked frame by frame, because a star or sound left over from the count-up could come and
    // go between two looks.
    for (int frame = 0; frame < 110; ++frame, step()) {
        ASSERT_EQ(litStars(), 0);
        ASSERT_EQ(audio.loopVolume(sounds::kCount), 0.0f);
    }
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(VariableClass::currentLerpScore, VariableClass::currentScore);
}

INSTANTIATE_TEST_SUITE_P(Through, Leaving, testing::Values("Retry", "Menu"));

// Both starts are broken off before their cubes come. Anything left of them would show as an
// EndlessMode, a second LevelScript or extra cubes.
TEST_F(LevelFlow, AnAbandonedEndlessStartLeavesNothingBehind) {
    press("Endless");
    leaveThrough("Menu");
    press("Play");
    leaveThrough("Retry");
    wait(3.0f);

    EXPECT_TRUE(shows("Level 1"));
    EXPECT_THAT(all<LevelScript>(), SizeIs(1));
    EXPECT_THAT(all<EndlessMode>(), IsEmpty());
    EXPECT_THAT(all<Cube>(), SizeIs(14));
}

TEST(FrameRate, DoesNotChangeHowALevelEnds) {
    const auto secondsToTheEnd = [](float framesPerSecond) {
        LiveGame game;
        // Set before the level is pressed, so that the whole run has this frame rate. Nobody taps,
        // so all 66 cubes are missed.
        game.frameLength = 1.0f / framesPerSecond;
        game.pressLevel(90);
        const double pressed = game.world().time.now;
        game.waitUntil([] { return VariableClass::finishedLevel; });
        EXPECT_EQ(VariableClass::currentMissed, 66);
        return game.world().time.since(pressed);
    };
    // Given a list, std::minmax returns copies; its two-argument form would return references to
    // temporaries that are gone after this statement.
    const auto [least, most] =
        std::minmax({secondsToTheEnd(30.0f), secondsToTheEnd(60.0f), secondsToTheEnd(144.0f)});
    EXPECT_LT(most - least, 0.1f);
}

}  // namespace
}  // namespace kalvire
