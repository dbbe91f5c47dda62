// The timer prototype's scene, and the end scene to which its first landing cube leads.
#include "art/sounds.h"
#include "endless/timer_prototype.h"
#include "engine/world.h"
#include "legacy/end_screen.h"
#include "playfield/tags.h"
#include "scenes/burst.h"
#include "scenes/cube_templates.h"
#include "scenes/legacy/legacy_program.h"
#include "scenes/legacy/scene_parts.h"
#include "scenes/materials.h"

namespace kalvire {

namespace {

using namespace palette;

using ScoreControl = void (UiManager_Endless::*)();

/// Makes a cube a score control: it bursts and scores when a press has destroyed it.
class Reward : public Component {
public:
    // The control is a pointer to a member function, so one class serves cubes that score in
    // different ways.
    Reward(ScoreControl control, Template burst) : control_(control), burst_(std::move(burst)) {}

    // Counts on the cube being marked as doomed before this is called. A press that leaves the
    // cube standing does nothing here, so a cube that takes several presses scores once, with the
    // last.
    void onPress() override {
        if (!object().isDoomed()) return;
        (world().find<UiManager_Endless>()->*control_)();
        // Created in the world at the cube's position and not as a part of the cube, so that it
        // can outlast it.
        world().create(burst_, object().position);
    }

private:
    ScoreControl control_;
    Template burst_;
};

// The template is applied long after this call returns, so it holds copies of the material, the
// width, the control and the burst. The burst grows with the cube: its second value is 12 for a
// width of 1, 36 for 3 and 60 for 5. Any width above 1 also gets the boss tag.
Template prototypeCube(std::string_view name, const Material& material, float width,
                       ScoreControl control) {
    const Template burst = burstTemplate({material.colour, static_cast<int>(width) * 12, width});
    return {name, [=](Object& block) {
                makeBlock(block, width > 1.0f ? tags::kBlockBoss : tags::kBlock, material, width);
                block.add<cubeController_Endless>();
                block.add<Reward>(control, burst);
            }};
}

void addCubeTimer(World& world) {
    auto& flow = world.addObject("GameFlow_endless").add<GameFlow_endless>();
    flow.heightDrop = kLowestSpawn;
    flow.timerInput = 1.2f;  // four cubes in view at a time
    flow.cubeSpawn = prototypeCube("prototypeCube", kOneHit, 1, &UiManager_Endless::IncrementScore);
    flow.cubeSpawnBoss =
        prototypeCube("prototypeBoss", kBoss, 3, &UiManager_Endless::IncrementScoreBoss);
    // Bigger and of another material, but it scores through the same method as the smaller boss.
    flow.MEGAcubeSpawnBoss =
        prototypeCube("prototypeMegaBoss", kMegaBoss, 5, &UiManager_Endless::IncrementScoreBoss);
}

// The two score buttons call the very methods that destroyed cubes call through `Reward`, so the
// score can be raised, and bosses called, without hitting a cube.
void addHud(World& world, UiManager_Endless& ui) {
    Object& hud = addColumn(world.root(), "PrototypeInGame");
    addMenuButton(hud, inHud(-kCornerX));
    ui.scoreText = addLabel(hud, "Score: 0", inHud(-32, 170), {.size = 27, .colour = kText});
    addButton(hud, "+1", {.text = "+1"}, inHud(kCornerX - 64), [&ui] { ui.IncrementScore(); });
    addButton(hud, "+20", {.text = "+20"}, inHud(kCornerX), [&ui] { ui.IncrementScoreBoss(); });
    addOpeningHint(hud, "Let no cube land\nEach exact hundred calls a boss");
}

}  // namespace

void buildPrototypeScene(World& world) {
    // The end of the game is attached to the floor, which is the object that `addLitField`
    // returns.
    addLitField(world).add<EndgameScript>();
    addHood(world);
    addMusicLoop(world, sounds::kGameMusic);

    // In this order, the score is tested in the same frame as the press that raises it.
    world.addObject("PressRouter").add<PressRouter>();
    addHud(world, world.addObject("UiManager_Endless").add<UiManager_Endless>());
    addCubeTimer(world);
    addFadeIn(world);
}

// The popup is the whole of this scene, so it is shown while the scene is being built instead of
// waiting for an event. Its three score labels start empty and are handed to `EndScreen`, which
// also answers the "Play again" and "Quit" buttons; "Menu" loads its scene directly.
void buildPrototypeEndScene(World& world) {
    addNight(world);
    addMusicLoop(world, sounds::kMenuMusic);
    auto& end = world.addObject("EndScreen").add<EndScreen>();

    const auto [backing, card] = addPopup(world.root(), "PrototypeEnd", 410, Entrance::Surprise);
    backing.show();
    addHeading(card, "Game over");
    end.GameOverScoreCount =
        addLabel(card, "", fromTop(0, 112, kCardRow, 60), {.size = 58, .colour = kText});
    end.highScoreText =
        addLabel(card, "", fromTop(0, 174, kCardRow, 26), {.size = 21, .colour = kGold});
    end.highScore =
        addLabel(card, "", fromTop(0, 206, kCardRow, 30), {.size = 26, .colour = kGold});

    addButton(card, "Play again", {Icon::Play, "Play again", Tone::Primary},
              fromBottom(0, 128, kCardRow, 64), [&end] { end.PlayGame(); });
    addMenuButton(card, leftOfRow(54), "Menu");
    addButton(card, "Quit", {Icon::Cross, "Quit"}, rightOfRow(54), [&end] { end.QuitGame(); });
}

}  // namespace kalvire
