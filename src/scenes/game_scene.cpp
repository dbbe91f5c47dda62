// The game scene: the play field, the controllers, the music, and the screens over them.
#include "art/sounds.h"
#include "engine/animation.h"
#include "engine/sound_source.h"
#include "engine/world.h"
#include "progress/data_controller.h"
#include "scenes/field.h"
#include "scenes/game_screens.h"
#include "scenes/house_ads.h"
#include "scenes/level_templates.h"
#include "scenes/live_scenes.h"
#include "scenes/widgets.h"
#include "state/level_manager.h"

namespace kalvire {

namespace {

Object& hidden(Object& object) {
    object.hide();
    return object;
}

void addPlayField(World& world, GuiManager& gui) {
    Object& lanes = hidden(addLanes(world));
    gui.backgroundBlockGenerator = addRain(world);
    gui.backgroundBlockGenerator->add<ActivityWatch>(
        [&lanes](bool raining) { lanes.setShown(!raining); });

    addPassSensor(world);
    gui.DeathBlockAnim = addDeathZone(world, /*alive=*/false);
    gui.deathCube = hidden(gui.DeathBlockAnim->object());
    gui.missedTapBlock = hidden(addMissedTapCatcher(world));
    gui.endlessModePlow = hidden(addSweeper(world));
    gui.directionalLight = hidden(addLight(world));
}

/// A loop that "AudioOn" fades in and out. The music switch shows it.
Object& addMusic(World& world, const Clip& clip, bool playing) {
    Object& music = hidden(world.addObject("Music"));
    auto& animator = music.add<Animator>("AudioOn", playing);
    auto& source = music.add<SoundSource>(clip);
    animator.animate({0.0f, 1.0f}, 0.6f, [&source](float volume) { source.setVolume(volume); });
    return music;
}

void addSound(World& world, GuiManager& gui) {
    const Object& menu = addMusic(world, sounds::kMenuMusic, true);
    gui.menuMusic = menu.get<Animator>();
    gui.menuBackgroundMusic = menu.get<SoundSource>();
    const Object& game = addMusic(world, sounds::kGameMusic, false);
    gui.gameMusic = game.get<Animator>();
    gui.backgroundMusic = game.get<SoundSource>();
    gui.clickSound = soundTemplate(sounds::kClick);
}

void addFadeIn(Object& screens, GuiManager& gui) {
    Image& fade = addImage(screens, filling(), {.colour = palette::kNight});
    fade.object().add<Tween>(0.5f, [&fade](float t) { fade.setAlpha(1.0f - t); });
    gui.fadeIn = fade;
}

}  // namespace

GuiManager& buildGameScene(World& world) {
    addNight(world);
    addGameFlow(world);
    addAdComponents(world);

    auto& levels = world.addObject("LevelManager").add<LevelManager>();
    levels.Levels = builtInLevels();
    levels.endlessLevel = endlessTemplate();

    // In this order: the screens read the progress when they are created, and test for the end of
    // a level in the same frame as the tap that ends it.
    auto& progress = world.addObject("DataController").add<DataController>();
    auto& gui = world.addObject("GuiManager").add<GuiManager>();
    progress.lvlManager = levels;
    gui.dataCont = progress;
    gui.devDragRate = 5;
    gui.tapFrenzyStage1Threshold = 10;
    gui.tapFrenzyStage2Threshold = 30;
    gui.tapFrenzyStage3Threshold = 60;

    addPlayField(world, gui);
    addSound(world, gui);

    Object& screens = addBox(world.root(), "Screens");
    addMainMenu(screens, gui);
    addPlayScreens(screens, gui);
    addResultScreens(screens, gui);
    addAchievementNotice(screens, gui);
    addFadeIn(screens, gui);
    progress.contentScrollSnap = gui.contentScrollSnap;
    return gui;
}

}  // namespace kalvire
