/*
 * Runs endless play as ten stages, each of which creates its whole batch of cubes at once, in rows
 * of rising height. onCreate starts the first stage; onFrame waits until currentLevelMaxHits
 * equals endlessSensor and then moves on, repeating the tenth stage once it is reached. onCall
 * finds a stage by its name and copies its numbers into the members that BlockGen and drawKind
 * read, so it must set them before it generates.
 */
#include "endless/endless_mode.h"

#include <array>

#include "engine/world.h"
#include "playfield/game_flow.h"
#include "playfield/lanes.h"
#include "playfield/tags.h"
#include "state/variable_class.h"

namespace kalvire {

namespace {

struct Stage {
    std::string_view operation;
    int cubes;
    int mostInARow;
    float oneHit, twoHits, threeHits;  // shares of the cubes
    // The chance that a row is left empty.
    float gap;
};

// clang-format off
constexpr std::array kStages{
    Stage{"Stage1",   10, 1,  1.0f, 0.0f, 0.0f,  0.2f},
    Stage{"Stage2",   15, 2,  0.8f, 0.2f, 0.0f,  0.25f},
    Stage{"Stage3",   25, 3,  0.6f, 0.3f, 0.1f,  0.3f},
    Stage{"Stage4",   50, 4,  0.4f, 0.4f, 0.2f,  0.35f},
    Stage{"Stage5",  100, 5,  0.3f, 0.4f, 0.3f,  0.4f},
    Stage{"Stage6",  100, 6,  0.2f, 0.4f, 0.4f,  0.45f},
    Stage{"Stage7",  100, 7,  0.2f, 0.3f, 0.5f,  0.5f},
    Stage{"Stage8",  100, 7,  0.2f, 0.2f, 0.6f,  0.4f},
    Stage{"Stage9",  100, 7,  0.1f, 0.2f, 0.7f,  0.3f},
    Stage{"Stage10", 100, 7,  0.1f, 0.1f, 0.8f,  0.2f},
};
// clang-format on

constexpr int stagesUsed = kStages.size();
constexpr int kStageDrag = 5;
constexpr int kBreather = 3;  // empty rows before each later stage

}  // namespace

void EndlessMode::onCreate() {
    // Saved before the first stage starts, because BlockGen raises heightDrop with each row.
    originalHeightDrop = heightDrop;
    GameF = world().find<GameFlow>();
    GameF->bossHP = bossHP;
    GameF->megaBossHP = megaBossHP;
    cubeSpawn1 = GameF->cubeSpawn1;
    cubeSpawn2 = GameF->cubeSpawn2;
    cubeSpawn3 = GameF->cubeSpawn3;
    GameF->dragRate = fallDrag;
    onCall("Stage1");
}

void EndlessMode::onFrame() {
    if (changingStage || VariableClass::currentLevelMaxHits != VariableClass::endlessSensor) return;
    // The two values may stay equal for several frames. This flag holds off further changes until
    // StageChangeEnd clears it a second later.
    changingStage = true;
    if (currentStage < stagesUsed) currentStage += 1;
    heightDrop = originalHeightDrop + kBreather;
    callAfter("Stage" + std::to_string(currentStage), 0.0f);
    start(StageChangeEnd(1.0f));
}

Routine EndlessMode::StageChangeEnd(float timer) {
    co_await Seconds{timer};
    changingStage = false;
}

void EndlessMode::onCall(std::string_view operation) {
    for (int index = 0; index < stagesUsed; ++index) {
        const Stage& stage = kStages[index];
        if (stage.operation != operation) continue;
        stageThreshold = stage.cubes;
        currentStage = index + 1;
        blocksPerLineMax = stage.mostInARow;
        chanceFor1hp = stage.oneHit;
        chanceFor2hp = stage.twoHits;
        chanceFor3hp = stage.threeHits;
        chanceForGap = stage.gap;
        fallDrag = kStageDrag;
        GameF->dragRate = kStageDrag;
        BlockGen();
    }
}

void EndlessMode::BlockGen() {
    Random& random = world().random;
    for (int created = 0; created < stageThreshold; ++heightDrop) {
        const int count =
            1 + std::min(random.integer(0, blocksPerLineMax), stageThreshold - created);
        // A skipped row creates nothing, but continue still runs ++heightDrop, so a space one row
        // high is left.
        if (random.real(0.0f, 1.0f) <= chanceForGap) continue;

        FreeLanes lanes;
        for (int i = 0; i < count; ++i, ++created) {
            const Template& kind = drawKind();
            world().create(kind, {lanes.takeAny(random), heightDrop, 0}, kUpright);
        }
    }
}

// One draw is compared with running totals, and three-hit cubes take what remains. In Stage3, with
// shares of 0.6 and 0.3, a draw of 0.75 gives cubeSpawn2 and 0.95 gives cubeSpawn3.
const Template& EndlessMode::drawKind() {
    const float draw = world().random.real(0.0f, 1.0f);
    if (draw <= chanceFor1hp) return cubeSpawn1;
    return draw <= chanceFor1hp + chanceFor2hp ? cubeSpawn2 : cubeSpawn3;
}

void EndlessModePlow::onEnter(Object& other) {
    if (other.tag == tags::kBlockBoss || other.tag == tags::kBlock) other.destroy();
}

}  // namespace kalvire
