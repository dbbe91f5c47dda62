// GuiManager: its life cycle, the main menu and the settings.
#include "flow/gui_manager.h"

#include <array>

#include "build_settings.h"
#include "engine/sound_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/content_scroll_snap.h"
#include "flow/level_select_button_new.h"
#include "flow/switches.h"
#include "progress/data_controller.h"
#include "progress/preference_keys.h"
#include "state/level_manager.h"
#include "state/sound_effects.h"

namespace kalvire {

// Runs the main menu and the settings, and drives the rest of the screen from onFrame. onCreate
// builds the level buttons, applies the stored switches and starts the routines; from then on each
// frame refreshes the texts and looks for the end of play. A change of a switch is stored in the
// preferences first, and MuteButtonsUpdate then reads both switches back into VariableClass, from
// which the buttons and the music are set.
void GuiManager::onShow() {
    LoadScoreScreen();
    inGameMenu->hide();
    hideResults();
    pausedMenu->hide();
}

void GuiManager::onCreate() {
    levelManScript = world().find<LevelManager>();
    DevDragUpdateText();
    start("FadeIn", FadeIn());
    FillList();
    MuteButtonsUpdate();
    dataCont->LoadPlayerProgress();
    mainMenu->show();
    VariableClass::buttonSelection = kPlayPage;
    contentScrollSnap->MenuUpdated();
    LoadScoreScreen();
    start("PlayTimer", PlayTimer());
    start(TestCloud());
}

void GuiManager::onFrame() {
    animateCircles();
    scoreDisplay->setText(VariableClass::currentScore);
    // finishedLevel stays set from the moment an end is noticed until ResetLevels clears it, so
    // one attempt leads to one result.
    if (!VariableClass::finishedLevel) testForEnd();
    UpdateDevMenu();
    UpdatePlayButton();
    LoadScoreScreen();
}

Routine GuiManager::FadeIn() {
    fadeIn->object().show();
    // The comparison is exact: an alpha that came to rest at 0.01 would leave the image shown.
    co_await Until{[this] { return fadeIn->alpha() == 0.0f; }};
    fadeIn->object().hide();
}

void GuiManager::FillList() {
    for (int level = 0; level < dataCont->lvlCount; ++level) {
        Object& entry = world().createIn(*Spacer, levelButton);
        auto& button = *entry.get<LevelSelectButtonNew>();
        // The label counts from 1 and LevelNumber from 0: the button that reads 1 starts level 0.
        button.LevelText->setText(level + 1);
        button.unlocked = 0;
        button.LevelNumber = level;
        dataCont->buttonGameObject[level] = entry;
    }
}

void GuiManager::MuteButtonsUpdate() {
    // Whatever the name suggests, 1 means that the music is heard. A preference that does not
    // exist yet starts as 1.
    VariableClass::musicMute = world().preferences.getOrCreate(keys::kMusic, 1);
    VariableClass::audioMute = world().preferences.getOrCreate(keys::kAudio, 1);
    UpdateMuteButtonMusic();
    UpdateMuteButtonAudio();
    SetMusic();
}

void GuiManager::UpdateMuteButtonMusic() {
    showSwitch(VariableClass::musicMute, *muteMusicButtonON, *muteMusicButtonOFF);
    showSwitch(VariableClass::musicMute, *pauseMuteMusicButtonON, *pauseMuteMusicButtonOFF);
}

void GuiManager::UpdateMuteButtonAudio() {
    showSwitch(VariableClass::audioMute, *muteButtonON, *muteButtonOFF);
    showSwitch(VariableClass::audioMute, *pauseMuteButtonON, *pauseMuteButtonOFF);
}

void GuiManager::SetMusic() {
    followSwitch(VariableClass::musicMute, backgroundMusic->object());
    followSwitch(VariableClass::musicMute, menuBackgroundMusic->object());
}

void GuiManager::SwitchMuteMusic(int i) {
    world().preferences.set(keys::kMusic, i);
    MuteButtonsUpdate();
    buttonNoise();
}

void GuiManager::SwitchMuteAudio(int i) {
    world().preferences.set(keys::kAudio, i);
    MuteButtonsUpdate();
    buttonNoise();  // after the change, so that only switching on is heard
}

void GuiManager::buttonNoise() {
    playEffect(world(), clickSound);
}

void GuiManager::ButtonMenuLinks(int buttonNum) {
    // Compared before the assignment below, so a tap on the page already shown makes no sound.
    if (buttonNum != VariableClass::buttonSelection) buttonNoise();
    VariableClass::buttonSelection = buttonNum;
    contentScrollSnap->MenuUpdated();
}

void GuiManager::OutsideLinks(int buttonNum) {
    constexpr std::array kLinks{settings::kPhotosLink, settings::kSocialLink, settings::kStoreLink,
                                settings::kWebSiteLink};
    // Links are counted from 1, so 4 reads entry 3. With 0 or 5 nothing is heard or opened.
    if (buttonNum < 1 || buttonNum > std::ssize(kLinks)) return;
    buttonNoise();
    world().device.openAddress(kLinks[buttonNum - 1]);
}

void GuiManager::GetCurrentLevel() {
    const DataController& progress = *dataCont;
    // Ends on the highest unlocked level, passing over gaps: from 2, with 3 and 5 unlocked, it
    // arrives at 5. It never goes back down.
    for (int level = VariableClass::currentUnlockedLevel; level < progress.lvlCount; ++level) {
        if (progress.levelUnlocked[level]) VariableClass::currentUnlockedLevel = level;
    }
}

void GuiManager::UpdatePlayButton() {
    GetCurrentLevel();
    playButtonText->setText("LEVEL " + std::to_string(VariableClass::currentUnlockedLevel + 1));
}

void GuiManager::DevDragUpdateText() {
    VariableClass::dragRate = devDragRate;
}

void GuiManager::DevDragIncrease() {
    devDragRate += 1;
    DevDragUpdateText();
}

void GuiManager::DevDragReduce() {
    devDragRate -= 1;
    DevDragUpdateText();
}

void GuiManager::unlockAllLevels() {
    for (int level = 0; level < dataCont->lvlCount; ++level) dataCont->UnlockLevel(level);
}

}  // namespace kalvire
