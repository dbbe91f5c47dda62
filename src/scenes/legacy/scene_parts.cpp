/*
 * Builds the pieces that several scenes have in common, from the lit field to the curtains. There
 * are two kinds of curtain: one opens once, by a tween, as a scene starts, and the other follows
 * the "Fade" flag of an animator. Both are drawn by the same function, which ties the blocking of
 * touches to how far the curtain is closed. The callbacks refer to the objects that they change,
 * so those have to live as long as the animation does.
 */
#include "scenes/legacy/scene_parts.h"

#include "engine/animation.h"
#include "engine/sound_source.h"
#include "engine/world.h"
#include "legacy/music_switch.h"
#include "scenes/legacy/legacy_program.h"
#include "state/restart_class.h"

namespace kalvire {

namespace {

using namespace palette;

Image& addCurtain(Object& parent, std::string name) {
    return addBox(parent, std::move(name)).add<Image>(Image::Look{.colour = kNight});
}

// `closed` runs from 0, open, to 1, dark, and may go beyond: 1.5 still draws as fully dark.
void drawCurtain(Image& curtain, float closed) {
    curtain.setAlpha(clamp01(closed));
    curtain.object().box->stopsTouches = closed > 0.0f;
}

}  // namespace

Object& addLitField(World& world) {
    addNight(world);
    addLanes(world);
    addLight(world);
    return addDeathZone(world, /*alive=*/true).object();
}

void addMenuButton(Object& parent, const Spot& spot, std::string_view text) {
    addButton(parent, "Menu", {Icon::Home, text}, spot,
              [&scenes = parent.world().scenes] { scenes.load(kOlderMenuScene); });
}

void addOpeningHint(Object& column, std::string_view text) {
    Object& hint = addLabel(column, text, centred(0, 60, 330, 90),
                            {.size = 21, .colour = kText, .wraps = true})
                       .object();
    // Opacity stays at 1 until t reaches 5/6, about 2.7 seconds in, and falls to 0 over the
    // remaining half second.
    hint.add<Tween>(3.2f, [&hint](float t) { hint.box->opacity = clamp01(6.0f * (1.0f - t)); });
}

SoundSource& addMusicLoop(World& world, const Clip& clip) {
    Object& music = world.addObject("MusicLoop");
    // A value of 1 means that music is on, whatever the name suggests. Otherwise the loop still
    // exists, on a hidden object.
    music.setShown(RestartClass::musicMute == 1);
    return music.add<SoundSource>(clip);
}

void addMusicSwitch(Object& parent, MusicSwitch& music, const Spot& spot) {
    const SwitchButtons buttons =
        addSwitch(parent, "Music", {Icon::Music, "Music"}, {Icon::MusicOff, "Music"}, spot,
                  [&music](int on) { music.SwitchMute(on); });
    music.muteButtonON = buttons.on;
    music.muteButtonOFF = buttons.off;
}

Fade addFade(Object& parent, std::string name, bool closed) {
    Image& curtain = addCurtain(parent, std::move(name));
    // On an object of its own, so that it runs while the curtain is hidden. One that starts closed
    // stays so for a fade's length before it opens: the time in which another one closes.
    const float lengths = closed ? 2.0f : 1.0f;
    auto& animator = parent.world().addObject("FadeAnimator").add<Animator>("Fade", closed);
    animator.animate({0.0f, lengths}, lengths * kFadeLength,
                     [&curtain](float value) { drawCurtain(curtain, value); });
    return {curtain, animator};
}

void addFadeIn(World& world) {
    Image& curtain = addCurtain(world.root(), "FadeIn");
    curtain.object().add<Tween>(kFadeLength, [&curtain](float t) {
        drawCurtain(curtain, 1.0f - t);
        if (t == 1.0f) curtain.object().hide();
    });
}

}  // namespace kalvire
