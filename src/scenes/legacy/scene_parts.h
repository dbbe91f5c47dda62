// What the scenes of the older front end and the prototypes share.
#pragma once

#include "engine/audio.h"
#include "scenes/field.h"
#include "scenes/widgets.h"

namespace kalvire {

class Animator;
class MusicSwitch;
class SoundSource;

/// The night, the lanes, the light and the glowing floor. Returns the floor.
Object& addLitField(World& world);

/// A button that leaves for the older menu at once.
void addMenuButton(Object& parent, const Spot& spot, std::string_view text = {});

/// A line or two in the middle of the field, which fade away before the first cubes get there.
void addOpeningHint(Object& column, std::string_view text);

/// A loop that plays if the music is on.
SoundSource& addMusicLoop(World& world, const Clip& clip);
void addMusicSwitch(Object& parent, MusicSwitch& music, const Spot& spot);

constexpr float kFadeLength = 0.3f;  // seconds

/// Covers the screen while "Fade" is set, and stops every touch for as long as it can be seen.
struct Fade {
    Image& image;
    Animator& animator;
};
Fade addFade(Object& parent, std::string name, bool closed = false);

/// Opens a scene from the dark. The last thing that a scene adds.
void addFadeIn(World& world);

}  // namespace kalvire
