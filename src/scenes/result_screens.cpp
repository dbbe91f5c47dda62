// The screens after play: win, fail and endless results, their stars, and the skip popup.
#include <cmath>

#include "art/sounds.h"
#include "engine/animation.h"
#include "engine/sound_source.h"
#include "engine/world.h"
#include "playfield/effects.h"
#include "progress/stars.h"
#include "scenes/game_screens.h"
#include "scenes/widgets.h"

namespace kalvire {

namespace {

using namespace palette;

constexpr float kLevelCardHeight = 468.0f;  // points

/// The same place on the card and in the column, since the card is in the column's middle.
Spot starSpot(int index) {
    // The middle star is larger and higher, yet the three seem to stand on one line: its lower
    // edge is at -84 + 44 = -40, that of the outer ones at -74 + 35 = -39.
    const float size = index == 1 ? 88 : 70;
    return centred(static_cast<float>(index - 1) * 88, index == 1 ? -84 : -74, size, size);
}

// `retry` is a pointer to member because the level cards and the endless card restart different
// things. The handlers keep a reference to `gui`, which therefore has to outlive the buttons.
void addWaysOut(Object& card, GuiManager& gui, void (GuiManager::*retry)(), Tone retryTone) {
    addButton(card, "Menu", {Icon::Home, "Menu"}, leftOfRow(54), [&gui] { gui.MainMenuButton(); });
    addButton(card, "Retry", {Icon::Retry, "Retry", retryTone}, rightOfRow(54),
              [&gui, retry] { (gui.*retry)(); });
}

struct LevelResult {
    Popup popup;
    Label& level;
    Label& score;
    Image& bar;
};

LevelResult addLevelResult(Object& screens, std::string name, std::string_view verdict,
                           Colour colour) {
    const Popup popup = addPopup(screens, std::move(name), kLevelCardHeight, Entrance::Surprise);
    Object& card = popup.card;
    addHeading(card, verdict).style.colour = colour;
    // These unlit stars stay in place. `addCountUp` puts golden ones on the same spots, so where a
    // golden star is hidden, its unlit one is seen.
    for (int i = 0; i < kStarsPerLevel; ++i) addIcon(card, Icon::Star, starSpot(i), kControl);

    const Spot barSpot = centred(0, 44, kCardRow, 12);
    addImage(card, barSpot, {.colour = kNight, .radius = 6});
    Image& bar = addImage(card, barSpot, {.colour = colour, .radius = 6});
    for (const float threshold : kStarThresholds) {
        // Turns a share of the bar into an offset from its middle: 0.75 would give 0.25 * 278 =
        // 69.5 points to the right. At 20 high, the mark stands out 4 points above and below the
        // bar.
        addImage(card, centred((threshold - 0.5f) * kCardRow, 44, 3, 20),
                 {.colour = kGold, .radius = 2});
    }
    return {popup, addLabel(card, "", fromTop(0, 80, 200, 24), {.size = 19, .colour = kFaint}),
            addLabel(card, "0", centred(0, 2, kCardRow, 44), {.size = 42, .colour = kText}), bar};
}

void addWinScreen(Object& screens, GuiManager& gui) {
    const LevelResult result = addLevelResult(screens, "WinMenu", "Well done!", kAqua);
    gui.winMenu = result.popup.backing;
    gui.winFinishedLevelText = result.level;
    gui.endScreenWinScore = result.score;
    gui.endScreenWinBar = result.bar;
    // Spans 96 to 160 points above the card's lower edge, which leaves 14 to the row below, whose
    // top is at 54 + 28 = 82.
    gui.winMenuNextButton =
        addButton(result.popup.card, "Next", {Icon::Next, "Next level", Tone::Primary},
                  fromBottom(0, 128, kCardRow, 64), [&gui] { gui.LoadNextLevel(); });
    addWaysOut(result.popup.card, gui, &GuiManager::ReloadLevel, Tone::Plain);
}

void addFailScreen(Object& screens, GuiManager& gui) {
    const LevelResult result = addLevelResult(screens, "FailMenu", "Not this time", kCoral);
    gui.failMenu = result.popup.backing;
    gui.failedFinishedLevelText = result.level;
    gui.endScreenLoseScore = result.score;
    gui.endScreenLoseBar = result.bar;
    // Centred 4 points lower than the win card's button because it is 8 shorter: both have their
    // lower edge at 96.
    gui.failMenuSkipButton =
        addButton(result.popup.card, "Skip", {Icon::Skip, "Skip Level"},
                  fromBottom(0, 124, kCardRow, kControlSize), [&gui] { gui.SkipAdButton(); });
    addWaysOut(result.popup.card, gui, &GuiManager::ReloadLevel, Tone::Primary);
}

void addEndlessResult(Object& screens, GuiManager& gui) {
    const auto [menu, card] = addPopup(screens, "EndlessMenu", 340, Entrance::Surprise);
    gui.endlessEndMenu = menu;
    addHeading(card, "Endless");
    gui.endScreenEndless =
        addLabel(card, "0", fromTop(0, 118, kCardRow, 60), {.size = 58, .colour = kText});
    gui.endScreenHighScore =
        addLabel(card, "", fromTop(0, 200, kCardRow, 60), {.size = 21, .colour = kGold});
    addWaysOut(card, gui, &GuiManager::ReloadLevelEndless, Tone::Primary);
}

Object& addStar(Object& parent, int index, const Clip& chime) {
    Image& image = addIcon(parent, Icon::Star, starSpot(index), kGold);
    image.look.lowerColour = glm::mix(kGold, kEmber, 0.3f);
    Object& star = image.object();
    star.hide();
    star.add<StarCollect>().starAudio = soundTemplate(chime);
    star.add<Tween>(0.35f, [&star](float t) { star.scale = Vec3{overshoot(t)}; });
    return star;
}

/// A ring of small stars that fly apart and fade.
Object& addSparks(Object& parent, int index) {
    constexpr int kSparks = 10;
    Object& sparks = addBox(parent, "Sparks", starSpot(index));
    sparks.hide();
    for (int i = 0; i < kSparks; ++i) {
        // The sparks are 36 degrees apart and y points downward, so the first is at (0, 76),
        // straight below the middle, and the sixth at (0, -56), straight above it.
        const float angle = kTau * static_cast<float>(i) / kSparks;
        const float reach = i % 2 == 0 ? 76 : 56;
        addIcon(sparks, Icon::Star,
                centred(reach * std::sin(angle), reach * std::cos(angle), 14, 14), kGold);
    }
    // Scaling the box moves the sparks outward and enlarges them in one go. The opacity falls
    // slowly at first, to 0.75 at half time, and ends at 0, so nothing is left to see even while
    // the box is still shown.
    sparks.add<Tween>(0.7f, [&sparks](float t) {
        sparks.scale = Vec3{0.3f + 0.7f * easeOut(t)};
        sparks.box->opacity = 1.0f - t * t;
    });
    return sparks;
}

/// The count-up runs on when the player leaves a result. What it shows and sounds must not, so that
/// hangs under objects that come and go with the screens.
void addCountUp(Object& screens, GuiManager& gui) {
    // Added after the popups, so that the stars lie over the cards. Likewise the sparks go in
    // before the stars, to be under them.
    Object& stars = addColumn(screens, "Stars");
    gui.endMenuStar1Particle = addSparks(stars, 0);
    gui.endMenuStar2Particle = addSparks(stars, 1);
    gui.endMenuStar3Particle = addSparks(stars, 2);
    gui.endMenuStar1 = addStar(stars, 0, sounds::kStar1);
    gui.endMenuStar2 = addStar(stars, 1, sounds::kStar2);
    gui.endMenuStar3 = addStar(stars, 2, sounds::kStar3);

    Object& ticking = screens.addChild("Ticking");
    // Hidden separately from `ticking`, because the sound needs both to be shown: leaving the
    // results silences it even if the count-up still has it on.
    gui.audioCountSource = ticking.addChild("Count").add<SoundSource>(sounds::kCount);
    gui.audioCountSource->object().hide();

    // The follower takes the state of the leader that changed last, so the leaders have to take
    // turns: one that hides after another has shown hides the follower too.
    const auto showWith = [](Object& follower, std::initializer_list<Ref<Object>> leaders) {
        follower.hide();
        for (const auto& leader : leaders) {
            leader->add<ActivityWatch>([&follower](bool active) { follower.setShown(active); });
        }
    };
    showWith(stars, {gui.winMenu, gui.failMenu});
    showWith(ticking, {gui.winMenu, gui.failMenu, gui.endlessEndMenu});
}

void addSkipPopup(Object& screens, GuiManager& gui) {
    const auto [backing, card] = addPopup(screens, "SkipPopup", 184, Entrance::Asked);
    gui.failedWatchAdBacking = backing;
    gui.failedWatchAdScreen = card;
    gui.failedWatchAd = addHeading(card, "Skip Level");
    gui.failedWatchAdSuccessButton =
        addButton(card, "Next", {Icon::Next, "Next level", Tone::Primary},
                  fromBottom(0, 60, kCardRow, 64), [&gui] { gui.SkipNextLevelSuccess(); });
}

}  // namespace

void addResultScreens(Object& screens, GuiManager& gui) {
    addWinScreen(screens, gui);
    addFailScreen(screens, gui);
    addEndlessResult(screens, gui);
    // Has to come after the three result screens, whose menus it watches through `gui`, and before
    // the skip popup, which is to cover the stars.
    addCountUp(screens, gui);
    addSkipPopup(screens, gui);
}

}  // namespace kalvire
