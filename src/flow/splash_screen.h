// The launch scene: the consent on the first launch, a second of loading screen on later ones.
#pragma once

#include "engine/object.h"
#include "engine/scene_loader.h"

namespace kalvire {

class splashScreen : public Component {
public:
    Ref<Object> policyCanvas;
    Ref<Object> loadingCanvas;
    Ref<Object> loadingParicle;
    Ref<Object> videoPlayer;

    void ClickAccept();
    void ClickPolicy();
    /// Goes on to the next scene at once.
    void NextScene();

    void onCreate() override;

private:
    Routine preloadNextScene();
    Routine releaseAfterASecond();
    void showConsent(bool shown);
    void release();

    SceneRequest asyncOperation;
    bool released_ = false;
};

}  // namespace kalvire
