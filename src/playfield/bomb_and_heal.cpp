/*
 * Turns the taps, contacts and blasts of the older cubes into `RestartClass` counts and player
 * health. A tap or a fall counts first and then destroys the cube, and `hasEnded` keeps a doomed
 * cube from counting again. A bomb's blast destroys its neighbours directly, past `TakeHit`, so
 * their hit points don't matter and their scores aren't added.
 */
#include "playfield/bomb_and_heal.h"

#include "engine/world.h"
#include "legacy/ui_manager.h"
#include "playfield/game_flow.h"
#include "state/restart_class.h"

namespace kalvire {

void OlderCube::onCreate() {
    UiMan = world().find<UiManager>();
    beginFall(RestartClass::devMode, RestartClass::dragRate);
    // Needs the `GameFlow` that `beginFall` has just found.
    killScore = scoreIn(*gameFlowTimer);
    RestartClass::currentLevelMaxHits += 1;
    RestartClass::currentLevelMaxScore += killScore;
}

void OlderCube::TakeHit() {
    if (!UiMan || UiMan->pauseGame || hasEnded()) return;
    // Comes before the health check, so that the killing tap also arms a bomb that a contact had
    // defused.
    onTapped();
    if (cubeHealth > 1) {
        cubeHealth -= 1;
        return;
    }
    onKilled();
    RestartClass::currentScore += killScore;
    RestartClass::currentHits += 1;
    object().destroy();
}

void OlderCube::onContact(Object& /*other*/) {
    if (hasEnded() || !touchesDeathZone()) return;
    gameFlowTimer->playerHealth -= 1;
    RestartClass::currentMissed += 1;
    object().destroy();
}

int cubeController_Bomb::scoreIn(const GameFlow& flow) const {
    return flow.cubeSpawnBombScore;
}

void cubeController_Bomb::onContact(Object& other) {
    // Defused before the base class may destroy it, so a bomb lost in the death zone bursts
    // without a blast.
    toBlow = false;
    OlderCube::onContact(other);
}

void cubeController_Bomb::onDoom() {
    // It is drawn a frame behind its body. From there, a blast's reach would vary with frame rate.
    if (rb) object().position = rb->position();
}

void cubeController_Bomb::onDestroy() {
    if (RestartClass::changingLevel) return;
    const Object& burst = world().create(deathEffect, object().position);
    if (!toBlow) return;
    world().create(bombEffect, object().position, burst.rotation);
    blast();
}

void cubeController_Bomb::blast() const {
    for (Object* other : world().physics.overlapSphere(bomb->worldPosition(), radius)) {
        const Cube* cube = other->get<Cube>();
        // Passes over this bomb, already doomed, and cubes that another blast has taken.
        if (!cube || cube->hasEnded()) continue;
        const bool heals = other->get<cubeController_HP>() != nullptr;
        (heals ? RestartClass::currentMissed : RestartClass::currentHits) += 1;
        other->destroy();
    }
}

int cubeController_HP::scoreIn(const GameFlow& flow) const {
    return flow.cubeSpawnHPScore;
}

void cubeController_HP::onKilled() {
    createHere(collectEffect);
    gameFlowTimer->playerHealth += 1;
}

void cubeController_HP::onContact(Object& other) {
    createHere(deathEffect);
    OlderCube::onContact(other);
}

void cubeController_HP::onDestroy() {
    if (!RestartClass::changingLevel) createHere(deathEffect);
}

}  // namespace kalvire
