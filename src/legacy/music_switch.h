// The music switch, which the older menu and the older level scene both have.
#pragma once

#include "engine/object.h"

namespace kalvire {

class SoundSource;

class MusicSwitch : public Component {
public:
    Ref<Object> muteButtonON;   ///< shown while the music is on
    Ref<Object> muteButtonOFF;  ///< shown while it is off
    Ref<SoundSource> backgroundMusic;

    /// 1 is on, 0 is off.
    void SwitchMute(int i);
    void SetMusic();
    void UpdateMuteButtons();

protected:
    /// Follows the stored setting, which is on at first.
    void restoreMusic();
};

}  // namespace kalvire
