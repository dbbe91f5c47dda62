/*
 * Sends a press and the set-up down one path: the value is stored, read back into the shared
 * `musicMute`, and then shown by the music object and both buttons.
 */
#include "legacy/music_switch.h"

#include "engine/sound_source.h"
#include "engine/world.h"
#include "flow/switches.h"
#include "progress/preference_keys.h"
#include "state/restart_class.h"

namespace kalvire {

void MusicSwitch::SwitchMute(int i) {
    world().preferences.set(keys::kMusic, i);
    restoreMusic();
}

void MusicSwitch::restoreMusic() {
    // Here 1 means that music plays.
    RestartClass::musicMute = world().preferences.getOrCreate(keys::kMusic, 1);
    SetMusic();
    UpdateMuteButtons();
}

void MusicSwitch::SetMusic() {
    followSwitch(RestartClass::musicMute, backgroundMusic->object());
}

void MusicSwitch::UpdateMuteButtons() {
    showSwitch(RestartClass::musicMute, *muteButtonON, *muteButtonOFF);
}

}  // namespace kalvire
