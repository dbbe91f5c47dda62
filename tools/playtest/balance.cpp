// The commands that look at the levels and at the endless run.
#include <cstdio>
#include <optional>

#include "commands.h"
#include "levels/level_script.h"
#include "progress/stars.h"
#include "rig/live_game.h"
#include "rig/player.h"
#include "state/level_manager.h"
#include "state/variable_class.h"

namespace kalvire::playtest {

namespace {

// Taps a second, in the first level and in the last.
constexpr float kSlow = 4.0f;
constexpr float kFast = 7.0f;

constexpr int kLeastDrag = 6;
constexpr int kMostDrag = 40;
constexpr float kLongestLevel = 120.0f;  // seconds
constexpr std::uint32_t kEndlessRuns = 20;
constexpr int kHighestAchievement = 10000;  // points

struct Attempt {
    int cubes;
    int fallDrag;
    float rate;
    int stars;
    float seconds;  // from the level's button to its result
};

/// Makes the game scene's template for a level give another drag.
void overrideDrag(World& world, int number, int fallDrag) {
    Template& level = world.find<LevelManager>()->Levels[number - 1];
    level =
        level.variant([fallDrag](Object& copy) { copy.get<LevelScript>()->fallDrag = fallDrag; });
}

Attempt playLevel(int number, std::optional<int> fallDrag = std::nullopt) {
    const float rate = kSlow + (kFast - kSlow) * static_cast<float>(number - 1) / (kLevels - 1);
    LiveGame game;
    if (fallDrag) overrideDrag(game.world(), number, *fallDrag);
    game.pressLevel(number);
    const double pressed = game.world().time.now;
    Player(game, rate).playUntil([&] { return game.showsResult(); });
    return {VariableClass::currentLevelMaxHits, game.all<LevelScript>().front()->fallDrag, rate,
            VariableClass::finishedStarCount, game.world().time.since(pressed)};
}

}  // namespace

int printLayout(int number) {
    LiveGame game;
    game.world().create(game.world().find<LevelManager>()->Levels[number - 1]);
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
    for (int number = 1; number <= kLevels; ++number) {
        const Attempt attempt = playLevel(number);
        std::printf("%d,%d,%d,%.2f,%d,%.1f\n", number, attempt.cubes, attempt.fallDrag,
                    attempt.rate, attempt.stars, attempt.seconds);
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
    for (int number = 1; number <= kLevels; ++number) {
        int smallest = kLeastDrag;
        while (smallest < kMostDrag && playLevel(number, smallest).stars < kStarsPerLevel)
            ++smallest;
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
            player.playUntil([&] { return game.showsResult(); });
            std::printf("%u,%g,%d\n", seed, rate, VariableClass::currentScore);
            best = std::max(best, VariableClass::currentScore);
        }
        if ((best >= kHighestAchievement) != (rate == kFast)) {
            std::fprintf(stderr, "A best of %d at %g taps a second: retune the scores\n", best,
                         rate);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace kalvire::playtest
