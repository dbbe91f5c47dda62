// The controller of the older menu scene.
#pragma once

#include "engine/scene_loader.h"
#include "legacy/music_switch.h"

namespace kalvire {

class Animator;
class Image;
class Label;

class MainMenu : public MusicSwitch {
public:
    int index = 0;  ///< build index of the scene that the fade leads to
    Ref<Image> black;
    Ref<Animator> anim;  ///< its "Fade" turns `black` opaque
    Ref<Label> devButton;

    /// Goes to the scene after this one in build order, at once.
    void PlayButton() { asyncOperationPlay.release(); }
    /// Fades to the scene with this build index.
    void LoadLevel(int level);
    void DevModeSwitch();
    void DevModeUpdate();
    /// The switches stay as they are until the scene is next loaded.
    void resetPlayerPrefs();

    void onCreate() override;

private:
    Routine preloadNextScene();
    Routine Fading();

    SceneRequest asyncOperationPlay;
};

}  // namespace kalvire
