// One button of the older level scene's list.
#pragma once

#include "engine/atlas.h"
#include "engine/object.h"

namespace kalvire {

class DataController;
class Label;
class LevelManager;

class LevelSelectButton : public Component {
public:
    int LevelNumber = 0;  ///< counted from 0
    Ref<Label> LevelText;
    int unlocked = 0;       ///< 1 once the level can be played
    Ref<Object> StarCount;  ///< its image shows one of the sprites below
    Ref<LevelManager> LevelMAN;
    Sprite starsLocked{}, stars0{}, stars1{}, stars2{}, stars3{};

    /// The button's press: hands the level to the `LevelManager`.
    void loadLevel();
    void ChangeStarCount();
    void Unlock() { unlocked = 1; }
    void Lock() { unlocked = 0; }

    void onCreate() override;
    void onFrame() override;

private:
    Ref<DataController> dataCont;
};

}  // namespace kalvire
