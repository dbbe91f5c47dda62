// The commands that look at the levels and at the endless run.
#include <cstdio>
#include <optional>

#include "commands.h"
#include "playfield/game_flow.h"
#include "progress/stars.h"
#include "rig/live_game.h"
#include "rig/player.h"
#include "scenes/level_templates.h"
#include "state/level_manager.h"
#include "state/variable_class.h"

namespace kalvire::playtest {

namespace {

// Taps a second, in the first level and from `kFirstFastLevel` on.
constexpr float kSlow = 4.0f;
constexpr float kFast = 7.0f;
/// Not simply the last level, or adding one would change the tuning of all the others.
constexpr int kFirstFastLevel = 100;

// The bounds of the search in tuneLevels. It stops at kMostDrag without playing it, so a result of
// 40 means only that nothing smaller was enough.
constexpr int kLeastDrag = 6;
constexpr int kMostDrag = 40;
constexpr float kLongestLevel = 120.0f;  // seconds
constexpr std::uint32_t kEndlessRuns = 20;
constexpr int kHighestAchievement = 10000;  // points

// playLevel fills this by position, so the order of the fields must match its return statement.
struct Attempt {
    int cubes;
    int fallDrag;
    float rate;
    int stars;
    float seconds;  // from the level's button to its result
};

// Plays one level in a fresh game. With a `fallDrag` the level's template is replaced first;
// without one the level runs as it is, and the result tells the drag it has.
Attempt playLevel(int number, std::optional<int> fallDrag = std::nullopt) {
    const auto practice = static_cast<float>(std::min(number, kFirstFastLevel) - 1);
    // Level 1 is played at 4 taps a second, level 50 at 4 + 3 * 49 / 99 = 5.48, and level 100 and
    // all later ones at 7.
    const float rate = kSlow + (kFast - kSlow) * practice / (kFirstFastLevel - 1);
    LiveGame game;
    if (fallDrag) {
        // Must come before the level's button is pressed, as the level is created from this entry.
        game.world().find<LevelManager>()->Levels[number - 1] = levelWithDrag(number, *fallDrag);
    }
    game.pressLevel(number);
    const double pressed = game.world().time.now;
    Player(game, rate).playUntil([&] { return game.showsResult(); });
    return {VariableClass::currentLevelMaxHits, game.world().find<GameFlow>()->dragRate, rate,
            VariableClass::finishedStarCount, game.world().time.since(pressed)};
}

}  // namespace

int printLayout(int number) {
    LiveGame game;
    game.world().create(game.world().find<LevelManager>()->Levels[number - 1]);
    // A step of no length lets the cubes be created without letting them fall, so the printed
    // places are those of the layout.
    game.world().step(0.0f);
    for (const Cube* cube : game.all<Cube>()) {
        const Object& object = cube->object();
        std::printf("%g %g %s\n", object.position.x, object.position.y, object.name().c_str());
    }
    return 0;
}

int playLevels() {
    int failures = 0;
    std::puts("level,cubes,fall_drag,rate,stars,seconds");
    for (int number = 1; number <= levelCount(); ++number) {
        const Attempt attempt = playLevel(number);
        std::printf("%d,%d,%d,%.2f,%d,%.1f\n", number, attempt.cubes, attempt.fallDrag,
                    attempt.rate, attempt.stars, attempt.seconds);
        // A failure does not end the loop, so one run lists every level that needs work.
        if (attempt.stars < kStarsPerLevel || attempt.seconds > kLongestLevel) {
            std::fprintf(stderr, "Level %d is too hard or too long\n", number);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

int tuneLevels() {
    int failures = 0;
    std::puts("level,fall_drag,smallest_for_three_stars");
    for (int number = 1; number <= levelCount(); ++number) {
        // Goes up one by one, and each try plays a whole level, so the first drag that earns three
        // stars is the smallest.
        int smallest = kLeastDrag;
        while (smallest < kMostDrag && playLevel(number, smallest).stars < kStarsPerLevel)
            ++smallest;
        // One more play without a given drag, to read the one that the template has now.
        const int present = playLevel(number).fallDrag;
        std::printf("%d,%d,%d\n", number, present, smallest);
        if (present != smallest) {
            std::fprintf(stderr, "Level %d should have the drag %d\n", number, smallest);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

int playEndless() {
    int failures = 0;
    std::puts("seed,rate,score");
    for (const float rate : {kSlow, kFast}) {
        int best = 0;
        for (std::uint32_t seed = 1; seed <= kEndlessRuns; ++seed) {
            LiveGame game(progressWith(1), seed);
            game.startEndless();
            Player player(game, rate);
            player.playUntil([&] { return game.showsOffer(); });
            game.press("Continue");
            // The offer to continue is accepted once, so a score covers both parts of the run.
            player.playUntil([&] { return game.showsResult(); });
            std::printf("%u,%g,%d\n", seed, rate, VariableClass::currentScore);
            best = std::max(best, VariableClass::currentScore);
        }
        // Fails in either direction: when the slow player's best reaches 10000 and when the fast
        // player's best does not. The exact comparison of floats works because `rate` is a copy of
        // one of the two constants.
        if ((best >= kHighestAchievement) != (rate == kFast)) {
            std::fprintf(stderr, "A best of %d at %g taps a second: retune the scores\n", best,
                         rate);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace kalvire::playtest
