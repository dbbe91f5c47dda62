#include "scenes/legacy/legacy_program.h"

#include "art/game_atlas.h"
#include "art/sounds.h"
#include "endless/timer_prototype.h"
#include "engine/world.h"
#include "legacy/ui_manager.h"
#include "progress/preference_keys.h"
#include "scenes/live_scenes.h"
#include "state/restart_class.h"
#include "state/variable_class.h"

namespace kalvire {

namespace {

/// The game's state lives as long as the process, and each scene takes it to be its own. So all
/// that the last scene left is cleared, but for the settings and the level that a reload carries.
void clearLeftovers(World& world) {
    world.time.scale = 1.0f;

    UiManager::ResetLevels();
    RestartClass::changingLevel = false;  // the rain would lose its bursts
    UiManager_Endless::scoreReset();

    // The pattern run's cubes would end a level in the live game's menu.
    VariableClass::currentHits = 0;
    VariableClass::currentMissed = 0;
    VariableClass::currentLevelMaxHits = 0;
    VariableClass::currentLevelMaxScore = 0;
    VariableClass::currentScore = 0;

    VariableClass::changingLevel = false;     // cubes would end in silence
    VariableClass::tapFrenzyCurrent = 0;      // its glow starts from nothing
    VariableClass::currentUnlockedLevel = 0;  // it never falls, but the progress may be reset

    // Only the live game has a switch for the sound effects.
    VariableClass::audioMute = world.preferences.get(keys::kAudio, 1);
}

template <void (*build)(World&)>
void afresh(World& world) {
    clearLeftovers(world);
    build(world);
}

void buildLiveGameScene(World& world) {
    addDeveloperPanel(buildGameScene(world));
}

}  // namespace

Program legacyProgram() {
    return {
        .title = "Kalvire legacy",
        .scenes = {{"OlderMenu", afresh<buildOlderMenuScene>},
                   {"OlderLevels", afresh<buildOlderLevelScene>},
                   {"Game", afresh<buildLiveGameScene>},
                   {"PatternRun", afresh<buildPatternRunScene>},
                   {"Prototype", afresh<buildPrototypeScene>},
                   {"PrototypeEnd", afresh<buildPrototypeEndScene>}},
        .atlas = gameAtlas(),
        .clips = sounds::all(),
        // Its levels and its reset use the game's keys, and must not reach a player's progress.
        .progressFolder = "kalvire-legacy",
    };
}

}  // namespace kalvire
