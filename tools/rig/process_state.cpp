/*
 * Puts the listed static fields back to the values copied at process start, with one list of
 * references that serves both to take the copy and to write it back.
 */
#include "rig/process_state.h"

#include <tuple>

#include "editor/preview_line.h"
#include "endless/timer_prototype.h"
#include "state/restart_class.h"
#include "state/variable_class.h"

namespace kalvire {

namespace {

auto fields() {
    using Live = VariableClass;
    using Older = RestartClass;
    using Preview = PreviewPrefabClass;
    // std::tie keeps references, so assigning to the result changes the fields themselves. A
    // static field left out of this list carries its value into the next launch.
    return std::tie(
        Live::currentLevel, Live::currentUnlockedLevel, Live::changingLevel, Live::finishedLevel,
        Live::currentHits, Live::currentMissed, Live::currentLevelMaxHits,
        Live::currentLevelMaxScore, Live::currentScore, Live::currentLerpScore,
        Live::finishedStarCount, Live::dragRate, Live::musicMute, Live::audioMute, Live::devMode,
        Live::buttonSelection, Live::paused, Live::levelStartTextFin, Live::endlessModeActive,
        Live::endlessModeFinished, Live::endlessSensor, Live::oldEndlessHighScore,
        Live::tapFrenzyCurrent, Live::tapFrenzyHighScore, Live::currentlyPlaying,
        Live::achievementPage, Live::continueUsed, Older::currentLevel, Older::restartLevel,
        Older::changingLevel, Older::finishedLevel, Older::currentHits, Older::currentMissed,
        Older::currentLevelMaxHits, Older::currentLevelMaxScore, Older::currentScore,
        Older::finishedStarCount, Older::dragRate, Older::musicMute, Older::devMode,
        UiManager_Endless::scoreCount, Preview::blockVal1, Preview::blockVal2, Preview::blockVal3,
        Preview::blockVal4, Preview::blockVal5, Preview::blockVal6, Preview::blockVal7);
}

// `auto...` takes values, which turns the references into copies. This runs during static
// initialisation, whose order across source files is not fixed, so the fields need constant
// initial values.
const auto kAtStart = std::apply([](auto... values) { return std::tuple{values...}; }, fields());

}  // namespace

void resetProcessState() {
    fields() = kAtStart;
}

}  // namespace kalvire
