// The pattern run's scene: the live game's cubes, a score, and a result when the last has gone.
#include "art/sounds.h"
#include "endless/endless_mode_old.h"
#include "engine/world.h"
#include "playfield/tap_router.h"
#include "progress/cloud_variables.h"
#include "scenes/legacy/legacy_program.h"
#include "scenes/legacy/scene_parts.h"
#include "state/variable_class.h"

namespace kalvire {

namespace {

using namespace palette;

/// The little that the run needs of the live game's controllers.
class PatternRun : public Component {
public:
    // `addHud` and `addResult` set these after the component has been added. `onFrame` uses
    // `scoreDisplay` without a check, so the HUD has to be built before the first frame.
    Ref<Label> scoreDisplay, finalScore, bestPossible;
    Ref<Object> hud, result;

    void onCreate() override {
        // Started under a name, because `awaitResult` stops it by that name; the loop has no end
        // of its own.
        start("PlayTimer", PlayTimer());
        start(awaitResult());
    }

    void onFrame() override {
        // Taps come before the text, so that points which a tap scores at once show in the same
        // frame.
        routeTaps(world());
        scoreDisplay->setText(VariableClass::currentScore);
    }

private:
    /// The cubes count into the player's statistics, so the time spent on them has to as well.
    static Routine PlayTimer() {
        for (;;) {
            co_await Seconds{1.0f};
            CloudVariables::timePlayed.increment();
        }
    }

    // True when each cube hit that the run can give has been counted once, as a hit or as a miss:
    // with a maximum of 40, 37 hits and 3 misses end it, 36 and 3 do not. The test for more than 0
    // keeps a run whose counts and maximum are all still 0 from ending before it has begun.
    static bool isOver() {
        const int ended = VariableClass::currentHits + VariableClass::currentMissed;
        return ended > 0 && ended == VariableClass::currentLevelMaxHits;
    }

    // Runs once per scene. The score is read after the short pause, not before it, so points that
    // arrive meanwhile are still in the final figure.
    Routine awaitResult() {
        co_await Until{isOver};
        stop("PlayTimer");
        co_await Seconds{0.7f};
        finalScore->setText(VariableClass::currentScore);
        bestPossible->setText("of " + std::to_string(VariableClass::currentLevelMaxScore));
        hud->hide();
        result->show();
    }
};

void addRetryButton(Object& parent, const Face& face, const Spot& spot) {
    addButton(parent, "Retry", face, spot,
              [&scenes = parent.world().scenes] { scenes.load(kPatternRunScene); });
}

void addHud(World& world, PatternRun& run) {
    Object& hud = addColumn(world.root(), "PatternRunInGame");
    run.hud = hud;
    run.scoreDisplay = addLabel(hud, "0", inHud(0, 150), {.size = 36, .colour = kText});
    addMenuButton(hud, inHud(-kCornerX));
    addRetryButton(hud, {Icon::Retry}, inHud(kCornerX));
    addOpeningHint(hud, "Pattern run\nA miss costs only its points");
}

void addResult(World& world, PatternRun& run) {
    const auto [backing, card] =
        addPopup(world.root(), "PatternRunResult", 290, Entrance::Surprise);
    // The backing is what gets shown, and the card with its labels comes along inside it.
    run.result = backing;
    addHeading(card, "Pattern run");
    run.finalScore =
        addLabel(card, "", fromTop(0, 116, kCardRow, 60), {.size = 58, .colour = kText});
    run.bestPossible =
        addLabel(card, "", fromTop(0, 166, kCardRow, 26), {.size = 21, .colour = kFaint});
    addMenuButton(card, leftOfRow(54), "Menu");
    addRetryButton(card, {Icon::Retry, "Retry", Tone::Primary}, rightOfRow(54));
}

}  // namespace

void buildPatternRunScene(World& world) {
    addLitField(world);
    addGameFlow(world);
    addMissedTapCatcher(world);
    addMusicLoop(world, sounds::kGameMusic);

    Object& object = world.addObject("PatternRun");
    object.add<EndlessModeOld>();
    auto& run = object.add<PatternRun>();
    addHud(world, run);
    addResult(world, run);
    addFadeIn(world);
}

}  // namespace kalvire
