// GuiManager: the tap frenzy, the streak of taps since the last miss. It carries on between levels.
#include "flow/gui_manager.h"

#include "engine/animation.h"
#include "progress/cloud_variables.h"
#include "state/variable_class.h"

namespace kalvire {

void GuiManager::AddTapFrenzy() {
    const int streak = ++VariableClass::tapFrenzyCurrent;
    CloudVariables::tapFrenzyHighScore(streak);

    if (streak >= tapFrenzyStage3Threshold) {
        tapFrenzyAnim->set("Stage", 3);
    } else if (streak >= tapFrenzyStage2Threshold) {
        tapFrenzyAnim->set("Stage", 2);
    } else if (streak >= tapFrenzyStage1Threshold) {
        tapFrenzyAnim->set("Stage", 1);
    }
}

void GuiManager::EndTapFrenzy() {
    if (std::exchange(VariableClass::tapFrenzyCurrent, 0) != 0) tapFrenzyAnim->set("Stage", 0);
}

}  // namespace kalvire
