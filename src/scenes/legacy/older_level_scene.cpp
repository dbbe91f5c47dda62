// The older level scene: the play field and the five screens of `UiManager`.
#include <array>

#include "art/sounds.h"
#include "engine/animation.h"
#include "engine/sound_source.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "legacy/level_select_button.h"
#include "legacy/ui_manager.h"
#include "playfield/effects.h"
#include "playfield/game_flow.h"
#include "progress/data_controller.h"
#include "scenes/legacy/legacy_program.h"
#include "scenes/legacy/older_levels.h"
#include "scenes/legacy/scene_parts.h"
#include "scenes/materials.h"
#include "state/level_manager.h"
#include "state/restart_class.h"

namespace kalvire {

namespace {

using namespace palette;

/// Calls the set-up, once the creation steps of the components added before it have run.
class SetUp : public Component {
public:
    // Looks for the manager on its own object, so it has to be added to the same object as the
    // `UiManager`, and after it.
    void onCreate() override { object().get<UiManager>()->Start2(); }
};

/// A screen that dims the field under it.
Object& addDimScreen(Object& screens, std::string name) {
    Object& screen = addBox(screens, std::move(name));
    screen.add<Image>(Image::Look{.colour = faded(kNight, 0.6f)});
    return screen;
}

// ---- The level list ----

void buildLevelButton(Object& entry) {
    // Turns an empty entry into one row of the level list. It is kept as a builder in
    // `ui.levelButton`, so all that a row needs must be set up here.
    moveTo(entry, centred(0, 0, 334, 80));
    auto& button = entry.add<LevelSelectButton>();
    makeButton(entry, {}, [&button] { button.loadLevel(); });
    button.LevelText = addLabel(entry, "", centred(-56, 0, 170, 36),
                                {.size = 26, .colour = kText, .align = Label::Align::Left});

    button.starsLocked = spriteOf(Icon::Lock);
    button.stars0 = spriteOf(Icon::NoStars);
    button.stars1 = spriteOf(Icon::OneStar);
    button.stars2 = spriteOf(Icon::TwoStars);
    button.stars3 = spriteOf(Icon::ThreeStars);
    // Developer mode never changes this image, and must not be left showing a lock.
    Image& stars = addIcon(entry, Icon::NoStars, centred(104, 0, 84, 84));
    button.StarCount = stars.object();

    // Takes the locked look from the sprite now on show, so the row is right whichever code last
    // changed it. The lock is drawn at 0.36 of the image's 84 points, about 30, while the stars
    // use the full size.
    entry.add<EachFrame>([&button, &stars] {
        const bool locked = stars.look.sprite == button.starsLocked;
        stars.object().scale = Vec3{locked ? 0.36f : 1.0f};
        stars.look.colour = locked ? kFaint : kGold;
        button.LevelText->style.colour = locked ? kFaint : kText;
    });
}

void addLevelList(Object& screens, UiManager& ui) {
    ui.levelSelect = addDimScreen(screens, "OlderLevelList");
    Object& column = addColumn(*ui.levelSelect);
    addLabel(column, "Levels", inHud(0, 150), {.size = 30, .colour = kText});
    // The number passed is a build index, so this relies on the order of `LegacyScene` matching
    // the program's list of scenes.
    addButton(column, "Menu", {Icon::Home}, inHud(-kCornerX),
              [&ui] { ui.LoadMainMenu(kOlderMenuScene); });
    addIcon(column, Icon::Star, inHud(kCornerX - 26, 26), kGold);
    ui.runningStarCount = addLabel(column, "0", inHud(kCornerX + 12, 36),
                                   {.size = 24, .colour = kText, .align = Label::Align::Left});

    ui.Spacer = addList(column, filling(0, kHudHeight + 24, 0), 1, {0, 94});
    // A name and a builder, not a finished object: rows are made from it later.
    ui.levelButton = {"levelButton", buildLevelButton};
}

// ---- Tap to play ----

void addRule(Object& column, float y, const Material& cube, const std::string& text) {
    addTile(column, cube, centred(-126, y, 44, 44));
    addLabel(column, text, centred(32, y, 240, 44),
             {.size = 17, .colour = kFaint, .align = Label::Align::Left, .wraps = true});
}

/// On this screen, because a cube takes its drag when the level starts.
void addDeveloperDrag(Object& column, UiManager& ui) {
    Object& panel = addPanel(column, "DeveloperDrag", centred(0, 186, 300, 76));
    // The panel lies over the button that fills the screen and starts the level. Without this, a
    // tap that just misses plus or minus would start play.
    panel.box->stopsTouches = true;
    ui.devSpeedMenu = panel;
    addLabel(panel, "Drag", centred(0, -17, 120, 20), {.size = 15, .colour = kFaint});
    ui.devDragRateText =
        addLabel(panel, "", centred(0, 11, 120, 30), {.size = 26, .colour = kText});
    addButton(panel, "Less drag", {Icon::Minus}, centred(-112, 0, kControlSize, kControlSize),
              [&ui] { ui.DevDragReduce(); });
    addButton(panel, "More drag", {Icon::Plus}, centred(112, 0, kControlSize, kControlSize),
              [&ui] { ui.DevDragIncrease(); });
}

// The scores in the rules are read from `flow` once, while the screen is built, so a later change
// to them would not show here.
void addTapToPlay(Object& screens, UiManager& ui, const GameFlow& flow) {
    Object& screen = addDimScreen(screens, "TapToPlay");
    ui.canvasTapToPlay = screen;
    // This button covers the whole screen. It is added before the column so that the controls in
    // the column lie over it and get their own taps.
    addBox(screen, "Start").add<Button>([&ui] { ui.ClickToPlay(); });

    Object& column = addColumn(screen);
    // Despite the method's name, this loads the present scene again, by its build index.
    addButton(column, "Levels", {Icon::Back}, inHud(-kCornerX),
              [&ui] { ui.LoadMainMenu(kOlderLevelScene); });
    ui.tapToPlayText =
        addLabel(column, "", centred(0, -130, 340, 64), {.size = 54, .colour = kText}).object();
    Object& prompt =
        addLabel(column, "Tap to play", centred(0, -70, 300, 34), {.size = 26, .colour = kAqua})
            .object();
    // Opacity runs from 1 down to 0.5 at the middle of the loop and back to 1, so the start and
    // end match and the pulse has no jump.
    const auto pulse = [&prompt](float t) { prompt.box->opacity = 0.5f + std::abs(t - 0.5f); };
    prompt.add<Tween>(1.4f, pulse, Tween::Play::Loop);

    // The points come from the flow's own fields, so the text agrees with the values that the flow
    // was given.
    addRule(column, 24, kHeal, std::to_string(flow.cubeSpawnHPScore) + " points");
    addRule(column, 88, kBomb,
            std::to_string(flow.cubeSpawnBombScore) +
                " points, but the cubes around it blow up for none");
    addDeveloperDrag(column, ui);
}

// ---- Play and pause ----

void addHud(Object& screens, UiManager& ui) {
    Object& hud = addColumn(screens, "OlderInGame");
    // Starts hidden; the manager gets the reference through `uiMenu`.
    hud.hide();
    ui.uiMenu = hud;
    ui.scoreDisplay = addLabel(hud, "0", inHud(0, 150), {.size = 36, .colour = kText});
    addButton(hud, "Pause", {Icon::Pause}, inHud(kCornerX), [&ui] { ui.PauseGameMethod(); });
}

void addPauseMenu(Object& screens, UiManager& ui) {
    const auto [backing, card] = addPopup(screens, "OlderPauseMenu", 332, Entrance::Asked);
    ui.pausedMenuBacking = backing;
    addHeading(card, "Paused");
    // Resume calls the same method as the pause button, so `PauseGameMethod` has to work both
    // ways.
    addButton(card, "Resume", {Icon::Play, "Resume", Tone::Primary}, fromTop(0, 120, kCardRow, 68),
              [&ui] { ui.PauseGameMethod(); });
    // The ways out of this menu to another scene use `UnpauseLoad`, as the game is paused here;
    // the other screens use `LoadMainMenu`.
    addButton(card, "Levels", {Icon::Levels, "Levels"}, leftOfRow(126),
              [&ui] { ui.UnpauseLoad(kOlderLevelScene); });
    addButton(card, "Retry", {Icon::Retry, "Retry"}, rightOfRow(126), [&ui] { ui.ReloadLevel(); });
    addButton(card, "Menu", {Icon::Home, "Menu"}, leftOfRow(54),
              [&ui] { ui.UnpauseLoad(kOlderMenuScene); });
    addMusicSwitch(card, ui, rightOfRow(54));
}

// ---- The end screen ----

void addStars(Object& card, UiManager& ui) {
    // Makes a pair of stars at one spot and hands both to the manager. The lit star is added
    // second so that it covers the grey one when it is shown.
    const auto add = [&card](const Spot& spot, const Clip& chime, Ref<Object>& unlit,
                             Ref<Object>& lit) {
        unlit = addIcon(card, Icon::Star, spot, kControl).object();
        Object& star = addIcon(card, Icon::Star, spot, kGold).object();
        // Each lit star carries its own chime, so the three can sound different.
        star.add<StarCollect>().starAudio = soundTemplate(chime);
        // The star starts near 0.8 of its size and is at full size when `overshoot` gives 1; any
        // value above that makes it swell a little past it.
        star.add<Tween>(0.25f, [&star](float t) { star.scale = Vec3{0.8f + 0.2f * overshoot(t)}; });
        lit = star;
    };
    add(fromTop(-88, 160, 70, 70), sounds::kStar1, ui.endGameStar1, ui.endGameStar1Active);
    add(fromTop(0, 150, 88, 88), sounds::kStar2, ui.endGameStar2, ui.endGameStar2Active);
    add(fromTop(88, 160, 70, 70), sounds::kStar3, ui.endGameStar3, ui.endGameStar3Active);
}

void addEndScreen(Object& screens, UiManager& ui) {
    Object& screen = addDimScreen(screens, "OlderEndScreen");
    // Keeps taps on this screen from reaching what lies under it.
    screen.box->stopsTouches = true;
    screen.hide();
    ui.canvasEndGame = screen;

    Object& card = addPanel(addColumn(screen), "Card", centred(0, 0, kCardWidth, 436));
    ui.completedText = addHeading(card, "");
    ui.finishedLevelNumber =
        addLabel(card, "", fromTop(0, 80, 200, 24), {.size = 19, .colour = kFaint});
    addStars(card, ui);
    ui.finishedLevelText =
        addLabel(card, "", fromTop(0, 234, kCardRow, 40), {.size = 32, .colour = kText});

    // Next and Skip share this one spot, so no more than one of them should be shown at a time.
    // The manager holds a reference to each for that.
    const Spot wayOn = fromBottom(0, 128, kCardRow, 64);
    ui.endScreenNextButton = addButton(card, "Next", {Icon::Next, "Next level", Tone::Primary},
                                       wayOn, [&ui] { ui.LoadNextLevel(); });
    ui.skipButton =
        addButton(card, "Skip", {Icon::Skip, "Skip level"}, wayOn, [&ui] { ui.SkipNextLevel(); });
    addButton(card, "Menu", {Icon::Home, "Menu"}, leftOfRow(54),
              [&ui] { ui.LoadMainMenu(kOlderMenuScene); });
    addButton(card, "Retry", {Icon::Retry, "Retry"}, rightOfRow(54), [&ui] { ui.ReloadLevel(); });
}

// Needs `ui.canvasEndGame`, so the end screen must have been added before. The closing fade
// belongs to all the screens, while the opening one is a child of the end screen and is shown and
// hidden with it.
void addEndFades(Object& screens, UiManager& ui) {
    const Fade closing = addFade(screens, "Black");
    ui.black = closing.image;
    ui.anim = closing.animator;
    // It comes with the end screen, at the moment at which the other one goes.
    const Fade opening = addFade(*ui.canvasEndGame, "Black2", /*closed=*/true);
    ui.black2 = opening.image;
    ui.anim2 = opening.animator;
}

}  // namespace

// Builds the parts in order of need: the game flow before the rules that quote its scores, the
// levels before the progress that refers to them, and the manager before the screens that fill in
// its references.
void buildOlderLevelScene(World& world) {
    addLitField(world);
    const GameFlow& flow = addGameFlow(world);

    auto& levels = world.addObject("LevelManager").add<LevelManager>();
    levels.Levels = olderLevels();
    auto& progress = world.addObject("DataController").add<DataController>();
    progress.lvlManager = levels;

    auto& ui = world.addObject("UiManager").add<UiManager>();
    // Must follow the manager directly above, since `SetUp` fetches it from this object and calls
    // its `Start2` on creation.
    ui.object().add<SetUp>();
    ui.dataCont = progress;
    ui.levelManScript = levels;
    // A retry keeps the drag that the developer is trying out.
    ui.devDragRate = RestartClass::restartLevel ? RestartClass::dragRate : 5;
    ui.backgroundMusic = addMusicLoop(world, sounds::kGameMusic);

    // All the screens share this one box, and those added later lie over the earlier ones. The end
    // fades come after the rest, so the closing fade can cover every screen here.
    Object& screens = addBox(world.root(), "Screens");
    addLevelList(screens, ui);
    addTapToPlay(screens, ui, flow);
    addHud(screens, ui);
    addPauseMenu(screens, ui);
    addEndScreen(screens, ui);
    addEndFades(screens, ui);
    addFadeIn(world);
}

}  // namespace kalvire
