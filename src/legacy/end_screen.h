// How the first prototype ends: a contact loads the end scene, which follows it in build order.
#pragma once

#include "engine/object.h"

namespace kalvire {

class Label;
class UiManager;

/// The controller of the end scene.
class EndScreen : public Component {
public:
    Ref<UiManager> UiMan;
    int finalScore = 0;
    Ref<Label> GameOverScoreCount;
    Ref<Label> highScore;
    Ref<Label> highScoreText;  ///< the caption of `highScore`

    /// Back to the scene before this one.
    void PlayGame();
    void QuitGame();

    void onCreate() override;
};

/// Ends the game as soon as anything touches its object.
class EndgameScript : public Component {
public:
    Ref<EndScreen> endScreenVar;

    void onContact(Object& other) override;
};

}  // namespace kalvire
