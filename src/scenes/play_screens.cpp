// What is on screen during play: the score, the level's name, the frenzy, the pause and the offer.
#include <cmath>

#include "engine/animation.h"
#include "flow/level_select_button_new.h"
#include "scenes/game_screens.h"
#include "scenes/widgets.h"

namespace kalvire {

namespace {

using namespace palette;

/// Announces the level in the middle of the field, and is in its corner before the cubes come.
Label& addLevelName(Object& hud) {
    // The whole course of the name, from its arrival to its place in the corner. The fractions of
    // `t` below are parts of this length.
    static constexpr float kAnnouncement = 1.9f;  // seconds
    Label& name = addLabel(hud, "", filling(), {.size = 20, .colour = kFaint});
    Object& object = name.object();
    // Hidden until a level begins; since the animator replays when shown, each showing announces
    // the name afresh.
    object.hide();

    auto& animator = object.add<Animator>("Announced", true);
    animator.replaysWhenShown = true;
    animator.attach(true, std::make_unique<LevelStartText>());
    animator.animate({0.0f, 1.0f}, kAnnouncement, [&object, &name](float t) {
        // The name pops up within the first 7 percent, about 0.13 seconds.
        const float arrived = overshoot(clamp01(t / 0.07f));
        // It holds still until 80 percent, about 1.5 seconds in, and spends the rest moving to the
        // corner. `parked` drives position, size and colour together, so all three arrive at the
        // same moment.
        const float parked = easeInOut(clamp01((t - 0.8f) / 0.2f));
        const Vec2 anchor{0.5f, 0.42f * (1.0f - parked)};
        moveTo(object, {anchor, anchor, Vec2{-134.0f, kHudHeight / 2} * parked, {100, 30}});
        // Grows from nothing to 2.7 times its size, and shrinks to 1 as it parks.
        object.scale = Vec3{std::lerp(2.7f * arrived, 1.0f, parked)};
        name.style.colour = glm::mix(kText, kFaint, parked);
    });
    return name;
}

/// Light from the screen's edges, drawn behind the cubes so that it never hides one.
void addFrenzyGlow(Object& parent, GuiManager& gui) {
    Image& glow = addImage(parent, filling(), {.form = Image::Form::EdgeGlow});
    Object& overlay = glow.object();
    overlay.box->behindWorld = true;
    gui.tapFrenzyOverlay = overlay;

    gui.tapFrenzyAnim =
        overlay.add<Animator>("Stage").animate({0, 1, 2, 3}, 0.35f, [&glow](float stage) {
            // Stage 1 is aqua, 2 violet and 3 coral. Each mix is clamped, so it acts only on the
            // step between its own two stages.
            const Colour hue =
                glm::mix(glm::mix(kAqua, kViolet, clamp01(stage - 1)), kCoral, clamp01(stage - 2));
            // The strength is 0 at stage 0, then 0.55, 0.7 and 0.85. The first term stops growing
            // at stage 1, and the second only begins there.
            glow.look.colour =
                faded(hue, 0.55f * clamp01(stage) + 0.15f * std::max(stage - 1, 0.0f));
            glow.look.blur = 36 + 26 * stage;
        });
    // Swings between 1 and 0.8, and starts and ends at 1, so the loop has no visible seam. It
    // changes the box's opacity and not the colour, which belongs to the stage animation above.
    const auto pulse = [&overlay](float t) {
        overlay.box->opacity = 0.9f + 0.1f * std::cos(t * kTau);
    };
    overlay.add<Tween>(0.77f, pulse, Tween::Play::Loop);
}

void addHud(Object& screens, GuiManager& gui) {
    Object& screen = addBox(screens, "InGame");
    gui.inGameMenu = screen;
    // Attached to the screen and not to the column, so that the light comes from the edges of the
    // whole screen.
    addFrenzyGlow(screen, gui);

    Object& hud = addColumn(screen);
    gui.scoreDisplay = addLabel(hud, "0", inHud(0, 150), {.size = 36, .colour = kText});
    gui.levelDisplayText = addLevelName(hud);
    gui.pauseButton =
        addButton(hud, "Pause", {Icon::Pause}, inHud(kCornerX), [&gui] { gui.pauseButtonClick(); });
}

void addPauseMenu(Object& screens, GuiManager& gui) {
    const auto [menu, card] = addPopup(screens, "PauseMenu", 332, Entrance::Asked);
    gui.pausedMenu = menu;
    addHeading(card, "Paused");
    // Calls the same method as the HUD's pause button, which therefore has to serve for both
    // pausing and resuming.
    addButton(card, "Resume", {Icon::Play, "Resume", Tone::Primary}, fromTop(0, 120, kCardRow, 68),
              [&gui] { gui.pauseButtonClick(); });
    addButton(card, "Menu", {Icon::Home, "Menu"}, leftOfRow(130), [&gui] { gui.MainMenuButton(); });
    addButton(card, "Retry", {Icon::Retry, "Retry"}, rightOfRow(130),
              [&gui] { gui.ReloadLevel(); });

    const SwitchButtons music =
        addSwitch(card, "Music", {Icon::Music}, {Icon::MusicOff}, leftOfRow(58),
                  [&gui](int on) { gui.SwitchMuteMusic(on); });
    // Kept apart from the main menu's pair, as both pairs exist at the same time and have to show
    // the same setting.
    gui.pauseMuteMusicButtonON = music.on;
    gui.pauseMuteMusicButtonOFF = music.off;
    const SwitchButtons effects =
        addSwitch(card, "Effects", {Icon::Sound}, {Icon::SoundOff}, rightOfRow(58),
                  [&gui](int on) { gui.SwitchMuteAudio(on); });
    gui.pauseMuteButtonON = effects.on;
    gui.pauseMuteButtonOFF = effects.off;
}

// The popup, both texts and the button are each handed to `gui`, so that it can reach them
// separately. The button shows just an icon; "Continue" is its name.
void addContinueOffer(Object& screens, GuiManager& gui) {
    const auto [offer, card] = addPopup(screens, "ContinueOffer", 236, Entrance::Surprise);
    gui.continueMenuFinished = offer;
    gui.continueTextHeader = addHeading(card, "One last chance");
    gui.continueTextBody = addLabel(card, "Press play to continue", fromTop(0, 90, 290, 30),
                                    {.size = 19, .colour = kFaint});
    gui.continueButtonSuccess =
        addButton(card, "Continue", {Icon::Play, {}, Tone::Primary},
                  fromBottom(0, 66, kCardRow, 76), [&gui] { gui.ContinueAdSuccessWatch(); });
}

}  // namespace

// The HUD comes first, so that the two popups open over it.
void addPlayScreens(Object& screens, GuiManager& gui) {
    addHud(screens, gui);
    addPauseMenu(screens, gui);
    addContinueOffer(screens, gui);
}

}  // namespace kalvire
