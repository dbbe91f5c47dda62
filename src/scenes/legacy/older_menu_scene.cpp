// The older menu scene: the title over the rain, the settings, and the way to every other scene.
#include "art/sounds.h"
#include "engine/animation.h"
#include "engine/sound_source.h"
#include "engine/world.h"
#include "legacy/main_menu.h"
#include "scenes/legacy/legacy_program.h"
#include "scenes/legacy/scene_parts.h"

namespace kalvire {

namespace {

using namespace palette;

constexpr float kWide = 300.0f;  // points

constexpr Spot wholeRow(float y) {
    return centred(0, y, kWide, kControlSize);
}

// `side` is -1 for the left half and +1 for the right. Centres 78 from the middle and a width of
// 144 leave a gap of 12 between the halves, and put their outer edges at 150, flush with a whole
// row of 300.
constexpr Spot halfRow(float side, float y) {
    return centred(side * 78, y, 144, kControlSize);
}

void addWaysOn(Object& column, MainMenu& menu) {
    addButton(column, "Play", {Icon::Play, "Play", Tone::Primary}, centred(0, -46, kWide, 76),
              [&menu] { menu.PlayButton(); });

    // The button's callback outlives this call, so it takes `scene` by copy and refers only to the
    // menu, a component that the world holds.
    const auto addWay = [&](std::string_view text, LegacyScene scene, const Spot& spot) {
        addButton(column, std::string(text), {.text = text}, spot,
                  [&menu, scene] { menu.LoadLevel(scene); });
    };
    addWay("Live game", kLiveGameScene, wholeRow(36));
    addWay("Pattern run", kPatternRunScene, halfRow(-1, 104));
    addWay("Prototype", kPrototypeScene, halfRow(+1, 104));
}

void addSettings(Object& column, MainMenu& menu) {
    addMusicSwitch(column, menu, halfRow(-1, 196));
    addButton(column, "Reset", {.text = "Reset progress"}, halfRow(+1, 196), [&menu] {
        menu.resetPlayerPrefs();
        menu.LoadLevel(kOlderMenuScene);  // so that the switches show what is now stored
    });
    menu.devButton = labelOf(addButton(column, "Developer mode", {Icon::Sliders, "DEV mode OFF"},
                                       wholeRow(264), [&menu] { menu.DevModeSwitch(); }));
}

}  // namespace

// The menu component is added before the column is filled, because the buttons' callbacks and the
// music switch keep a reference to it.
void buildOlderMenuScene(World& world) {
    addNight(world);
    addRain(world);

    auto& menu = world.addObject("MainMenu").add<MainMenu>();
    menu.backgroundMusic = addMusicLoop(world, sounds::kMenuMusic);

    Object& screen = addBox(world.root(), "OlderMenu");
    screen.add<Image>(Image::Look{.colour = faded(kNight, 0.6f)});
    Object& column = addColumn(screen);
    addTitle(column, centred(0, -206, 340, 160));
    addLabel(column, "legacy", centred(0, -128, 200, 28), {.size = 22, .colour = kGold});
    addWaysOn(column, menu);
    addSettings(column, menu);

    // This curtain starts open and serves the way out: the menu gets both its image and its
    // animator. The one from `addFadeIn` is separate and runs once, on the way in.
    const Fade fade = addFade(world.root(), "Black");
    menu.black = fade.image;
    menu.anim = fade.animator;
    addFadeIn(world);
}

}  // namespace kalvire
