/*
 * Runs a falling-cube game from one countdown. Cubes and bosses are created through `drop`, which
 * sets `timerLeft` again, and until that runs out nothing else is created. The score side asks for
 * bosses by setting flags, which the frame step acts on once the countdown is over. Each cube has
 * a countdown of its own, before which contacts do not matter to it.
 */
#include "endless/timer_prototype.h"

#include "engine/ui/label.h"
#include "engine/world.h"
#include "legacy/ui_manager.h"
#include "playfield/lanes.h"

namespace kalvire {

namespace {

constexpr int kBossEvery = 100;  // points
// Has to be a multiple of `kBossEvery`, since `onFrame` turns other scores away before it compares
// with this.
constexpr int kMegaBossScore = 1000;
constexpr float kFallDrag = 4.0f;

}  // namespace

void GameFlow_endless::onCreate() {
    // The equal pair counts as a cube already dropped in that lane, so the first real one takes
    // another.
    randomGenerator = randomGenerator2 = randomLane(world().random);
    uiMan = world().find<UiManager>();
    spawnBlock = true;
}

void GameFlow_endless::onFrame() {
    timerLeft -= world().time.delta;
    if (timerLeft <= 0.0f && spawnBlock) tryOrdinaryCube();
    // The timer is tested first, so a request made during the countdown stays set until it ends. A
    // boss created here sets the timer again, which holds back the mega boss below to a later
    // frame.
    if (timerLeft <= 0.0f && std::exchange(bossActivateVar, false)) bossActivate2();
    if (timerLeft <= 0.0f && megaBossActivate) drop(MEGAcubeSpawnBoss, 0, timerInput + 1.0f);
}

void GameFlow_endless::tryOrdinaryCube() {
    randomGenerator = randomLane(world().random);
    if (randomGenerator == randomGenerator2) {
        randomGenerator = randomLane(world().random);
        return;  // the next frame tries again
    }
    randomGenerator2 = randomGenerator;
    drop(cubeSpawn, randomGenerator, timerInput);
}

void GameFlow_endless::bossActivate() {
    bossActivateVar = true;
    spawnBlock = false;
}

void GameFlow_endless::MEGAbossActivate() {
    megaBossActivate = true;
    spawnBlock = false;
}

void GameFlow_endless::bossActivate2() {
    drop(cubeSpawnBoss, 0, timerInput + 2.0f);
    // Ordinary cubes have first call on the timer, and would crowd out the mega bosses.
    spawnBlock = !megaBossActivate;
}

void GameFlow_endless::drop(const Template& kind, int lane, float secondsToNext) {
    world().create(kind, {lane, heightDrop, 0});
    timerLeft = secondsToNext;
}

void UiManager_Endless::onCreate() {
    gameflowScript = world().find<GameFlow_endless>();
}

void UiManager_Endless::onFrame() {
    scorecount2 = scoreCount;
    if (scoreCount <= 0 || scoreCount > kMegaBossScore || scoreCount % kBossEvery != 0) return;
    if (scoreCount == kMegaBossScore) {
        gameflowScript->MEGAbossActivate();
    } else {
        gameflowScript->bossActivate();
    }
    scoreCount += 1;  // so that the same score does not ask again
}

void UiManager_Endless::addScore(int points) {
    scoreCount += points;
    scoreText->setText("Score: " + std::to_string(scoreCount));
}

void cubeController_Endless::onCreate() {
    canClick = true;
    rigidSettings = rb = object().get<Body>();
    runCode = true;
    // Read before `setDrag` overwrites it. A drag of 0.5 gives 1.5 seconds, and a drag of 3 gives
    // 3.
    cubeTimer = rb->drag() < 1.0f ? rb->drag() + 1.0f : rb->drag();
    rb->setDrag(kFallDrag);
}

void cubeController_Endless::onFrame() {
    if (!runCode) return;
    cubeTimer -= world().time.delta;
    if (cubeTimer > 0.0f) return;
    runCode = false;
    canClick = true;
}

void cubeController_Endless::onPress() {
    if (canClick) object().destroy();
}

void cubeController_Endless::onContact(Object& /*other*/) {
    if (runCode) return;
    // This lasts, because `onFrame` returns early once `runCode` is off and no longer sets
    // `canClick`.
    canClick = false;
    rb->setKinematic(false);
}

}  // namespace kalvire
