// One button of the main menu's level list. Its object's `Animator` shows the level's best stars.
#pragma once

#include "engine/animation.h"
#include "engine/object.h"

namespace kalvire {

class DataController;
class GuiManager;
class Label;

class LevelSelectButtonNew : public Component {
public:
    int LevelNumber = 0;  ///< counted from 0
    Ref<Label> LevelText;
    int unlocked = 0;  ///< 1 once the level can be played
    Ref<GuiManager> guiMan;
    Ref<DataController> dataCont;
    Ref<Object> textGameObject;  ///< shown while unlocked
    Ref<Object> lockGameObject;  ///< shown while locked
    Template lockSound;

    /// The button's press.
    void loadLevel();
    void ChangeStarCount();
    void Unlock() { setUnlocked(true); }
    void Lock() { setUnlocked(false); }

    void onCreate() override;
    void onFrame() override;

private:
    void setUnlocked(bool open);

    Ref<Animator> stars_;
};

/// Marks the state in which the level's name is announced. It has nothing to do there.
class LevelStartText : public StateBehaviour {};

}  // namespace kalvire
