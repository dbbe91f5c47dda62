/*
 * Carries a live cube from its creation to its end and counts what happens to it. On creation a
 * cube takes its kind's values and adds itself to the level's maxima. After that, taps wear it
 * down to a kill, or contact with the death zone counts it as missed; both ways destroy it, and
 * `onDestroy` adds the sound and the burst. Kinds differ in the virtual methods they override.
 */
#include "playfield/live_cubes.h"

#include "flow/gui_manager.h"
#include "playfield/game_flow.h"
#include "progress/cloud_variables.h"
#include "state/sound_effects.h"

namespace kalvire {

void LiveCube::onCreate() {
    GuiMan = world().find<GuiManager>();
    beginFall(VariableClass::devMode, VariableClass::dragRate);
    // Has to come before the totals, because it sets the `killScore` that is added to the maximum.
    takeValues(*gameFlowTimer);
    VariableClass::currentLevelMaxHits += 1;
    VariableClass::currentLevelMaxScore += killScore;
}

void LiveCube::TakeHit() {
    if (!canClick || VariableClass::paused || hasEnded()) return;
    if (GuiMan) GuiMan->AddTapFrenzy();
    CloudVariables::hitTaps.increment();

    // The last hit point is never subtracted: a cube of three goes to 2, then 1, and the third tap
    // kills it with `cubeHealth` still 1, which then selects the burst.
    if (cubeHealth > 1) {
        cubeHealth -= 1;
        onWounded();
        return;
    }
    VariableClass::currentScore += killScore;
    VariableClass::currentHits += 1;
    CloudVariables::blocksDestroyedScore.increment();
    onKilled();
    object().destroy();
}

void LiveCube::onContact(Object& /*other*/) {
    if (hasEnded() || !touchesDeathZone()) return;
    canClick = false;
    if (GuiMan) GuiMan->EndTapFrenzy();
    gameFlowTimer->playerHealth -= 1;
    VariableClass::currentMissed += 1;
    CloudVariables::blocksMissedScore.increment();
    hitBottom = true;
    object().destroy();
}

void LiveCube::onDestroy() {
    // A level change holds back only the sound; the burst is created either way.
    if (!VariableClass::changingLevel)
        playHere(hitBottom ? cubeLostClickSound : cubeKillClickSound);
    createHere(burst());
}

void LiveCube::onWounded() {
    playHere(cubeClickSound);
}

void LiveCube::playHere(const Template& sound) const {
    playEffect(world(), sound, object().position);
}

void cubeController1::onCreate() {
    LiveCube::onCreate();
    showHealth();
}

void cubeController1::takeValues(const GameFlow& flow) {
    // Runs once, at creation, so the score follows the full hit points and wounds don't lower it.
    const int* score =
        byHealth(cubeHealth, flow.cubeSpawn1Score, flow.cubeSpawn2Score, flow.cubeSpawn3Score);
    killScore = score ? *score : 0;
}

void cubeController1::onWounded() {
    // The hit point is already gone here: the step from 3 to 2 plays `cubeClickSound2`, that from
    // 2 to 1 `cubeClickSound`.
    playHere(cubeHealth == 2 ? cubeClickSound2 : cubeClickSound);
    showHealth();
}

const Template& cubeController1::burst() const {
    const Template* effect = byHealth(cubeHealth, deathEffect, deathEffect2, deathEffect3);
    return effect ? *effect : deathEffect;
}

void cubeController1::showHealth() {
    if (const Material* look = byHealth(cubeHealth, cube1, cube2, cube3)) {
        object().get<Model>()->setMaterial(*look);
    }
}

void bossCubeController::takeValues(const GameFlow& flow) {
    cubeHealth = flow.bossHP;
    killScore = flow.cubeSpawnBossScore;
}

void bossCubeController::onKilled() {
    CloudVariables::killedBoss(true);
}

void MEGAbossCubeController::takeValues(const GameFlow& flow) {
    cubeHealth = flow.megaBossHP;
    killScore = flow.MEGAcubeSpawnScore;
}

void MEGAbossCubeController::onKilled() {
    CloudVariables::killedMegaBoss(true);
}

void missedTaps::onCreate() {
    GuiMan = world().find<GuiManager>();
}

void missedTaps::TakeHit() {
    if (VariableClass::paused) return;
    if (GuiMan) GuiMan->EndTapFrenzy();
    CloudVariables::missedTaps.increment();
}

}  // namespace kalvire
