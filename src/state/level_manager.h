// Holds a scene's level templates, and the older front end's hand-over of the chosen level.
#pragma once

#include <vector>

#include "engine/object.h"

namespace kalvire {

class LevelManager : public Component {
public:
    Ref<Object> currentLevel;
    bool activateLevel = false;  ///< a level has been chosen and waits for its tap
    int ActiveLevelNumber = 0;
    std::vector<Template> Levels;  ///< in play order
    Template endlessLevel;

    void ActivateLevel() { activateLevel = true; }

    void onCreate() override { activateLevel = false; }
};

}  // namespace kalvire
