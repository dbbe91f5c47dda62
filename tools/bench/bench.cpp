// kalvire-bench: how long the busiest parts of the real game scene take.
#include <benchmark/benchmark.h>

#include "levels/level_script.h"
#include "playfield/game_flow.h"
#include "playfield/lanes.h"
#include "rig/live_game.h"
#include "state/level_manager.h"

namespace kalvire {
namespace {

constexpr int kBusiestLevel = 50;
/// Cubes are laid anew after this many frames: they are all there, and none has reached the floor.
constexpr int kFramesPerFall = 400;

/// Leaves the game in play, with floor and sensor, but without a cube.
void clearField(LiveGame& game) {
    for (const LevelScript* level : game.all<LevelScript>()) level->object().destroy();
    game.gui().clearGameBlocks();
    game.gui().ResetLevels();
    game.wait(1.0f);
}

void createLevel(World& world) {
    world.create(world.find<LevelManager>()->Levels[kBusiestLevel - 1]);
}

/// Times `frame`, and calls `prepare`, untimed, before each run of so many.
template <class Prepare, class Frame>
void timeRuns(benchmark::State& state, int run, Prepare prepare, Frame frame) {
    while (state.KeepRunningBatch(run)) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        for (int i = 0; i < run; ++i) frame();
    }
}

void PhysicsStep(benchmark::State& state) {
    LiveGame game;
    game.startLevel(1);
    GameFlow& flow = *game.world().find<GameFlow>();
    const auto layBlock = [&] {
        clearField(game);
        for (int cube = 0; cube < state.range(0); ++cube) {
            flow.spawnMethod1(kFirstLane + cube % kLanes, flow.cubeSpawn1, 8 + cube / kLanes);
        }
        game.step();
    };
    timeRuns(state, kFramesPerFall, layBlock, [&] { game.world().physics.step(); });
}
BENCHMARK(PhysicsStep)->Arg(252)->Arg(2520)->Unit(benchmark::kMicrosecond);

void levelFrame(benchmark::State& state) {
    LiveGame game;
    game.startLevel(kBusiestLevel);
    const auto fillTheView = [&] {
        clearField(game);
        createLevel(game.world());
        game.wait(9.0f);
    };
    timeRuns(state, kFramesPerFall, fillTheView, [&] { game.step(); });
}
BENCHMARK(levelFrame)->Name("Frame/level50")->Unit(benchmark::kMicrosecond);

void menuFrame(benchmark::State& state) {
    LiveGame game;
    game.press("Levels tab");
    game.wait(1.0f);
    while (state.KeepRunning()) game.step();
}
BENCHMARK(menuFrame)->Name("Frame/menu")->Unit(benchmark::kMicrosecond);

/// Includes the rest of the frame that runs the creation steps.
void levelCreation(benchmark::State& state) {
    LiveGame game;
    game.startLevel(kBusiestLevel);
    timeRuns(
        state, 1, [&] { clearField(game); },
        [&] {
            createLevel(game.world());
            game.step();
        });
}
BENCHMARK(levelCreation)->Name("CreateLevel/50")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalvire

BENCHMARK_MAIN();
